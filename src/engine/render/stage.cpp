#include "engine/render/stage.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <tuple>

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

// A crowded field has thousands of renderers and objects spread over the heap, and each visit to one waits on memory.
// Walks fetch them some steps ahead: first the renderer, then, once that has come, what is read of its object.
constexpr std::size_t kFetchAhead = 8;

Renderer* rendererOf(Renderer* renderer) {
    return renderer;
}

template <class T>
Renderer* rendererOf(const T& entry) {
    return entry.renderer;
}

template <class List>
void prefetch(const List& list, std::size_t at, std::size_t end = SIZE_MAX) {
    end = std::min(end, list.size());
    if (at + 2 * kFetchAhead < end) {
        if (const Renderer* far = rendererOf(list[at + 2 * kFetchAhead])) __builtin_prefetch(far);
    }
    if (at + kFetchAhead < end) {
        if (const Renderer* near = rendererOf(list[at + kFetchAhead])) near->gameObject().prefetchForDrawing();
    }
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
    for (std::size_t slot = 0; slot < renderers_.size(); ++slot) {
        prefetch(renderers_, slot);
        Renderer* renderer = renderers_[slot];
        if (renderer && sees(camera, *renderer)) enqueue(*renderer, renderer, groupOver(&renderer->gameObject()));
    }
    sortQueue();
    list_.setView(camera ? camera->worldToScreenMatrix() : Mat4(1));
    drawGroup(kNoGroup);
}

// A group's number is that of its own entry, so the groups are few numbers below the size of the queue. The queue is
// first counted out by group, keeping the order within each, and then each group is sorted on its own: on a crowded
// field most groups are one enemy's few parts, and the sorts stay short and in the cache.
void Stage::sortQueue() {
    groupStarts_.assign(queue_.size() + 2, 0);
    for (const Entry& entry : queue_) ++groupStarts_[static_cast<std::size_t>(entry.group - kNoGroup) + 1];
    std::partial_sum(groupStarts_.begin(), groupStarts_.end(), groupStarts_.begin());
    spare_.resize(queue_.size());
    for (const Entry& entry : queue_) spare_[groupStarts_[static_cast<std::size_t>(entry.group - kNoGroup)]++] = entry;
    queue_.swap(spare_);
    const auto keyOf = [](const Entry& entry) {
        return std::tie(entry.groupAndLayer, entry.orderAndNearness, entry.number);
    };
    for (auto first = queue_.begin(); first != queue_.end();) {
        const auto last =
            std::find_if(first, queue_.end(), [&](const Entry& entry) { return entry.group != first->group; });
        std::ranges::sort(first, last, {}, keyOf);
        first = last;
    }
}

int Stage::enqueue(const Sorted& sorted, Renderer* renderer, int group) {
    const Vec3 position(sorted.gameObject().worldMatrix()[3]);
    const float distance = glm::dot(position, forward_) + (sorted.sortByY ? position.y * kDistancePerHeight : 0);
    const int number = static_cast<int>(queue_.size());
    const float nearness = std::isnan(distance) ? 0 : -distance;
    queue_.push_back({group, pair(group, offset(sorted.sortingLayerIndex())),
                      pair(sorted.sortingOrder, orderedBits(nearness)), number, renderer});
    return number;
}

// The number of the nearest group on or above the object. A group joins the queue with its first member.
int Stage::groupOver(const GameObject* object) {
    if (groups_.empty()) return kNoGroup;
    for (; object; object = object->parentPointer()) {
        const auto found = groups_.find(object);
        if (found == groups_.end()) continue;
        Group& group = found->second;
        if (std::exchange(group.queuedInPass, pass_) != pass_) {
            group.number = enqueue(*group.component, nullptr, groupOver(object->parentPointer()));
        }
        return group.number;
    }
    return kNoGroup;
}

void Stage::drawGroup(int group) {
    const auto members = std::ranges::equal_range(queue_, group, {}, &Entry::group);
    const std::size_t first = static_cast<std::size_t>(members.begin() - queue_.begin());
    for (std::size_t at = first; at < first + members.size(); ++at) {
        prefetch(queue_, at, first + members.size());
        const Entry& entry = queue_[at];
        Renderer* renderer = entry.renderer;
        if (!renderer) {
            drawGroup(entry.number);
            continue;
        }
        list_.setSnapping(renderer->isOverlay() || renderer->ownCamera());
        list_.setTransform(renderer->gameObject().worldMatrix());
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
    renderers_.push_back(&renderer);
}

void Stage::remove(Renderer& renderer) {
    // It isn't here if its enable hook failed half-way.
    if (renderer.slot_ >= renderers_.size() || renderers_[renderer.slot_] != &renderer) return;
    renderers_[renderer.slot_] = nullptr;
    ++gaps_;
}

void Stage::closeGaps() {
    std::erase(renderers_, nullptr);
    for (std::size_t slot = 0; slot < renderers_.size(); ++slot) renderers_[slot]->slot_ = slot;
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
