#include "engine/render/stage.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <tuple>
#include <utility>

#include "engine/base/cache.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {
// Small enough that height only decides between things at the same distance.
constexpr float kDistancePerHeight = 1e-3f;
// How many renderers ahead a walk over them asks for their memory: enough to hide a trip to memory behind the work on
// those in between.
constexpr std::ptrdiff_t kLookAhead = 8;

// Two signed numbers as one unsigned that sorts as they do, the first before the second.
std::uint64_t pair(std::int32_t first, std::uint32_t second) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(first) ^ 0x8000'0000u) << 32 | second;
}

std::uint32_t offset(std::int32_t value) {
    return static_cast<std::uint32_t>(value) ^ 0x8000'0000u;
}

// A number, not NaN, as an unsigned that sorts as it does; the two zeros are alike.
std::uint32_t orderedBits(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value == 0 ? 0.0f : value);
    return bits & 0x8000'0000u ? ~bits : bits | 0x8000'0000u;
}

bool sees(const Camera* camera, const Renderer& renderer) {
    if (renderer.isOverlay()) return !camera;
    if (!camera) return false;
    if (const Camera* own = renderer.ownCamera()) return own == camera;
    return camera->cullingMask & layerMask(renderer.gameObject().layer());
}
}  // namespace

const DrawList& Stage::drawScreen() {
    begin();
    list_.background = cameras().empty() ? kBlack : cameras_.front()->backgroundColor.withAlpha(1);
    for (const Camera* camera : std::vector(cameras_)) drawPass(camera);
    drawPass(nullptr);
    list_.setSnapping(false);
    list_.setTransform(Mat4(1));
    drawOnTop(list_);
    return list_;
}

const DrawList& Stage::drawCamera(const Camera& camera) {
    begin();
    list_.background = camera.backgroundColor;
    drawPass(&camera);
    return list_;
}

void Stage::begin() {
    const Vec2 scale = screen().size() / Vec2(Screen::kDesignWidth, Screen::kDesignHeight);
    global<Atlas>().beginFrame(std::min(scale.x, scale.y));
    list_.begin(global<Atlas>(), screen().size());
}

void Stage::drawPass(const Camera* camera) {
    ++pass_;
    forward_ = camera ? camera->forward() : Vec3(0);
    queue_.clear();
    queued_.clear();
    // Overlays draw in no camera's pass, and a camera that sees none of the layers in use can only have renderers that
    // choose it.
    const LayerMask culling = camera ? camera->cullingMask : 0;
    if (culling & layersInUse()) {
        // Each renderer's place in the order, and its object's matrix, are far apart in memory: ask for those of the
        // renderers a few places on while this one is considered.
        for (std::size_t slot = 0, count = renderers_.size(); slot < count; ++slot) {
            if (slot + kLookAhead < count) {
                const Enabled& ahead = renderers_[slot + kLookAhead];
                if (ahead.renderer && !ahead.choosesCamera && !ahead.idle) {
                    prefetch(&ahead.renderer->sortingOrder);
                    prefetch(ahead.object);
                    ahead.object->prefetchWorldMatrix();
                }
            }
            consider(camera, culling, renderers_[slot]);
        }
    } else {
        for (const std::size_t slot : choosers_) consider(camera, culling, renderers_[slot]);
    }
    std::ranges::sort(queue_, [](const Entry& a, const Entry& b) {
        return std::tie(a.groupAndLayer, a.orderAndNearness, a.number) <
               std::tie(b.groupAndLayer, b.orderAndNearness, b.number);
    });
    list_.setView(camera ? camera->worldToScreenMatrix() : Mat4(1));
    drawGroup(kNoGroup);
}

// Only those that choose their camera need a look at the renderer itself.
void Stage::consider(const Camera* camera, LayerMask culling, const Enabled& enabled) {
    if (enabled.choosesCamera) {
        Renderer& renderer = *enabled.renderer;
        if (sees(camera, renderer)) {
            enqueue(renderer, renderer.gameObject(), &renderer, renderer.isOverlay() || renderer.ownCamera(),
                    groupOver(&renderer.gameObject()));
        }
    } else if (culling & enabled.layer) {
        // An idle renderer draws nothing, but a group that it would be the first of still joins the queue here.
        const int group = groupOver(enabled.object);
        if (!enabled.idle) enqueue(*enabled.renderer, *enabled.object, enabled.renderer, false, group);
    }
}

LayerMask Stage::layersInUse() const {
    LayerMask used = 0;
    for (std::size_t layer = 0; layer < onLayer_.size(); ++layer) {
        if (onLayer_[layer] > 0) used |= layerMask(static_cast<int>(layer));
    }
    return used;
}

