#pragma once

namespace game {

// Readies what must exist before the first scene: the receivers of the shell's messages, the reminders,
// and the key of the tuning request.
void startServices();

}  // namespace game
