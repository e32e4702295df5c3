// The screens, rows and home entries of the offers that templates may name.
#pragma once

namespace game {

void registerOfferComponents();

}  // namespace game
