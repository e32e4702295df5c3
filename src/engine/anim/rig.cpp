/*
 * Loads a figure of bones, pictures and motions, and works out where each bone is at a given time.
 * fields() reads the elements into temporary lists, then builds bones, parts, motions and skins in
 * that order, since each stage looks things up in earlier ones. pose() starts from rest values,
 * overwrites those that the motion drives, and combines each bone with its parent. It relies on
 * parents standing before their children in bones_.
 */
#include "engine/anim/rig.h"

#include <algorithm>
#include <array>

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// The properties from X to Flash are those that a bone has.
constexpr std::size_t kBonePropertyCount = static_cast<std::size_t>(ClipProperty::Flash) + 1;

struct BoneValues {
    std::array<float, kBonePropertyCount> values;

    float& operator[](ClipProperty property) { return values[static_cast<std::size_t>(property)]; }
};

BoneValues atRest(const Rig::Bone& bone) {
    using enum ClipProperty;
    // What is added rests at 0, and what multiplies at 1.
    BoneValues rest{};
    rest[ScaleX] = rest[ScaleY] = rest[Red] = rest[Green] = rest[Blue] = 1;
    rest[Alpha] = bone.alpha;
    return rest;
}

// The position goes through the parent's axes alone, so a bone's own rotation and scale turn and
// stretch its pictures and children but never move its joint. Tints multiply down the tree, while
// flash takes the stronger of the two.
BonePose place(const BonePose& parent, Vec2 restPosition, BoneValues& own) {
    using enum ClipProperty;
    const auto inParent = [&](Vec2 v) { return parent.axisX * v.x + parent.axisY * v.y; };
    const float angle = own[Rotation] * kDegToRad;
    const Vec2 along = angle == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), std::sin(angle));
    const Vec2 local = restPosition + Vec2(own[X], own[Y]);
    return {.axisX = inParent(along * own[ScaleX]),
            .axisY = inParent(Vec2(-along.y, along.x) * own[ScaleY]),
            .position = parent.position + inParent(local),
            .localPosition = local,
            .tint = parent.tint * Color{own[Red], own[Green], own[Blue], own[Alpha]},
            .flash = std::max(parent.flash, own[Flash])};
}

}  // namespace

struct Rig::BoneElement {
    std::string name;
    Vec2 at{0, 0};
    float alpha = 1;
    std::vector<BoneElement> children;

    void fields(Fields& f) {
        f("name", name);
        f("at", at);
        f("alpha", alpha);
        f("bone", children);
    }
};

struct Rig::PartElement {
    std::string bone;
    std::string sprite;
    Vec2 at{0, 0};
    std::vector<std::string> skins;

    void fields(Fields& f) {
        f("bone", bone);
        f("sprite", sprite);
        f("at", at);
        f("skins", skins);
    }
};

bool Rig::Part::isIn(std::string_view skin) const {
    return skins.empty() || std::ranges::find(skins, skin) != skins.end();
}

RigPtr Rig::load(const AssetFile& file) {
    auto rig = std::make_shared<Rig>();
    rig->address_ = file.path;
    readFields(file.xml(), *rig);
    return rig;
}

void Rig::fields(Fields& f) {
    std::vector<BoneElement> bones;
    std::vector<PartElement> parts;
    std::vector<AnimationClip> clips;
    f("pixelsPerUnit", pixelsPerUnit_);
    f("origin", origin_);
    f("skin", defaultSkin_);
    f("bone", bones);
    f("part", parts);
    f("animation", clips);

    // The root has index 0 and an empty name, so parts and tracks that name no bone attach to it,
    // and a nameless bone in the file fails as a duplicate.
    bones_ = {{"", 0, {0, 0}, 1}};
    addBones(bones, 0);
    for (const PartElement& part : parts) addPart(part);
    for (AnimationClip& clip : clips) addMotion(std::move(clip));
    listSkins();
}

void Rig::addBones(const std::vector<BoneElement>& elements, std::size_t parent) {
    for (const BoneElement& element : elements) {
        if (findBone(element.name)) fail("{}: the bone name \"{}\" is taken", address_, element.name);
        if (bones_.size() == kMaxBones) fail("{}: more than {} bones", address_, kMaxBones);
        bones_.push_back({element.name, parent, element.at, element.alpha});
        // The index is taken right after the push, so children are added behind their parent and
        // point back at it.
        addBones(element.children, bones_.size() - 1);
    }
}