int Stage::enqueue(const Sorted& sorted, const GameObject& object, Renderer* renderer, bool snaps, int group) {
    const Mat4& world = object.worldMatrix();
    const Vec3 position(world[3]);
    const float distance = glm::dot(position, forward_) + (sorted.sortByY ? position.y * kDistancePerHeight : 0);
    const auto number = static_cast<std::uint32_t>(queued_.size());
    const float nearness = std::isnan(distance) ? 0 : -distance;
    queue_.push_back({pair(group, offset(sorted.sortingLayerIndex())), pair(sorted.sortingOrder, orderedBits(nearness)),
                      number, snaps});
    queued_.push_back({renderer, &world});
    return static_cast<int>(number);
}

// The number of the nearest group on or above the object. A group joins the queue with its first member.
int Stage::groupOver(const GameObject* object) {
    if (groups_.empty()) return kNoGroup;
    for (; object; object = object->parentPointer()) {
        const auto found = groups_.find(object);
        if (found == groups_.end()) continue;
        Group& group = found->second;
        if (std::exchange(group.queuedInPass, pass_) != pass_) {
            group.number = enqueue(*group.component, *object, nullptr, false, groupOver(object->parentPointer()));
        }
        return group.number;
    }
    return kNoGroup;
}

void Stage::drawGroup(int group) {
    // The queue is sorted by group first, and a group's entries are those whose first key starts with it.
    const auto first = std::ranges::lower_bound(queue_, pair(group, 0), {}, &Entry::groupAndLayer);
    const auto last = std::ranges::lower_bound(first, queue_.end(), pair(group + 1, 0), {}, &Entry::groupAndLayer);
    for (auto at = first; at != last; ++at) {
        const Entry& entry = *at;
        // The queue is in painting order, not in the order of memory: bring in a renderer and its matrix a few
        // entries before they are drawn.
        if (last - at > kLookAhead) {
            const Queued& ahead = queued_[at[kLookAhead].number];
            if (ahead.renderer) {
                prefetch(ahead.renderer, 3);
                prefetch(ahead.world);
            }
        }
        const Queued queued = queued_[entry.number];
        Renderer* renderer = queued.renderer;
        if (!renderer) {
            drawGroup(static_cast<int>(entry.number));
            continue;
        }
        list_.setSnapping(entry.snaps);
        list_.setTransform(*queued.world);
        if (!contain(renderer->className(), [&] { renderer->draw(list_); })) list_.resetClips();
    }
}

const std::vector<Camera*>& Stage::cameras() {
    std::ranges::stable_sort(cameras_, {}, &Camera::depth);
    return cameras_;
}

void Stage::add(Camera& camera) {
    cameras_.push_back(&camera);
}

void Stage::remove(Camera& camera) {
    std::erase(cameras_, &camera);
}

void Stage::add(Renderer& renderer) {
    if (gaps_ > renderers_.size() / 2) closeGaps();
    renderer.slot_ = renderers_.size();
    const Enabled& enabled =
        renderers_.emplace_back(&renderer, &renderer.gameObject(), layerMask(renderer.gameObject().layer()),
                                renderer.choosesCamera(), renderer.idle_);
    if (enabled.choosesCamera) {
        choosers_.push_back(renderer.slot_);
    } else {
        ++onLayer_[renderer.gameObject().layer()];
    }
}

void Stage::remove(Renderer& renderer) {
    // It isn't here if its enable hook failed half-way.
    if (renderer.slot_ >= renderers_.size() || renderers_[renderer.slot_].renderer != &renderer) return;
    Enabled& enabled = renderers_[renderer.slot_];
    if (!enabled.choosesCamera) --onLayer_[std::countr_zero(enabled.layer)];
    // A chooser's place stays listed until the gaps close; its gap draws nothing.
    enabled = {};
    ++gaps_;
}

void Stage::relayer(Renderer& renderer) {
    if (renderer.slot_ >= renderers_.size() || renderers_[renderer.slot_].renderer != &renderer) return;
    Enabled& enabled = renderers_[renderer.slot_];
    if (!enabled.choosesCamera) {
        --onLayer_[std::countr_zero(enabled.layer)];
        ++onLayer_[renderer.gameObject().layer()];
    }
    enabled.layer = layerMask(renderer.gameObject().layer());
}

void Stage::setIdle(Renderer& renderer) {
    if (renderer.slot_ >= renderers_.size() || renderers_[renderer.slot_].renderer != &renderer) return;
    renderers_[renderer.slot_].idle = renderer.idle_;
}

void Stage::closeGaps() {
    std::erase_if(renderers_, [](const Enabled& enabled) { return !enabled.renderer; });
    choosers_.clear();
    for (std::size_t slot = 0; slot < renderers_.size(); ++slot) {
        renderers_[slot].renderer->slot_ = slot;
        if (renderers_[slot].choosesCamera) choosers_.push_back(slot);
    }
    gaps_ = 0;
}

void Stage::add(SortingGroup& group) {
    groups_[&group.gameObject()] = {&group};
}

void Stage::remove(SortingGroup& group) {
    groups_.erase(&group.gameObject());
}

Stage& stage() {
    return global<Stage>();
}

}  // namespace engine
