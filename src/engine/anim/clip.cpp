/*
 * Reads a clip from its XML into flat lists of channels and events. `load` names the clip after
 * the file; `fields` then copies the base clip, if one is given, adds the tracks and events
 * written here and works out the length. A track becomes one channel for each property it drives,
 * with the easing already worked into the slopes of the curve.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

// "scale" stands twice, so that one attribute drives both axes. Channels are added in this order,
// so a "scaleX" in the same track comes later and wins over it.
constexpr std::pair<std::string_view, ClipProperty> kPropertyNames[] = {
    {"x", ClipProperty::X},           {"y", ClipProperty::Y},
    {"z", ClipProperty::Z},           {"rotation", ClipProperty::Rotation},
    {"scale", ClipProperty::ScaleX},  {"scale", ClipProperty::ScaleY},
    {"scaleX", ClipProperty::ScaleX}, {"scaleY", ClipProperty::ScaleY},
    {"alpha", ClipProperty::Alpha},   {"flash", ClipProperty::Flash},
    {"active", ClipProperty::Active}, {"width", ClipProperty::Width},
    {"height", ClipProperty::Height}, {"fill", ClipProperty::Fill},
};

// How a track gets from key to key: by the keys' own slopes, coming to rest at each, or in jumps.
enum class Easing { linear, smooth, step };

Curve withEasing(const Curve& curve, Easing easing) {
    if (easing == Easing::linear) return curve;
    // An infinite slope stands for a jump; a slope of 0 makes the curve flat at the key.
    const float slope = easing == Easing::step ? INFINITY : 0;
    Curve result;
    for (const Keyframe& key : curve.keys()) result.addKey({key.time, key.value, slope, slope});
    return result;
}

// "0:#FFFFFF 1:#FF0000" as a curve for each of red, green and blue.
struct ColorKeys {
    std::array<Curve, 3> channels;
};

void fromText(std::string_view text, ColorKeys& result) {
    std::array<std::string, 3> keys;
    for (const auto& key : split(text, ' ')) {
        if (key.empty()) continue;
        // For "1:#FF0000" this is 2, so "1:" goes in front of each channel's number. Without a
        // colon, npos + 1 wraps to 0 and the whole key is read as the color.
        const size_t valueAt = key.find(':') + 1;
        Color color;
        engine::fromText(key.substr(valueAt), color);
        const std::array values{color.r, color.g, color.b};
        for (size_t i = 0; i < keys.size(); ++i) keys[i] += fmt::format("{}{} ", key.substr(0, valueAt), values[i]);
    }
    for (size_t i = 0; i < keys.size(); ++i) engine::fromText(keys[i], result.channels[i]);
}

struct Track {
    std::vector<ClipChannel> channels;

    void fields(Fields& f) {
        const std::string path = f.get<std::string>("path").value_or("");
        const Easing easing = f.get<Easing>("ease").value_or(Easing::linear);
        const auto add = [&](ClipProperty property, const Curve& curve) {
            // `Active` jumps whatever the track's easing: an object counts any value but 0 as
            // active, so a slope from 0 to 1 would switch it on too early.
            channels.push_back(
                {path, property, withEasing(curve, property == ClipProperty::Active ? Easing::step : easing)});
        };
        for (const auto& [name, property] : kPropertyNames) {
            if (const auto curve = f.get<Curve>(name)) add(property, *curve);
        }
        if (const auto color = f.get<ColorKeys>("color")) {
            add(ClipProperty::Red, color->channels[0]);
            add(ClipProperty::Green, color->channels[1]);
            add(ClipProperty::Blue, color->channels[2]);
        }
    }
};

float lastMoment(const AnimationClip& clip) {
    // The last event is the latest because `fields` sorts them before it calls this.
    float last = clip.events.empty() ? 0 : clip.events.back().time;
    for (const ClipChannel& channel : clip.channels) {
        if (!channel.curve.empty()) last = std::max(last, channel.curve.keys().back().time);
    }
    return last;
}

}  // namespace

void ClipEvent::fields(Fields& f) {
    f("time", time);
    f("name", name);
    f("argument", argument);
    f("path", path);
}

ClipPtr AnimationClip::load(const AssetFile& file) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::filesystem::path(file.path).stem();
    readFields(file.xml(), *clip);
    return clip;
}

void AnimationClip::fields(Fields& f) {
    // The base replaces everything in the clip, so it must come before the other fields are read.
    // Just a name that isn't empty is kept.
    if (const ClipPtr base = f.get<ClipPtr>("from").value_or(nullptr)) {
        std::string ownName = name.empty() ? base->name : name;
        *this = *base;
        name = std::move(ownName);
    }
    f("name", name);
    f("loop", loop);
    f("unscaled", unscaled);

    std::vector<Track> tracks;
    f("track", tracks);
    for (const Track& track : tracks) channels.insert(channels.end(), track.channels.begin(), track.channels.end());

    std::vector<ClipEvent> added;
    f("event", added);
    events.insert(events.end(), added.begin(), added.end());
    // Stable, so that events at the same time keep their order, the base's before the clip's own.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);

    // A written length holds, even one shorter than the keys. Otherwise an inherited length can
    // grow but not shrink: 0.5 with a last key at 0.8 becomes 0.8, and with one at 0.3 stays 0.5.
    if (!f("length", length)) length = std::max(length, lastMoment(*this));
    if (length <= 0) fail("the clip \"{}\" has no length", name);
}

}  // namespace engine
