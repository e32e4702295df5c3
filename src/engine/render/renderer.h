// Anything a camera draws. Renderers are painted by sorting layer, then by order within the layer, then from far to
// near, then in the order they were enabled.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class Camera;
class DrawList;

// The place of a sorting layer, back to front, as content/Resources/SortingLayers.asset lists them. Throws for a name
// that it doesn't list.
int sortingLayerIndex(std::string_view name);

// What renderers and sorting groups share: a place in the painting order.
class Sorted : public Component {
public:
    void fields(Fields& f) override;

    const std::string& sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(std::string name);
    int sortingLayerIndex() const;

    int sortingOrder = 0;
    // Among equals, what stands lower on the screen is in front.
    bool sortByY = false;

private:
    // Next to the two above, which the painting order reads with it.
    mutable int layerIndex_ = -1;
    std::string sortingLayer_ = "Default";
};

// A subclass that overrides onEnable, onDisable or fields calls this class's too.
class Renderer : public Sorted {
public:
    // The list's transform is already this object's.
    virtual void draw(DrawList& list) = 0;

    // If not null, only this camera draws it, whatever the object's layer.
    virtual const Camera* ownCamera() const { return nullptr; }
    // If true it is drawn after all cameras, in screen pixels.
    virtual bool isOverlay() const { return false; }
    // A renderer that overrides the two above says so here. The stage asks them of it in every frame, and of the
    // others never.
    virtual bool choosesCamera() const { return false; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onLayerChanged() override;
    // A renderer that knows it would draw nothing, and for a while, says so: until it says otherwise the stage leaves
    // it out of the painting order without looking at it. It keeps its place among the others.
    void setIdle(bool idle);

private:
    friend class Stage;
    std::size_t slot_ = 0;
    bool idle_ = false;
};

// Keeps the renderers on and below its object together: they take the group's place in the painting order, and their
// own layers and orders count only among themselves. Groups nest.
class SortingGroup : public Sorted {
protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
