// The small helper components that templates may name.
#pragma once

namespace game {

void registerUtilComponents();

}  // namespace game
