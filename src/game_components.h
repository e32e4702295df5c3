// Makes all of the game's components known to templates. Each run calls it once, before it loads any content.
#pragma once

namespace game {

void registerGameComponents();

}  // namespace game
