// A countdown of the game clock. The record is shared: whoever keeps it may bind a label or add a callback later, and
// the clock reads it afresh at every tick.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/delegate.h"
#include "engine/base/handle.h"
#include "engine/base/ordered_map.h"

namespace engine {
class GameObject;
class Image;
class Label;
class Material;
class Slider;

}  // namespace engine

namespace game {
using namespace engine;

// How `timeValue` is given on registration.
enum class timeType {
    normal,  // the end, in Unix seconds
    cd,      // seconds from now; registering turns it into the end
};

enum class timeShowType {
    use2,  // like a clock: "01:02:03"
    use4,  // the two largest units: "1h2m"
};

struct timeObjArg {
    static constexpr std::int64_t kNoEnd = -1;

    std::string oneIndex;  // the key: registering replaces the countdown that has it
    game::timeType timeType = game::timeType::normal;
    std::int64_t timeValue = kNoEnd;
    bool objCanHide = false;  // otherwise hiding a bound display drops the countdown

    // The displays, all optional. Only `textPro` shows days.
    Handle<Label> text;
    Handle<Label> textPro;
    int sliderMaxNum = 0;  // the seconds of a full slider, image or material
    Handle<GameObject> matObj;
    std::shared_ptr<Material> material;  // its "_ProgressValue" is set while `matObj` is visible
    Handle<Slider> slider;
    Handle<Image> progImg;

    OrderedMap<std::string, Action<>> action;           // run once, at the end
    OrderedMap<std::string, Action<>> everyTimeAction;  // run at every tick
    timeShowType showType = timeShowType::use2;
};

using Countdown = std::shared_ptr<timeObjArg>;

}  // namespace game
