// A cut-out figure, as a ".rig" file describes it: a tree of bones, the pictures pinned to them, and its animations.
//
//   <rig pixelsPerUnit="120" origin="0 60" skin="plain">
//     <bone name="body" at="0 15"> <bone name="head" at="0 80"/> </bone>
//     <part bone="body" sprite="body" at="0 50"/>
//     <part bone="head" sprite="crown" at="0 170" skins="king, queen"/>
//     <animation name="run" from="Art/Motions/walk.anim"/>
//     <animation name="nod"> <track path="head" rotation="0:0 0.1:10 0.2:0"/> </animation>
//   </rig>
//
// Every `at` is a point of the figure at rest, in its pictures' pixels, y up: a bone's joint, a picture's centre.
// `origin` is the point that stands on the object. Parts are painted in the order written, and their pictures lie
// beside the file. A part without `skins` is in all of them.
//
// Animations are clips whose paths name bones, and whose values are changes from rest. Tracks for bones that a rig
// lacks are left out, which lets different creatures share a clip. Tint, alpha and flash pass down to child bones.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/base/math.h"

namespace engine {

class Sprite;

// Where a bone is, relative to the skeleton's object and in the rig's pixels.
struct BonePose {
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};
    Vec2 position{0, 0};
    Vec2 localPosition{0, 0};  // Within its parent.
    Color tint;
    float flash = 0;  // Lights its pictures up.
};

class Rig {
public:
    static constexpr std::size_t kMaxBones = 32;

    struct Bone {
        std::string name;
        std::size_t parent;  // Always an earlier one. The first bone is the nameless root.
        Vec2 joint;
        float alpha;  // At rest; 0 for what shows only when an animation asks.
    };

    struct Part {
        std::size_t bone;
        std::shared_ptr<Sprite> sprite;
        Rect rect;  // From the bone's joint.
        std::vector<std::string> skins;

        bool isIn(std::string_view skin) const;
    };

    struct Motion {
        AnimationClip clip;
        // For each of the clip's channels.
        std::vector<std::uint8_t> bones;
    };

    // Not copied: its skins point into its own parts.
    Rig() = default;
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    static std::shared_ptr<Rig> load(const AssetFile& file);
    static constexpr bool kKeepLoaded = true;

    void fields(Fields& f);

    const std::string& address() const { return address_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const std::string& defaultSkin() const { return defaultSkin_; }
    bool hasSkin(std::string_view skin) const;
    const std::vector<Part>& parts() const { return parts_; }
    // The parts that a skin shows, in painting order; null for a skin that the rig lacks. Every skeleton in that skin
    // shares the list.
    const std::vector<const Part*>* partsIn(std::string_view skin) const;
    const std::vector<Motion>& motions() const { return motions_; }
    const Motion* findMotion(std::string_view name) const;
    std::optional<std::size_t> findBone(std::string_view name) const;
    std::size_t boneCount() const { return bones_.size(); }

    // Fills one pose for each bone. Without a motion the figure is at rest.
    void pose(const Motion* motion, float time, std::span<BonePose> poses) const;

private:
    struct BoneElement;
    struct PartElement;

    void addBones(const std::vector<BoneElement>& elements, std::size_t parent);
    void addPart(const PartElement& element);
    void addMotion(AnimationClip clip);
    void listSkins();

    std::string address_;
    float pixelsPerUnit_ = 100;
    Vec2 origin_{0, 0};
    std::string defaultSkin_;
    std::vector<Bone> bones_;
    std::vector<Part> parts_;
    std::vector<std::pair<std::string, std::vector<const Part*>>> skins_;
    std::vector<Motion> motions_;
};

using RigPtr = std::shared_ptr<Rig>;

}  // namespace engine
