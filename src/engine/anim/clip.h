// A keyframed animation, as a ".anim" file holds it. The same kind of clip moves objects (clip_player.h) and the bones
// of a skeleton (rig.h).
//
//   <clip length="0.5" loop="false" unscaled="false">
//     <track path="Lid" ease="smooth" y="0:0 0.2:30 0.5:0" color="0:#FFFFFF 0.5:#FF8080"/>
//     <event time="0.2" name="playCallBack"/>
//   </clip>
//
// A track's attributes are properties: x y z rotation scale scaleX scaleY alpha color, and for objects also active
// width height fill, for bones flash. Keys are written as for a `Curve`. Without `length` the clip ends at its last
// key.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/curve.h"

namespace engine {

struct AssetFile;
class Fields;

enum class ClipProperty {
    X,
    Y,
    Z,
    Rotation,
    ScaleX,
    ScaleY,
    Red,
    Green,
    Blue,
    Alpha,
    Flash,
    Active,
    Width,
    Height,
    Fill
};

// One property of one target over time.
struct ClipChannel {
    std::string path;  // Empty for the animated object itself, or the skeleton's root.
    ClipProperty property;
    Curve curve;
};

// On an object it is a call by name to the components at `path`; a skeleton reports just the name.
struct ClipEvent {
    float time = 0;
    std::string name;
    std::string argument;
    std::string path;

    void fields(Fields& f);
};

struct AnimationClip {
    static std::shared_ptr<AnimationClip> load(const AssetFile& file);
    static constexpr bool kKeepLoaded = true;

    // Adds what is written to what the clip has; `from` names another clip to start from.
    void fields(Fields& f);

    std::string name;  // The file's stem, unless it gives one.
    float length = 0;
    bool loop = false;
    // Runs whatever the game's time scale.
    bool unscaled = false;
    // Where two drive the same thing, the later one holds.
    std::vector<ClipChannel> channels;
    // In time order.
    std::vector<ClipEvent> events;
};

using ClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace engine
