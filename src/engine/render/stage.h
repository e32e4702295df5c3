// Knows the cameras and renderers that are enabled, and turns them into a frame's draw list. Nothing here runs unless
// somebody asks for a picture, and drawing changes nothing in the game.
#pragma once

#include <array>
#include <cstdint>

#include <unordered_map>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/render/draw_list.h"
#include "engine/scene/layers.h"

namespace engine {

class Camera;
class GameObject;
class Renderer;
class Sorted;
class SortingGroup;

class Stage {
public:
    // What all cameras see, then the overlays. The list holds until the next call.
    const DrawList& drawScreen();
    const DrawList& drawCamera(const Camera& camera);

    // In the order they draw.
    const std::vector<Camera*>& cameras();

    void add(Camera& camera);
    void remove(Camera& camera);
    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    // Its object's layer has changed.
    void relayer(Renderer& renderer);
    // It has started or stopped being idle.
    void setIdle(Renderer& renderer);
    void add(SortingGroup& group);
    void remove(SortingGroup& group);

    // Paints last of all, in screen pixels.
    Action<DrawList&> drawOnTop;

private:
    static constexpr int kNoGroup = -1;

    // An enabled renderer, with what a pass needs to decide whether to draw it, so that deciding reads only this.
    struct Enabled {
        Renderer* renderer = nullptr;  // null in a gap
        GameObject* object = nullptr;
        LayerMask layer = 0;  // its object's, as a mask
        bool choosesCamera = false;
        bool idle = false;
    };

    // A renderer, or a group of entries, in the queue of one camera.
    // They paint by group, layer, order, nearness and number; the first four are packed into two keys that compare
    // alike, which keeps the sort of a crowded field cheap. The number counts up in the order of the queue, and is also
    // the place of the entry's contents in `queued_`.
    struct Entry {
        std::uint64_t groupAndLayer;
        std::uint64_t orderAndNearness;
        std::uint32_t number;
        bool snaps;
    };

    // What an entry draws: a renderer, or with none the group of that number. The renderer's world matrix was brought
    // up to date as it joined the queue, and drawing moves nothing, so the draw reads it without asking its object.
    struct Queued {
        Renderer* renderer;
        const Mat4* world;
    };

    struct Group {
        SortingGroup* component = nullptr;
        int queuedInPass = -1;
        int number = kNoGroup;
    };

    void begin();
    // Without a camera, the overlays.
    void drawPass(const Camera* camera);
    void consider(const Camera* camera, LayerMask culling, const Enabled& enabled);
    // The layers that some renderer which doesn't choose its camera is on.
    LayerMask layersInUse() const;
    // The object is the one that `sorted` is on.
    int enqueue(const Sorted& sorted, const GameObject& object, Renderer* renderer, bool snaps, int group);
    int groupOver(const GameObject* object);
    void drawGroup(int group);
    void closeGaps();

    std::vector<Camera*> cameras_;
    // In the order they were enabled, with gaps where some have left.
    std::vector<Enabled> renderers_;
    std::size_t gaps_ = 0;
    // The places in `renderers_` of those that choose their camera, in order, so that a pass which can draw nothing
    // else needn't walk all the others.
    std::vector<std::size_t> choosers_;
    // How many of the others are on each layer.
    std::array<int, 32> onLayer_{};
    std::unordered_map<const GameObject*, Group> groups_;

    DrawList list_;
    std::vector<Entry> queue_;
    std::vector<Queued> queued_;
    int pass_ = 0;
    Vec3 forward_{};
};

Stage& stage();

}  // namespace engine