void Rig::addPart(const PartElement& element) {
    const auto bone = findBone(element.bone);
    if (!bone) fail("{}: no bone \"{}\" for \"{}\"", address_, element.bone, element.sprite);
    // An address without a slash gives npos + 1, which is 0, and so an empty folder.
    auto sprite = assets().load<Sprite>(address_.substr(0, address_.rfind('/') + 1) + element.sprite);
    // Both points are in figure coordinates, so their difference is measured from the joint. With
    // the joint at (0, 80), the picture's centre at (0, 170) and a size of 40 by 20, the corner is
    // (-20, 80).
    const Vec2 corner = element.at - bones_[*bone].joint - sprite->size() / 2.0f;
    const Rect rect = Rect::between(corner, corner + sprite->size());
    parts_.push_back({*bone, std::move(sprite), rect, element.skins});
}

void Rig::addMotion(AnimationClip clip) {
    // Erased before the indices are gathered, because pose() pairs channels and bones by position.
    std::erase_if(clip.channels, [&](const ClipChannel& channel) { return !findBone(channel.path); });
    std::vector<std::uint8_t> bones;
    for (const ClipChannel& channel : clip.channels) {
        // Later properties have no slot in BoneValues, and pose() indexes it without a check.
        if (channel.property > ClipProperty::Flash) {
            fail("{}: \"{}\" drives {}, which a bone doesn't have", address_, clip.name, enumName(channel.property));
        }
        bones.push_back(static_cast<std::uint8_t>(*findBone(channel.path)));
    }
    motions_.push_back({std::move(clip), std::move(bones)});
}

// Must run once parts_ is complete, as the lists point into it and a further push could move the
// parts. The default skin is listed even if no part names it; a name already listed is skipped.
void Rig::listSkins() {
    skins_.clear();
    const auto list = [&](const std::string& skin) {
        if (std::ranges::find(skins_, skin, &decltype(skins_)::value_type::first) != skins_.end()) return;
        std::vector<const Part*> shown;
        for (const Part& part : parts_) {
            if (part.isIn(skin)) shown.push_back(&part);
        }
        skins_.emplace_back(skin, std::move(shown));
    };
    list(defaultSkin_);
    for (const Part& part : parts_) std::ranges::for_each(part.skins, list);
}

bool Rig::hasSkin(std::string_view skin) const {
    return partsIn(skin) != nullptr;
}

const std::vector<const Rig::Part*>* Rig::partsIn(std::string_view skin) const {
    const auto found = std::ranges::find(skins_, skin, &decltype(skins_)::value_type::first);
    return found == skins_.end() ? nullptr : &found->second;
}

const Rig::Motion* Rig::findMotion(std::string_view name) const {
    const auto found = std::ranges::find_if(motions_, [&](const Motion& motion) { return motion.clip.name == name; });
    return found == motions_.end() ? nullptr : &*found;
}

std::optional<std::size_t> Rig::findBone(std::string_view name) const {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    if (found == bones_.end()) return std::nullopt;
    return found - bones_.begin();
}

// `poses` needs room for boneCount() entries. Channels that the motion lacks leave their rest
// values in place.
void Rig::pose(const Motion* motion, float time, std::span<BonePose> poses) const {
    std::array<BoneValues, kMaxBones> values;
    for (std::size_t i = 0; i < bones_.size(); ++i) values[i] = atRest(bones_[i]);
    for (std::size_t i = 0; motion && i < motion->bones.size(); ++i) {
        const ClipChannel& channel = motion->clip.channels[i];
        // Replaces the rest value, so an alpha track can show a bone whose rest alpha is 0.
        values[motion->bones[i]][channel.property] = channel.curve.evaluate(time);
    }

    // Shifting the root by -origin brings the origin onto the object: with an origin of (0, 60), a
    // joint at (0, 15) lands at (0, -45).
    poses[0] = place({}, -origin_, values[0]);
    for (std::size_t i = 1; i < bones_.size(); ++i) {
        const Bone& bone = bones_[i];
        // Joints are stored in figure coordinates; a head at y 80 on a body at y 15 gets a local
        // offset of 65.
        poses[i] = place(poses[bone.parent], bone.joint - bones_[bone.parent].joint, values[i]);
    }
}

}  // namespace engine
