// Lengths of time as a clock shows them.
#pragma once

#include <string>

namespace game::Commonfun {

// "00:59", and from an hour on "01:00:00". Whole days are dropped, but a day itself is "24:00:00".
std::string IntChooseTime2(int x);

}  // namespace game::Commonfun
