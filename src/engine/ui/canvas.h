// Where the UI is drawn. A root canvas fills the screen and paints the graphics below it in tree order: parents
// before children, first sibling first. Pointers hit them in the opposite order. A canvas inside another is part of
// it, unless it overrides the sorting.
#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas : public Renderer {
public:
    // The nearest canvas on or above the object, enabled or not; null if there is none.
    static Canvas* above(const GameObject& object);
    // The enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& enabledCanvases();

    void fields(Fields& f) override;
    void draw(DrawList& list) override;
    const Camera* ownCamera() const override { return camera().get(); }
    bool isOverlay() const override { return !camera(); }
    bool choosesCamera() const override { return true; }

    bool isRoot() const;
    Handle<Canvas> rootCanvas() const;
    // Whether it has a place of its own in the painting order.
    bool sortsItself() const { return overrideSorting || isRoot(); }

    // The root's camera. Without one the canvas is an overlay, and its world units are screen pixels.
    Handle<Camera> camera() const;
    void setCamera(Handle<Camera> camera);

    RectTransform& rectTransform() const;
    // Screen pixels to a canvas unit.
    float scaleFactor() const;
    // Sizes a root canvas to the screen and puts it in front of its camera. Happens by itself in every frame.
    void fitScreen();

    bool overrideSorting = false;
    float planeDistance = 100;

    void onEnable() override;
    void onDisable() override;

private:
    Handle<Camera> camera_;
};

// Scales a root canvas with the screen, so that the reference size always fits and the canvas grows along the other
// axis.
class CanvasScaler : public Component {
public:
    void fields(Fields& f) override;

    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 resolution);
    float scaleFactor() const;

    void onEnable() override;

private:
    void refitCanvas();

    Vec2 reference_{1080, 1920};
};

// Lets pointers hit the graphics of the canvas on the same object.
class GraphicRaycaster : public Component {};

// Fades or switches off everything on and below its object.
class CanvasGroup : public Component {
public:
    void fields(Fields& f) override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Clips the graphics below it, and their hits, to its rectangle.
class RectMask : public UiComponent {};

// Keeps its rectangle to the part of its parent that no notch or system bar covers.
class SafeArea : public UiComponent {
    void onEnable() override { fit(); }
    void update() override { fit(); }

private:
    void fit();
};

}  // namespace engine
