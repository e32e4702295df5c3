// A canvas of 1080 x 1920 units on a screen of as many pixels, filled from a piece of XML.
#pragma once

#include <string>

#include "engine/assets/template.h"
#include "engine/base/global.h"
#include "engine/platform/input_queue.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace engine {

// `build()` has to come first, as the lookups go through `root`. At the default resolution one
// canvas unit is one pixel, so sizes in the XML can be compared directly with what `box()` returns
// and with pointer positions.
class UiTest : public EngineTest {
protected:
    void build(const std::string& children) {
        // The children land inside the canvas, after its own components; the two closing tags end
        // Canvas and Root.
        root = Template::parse(R"(<object name="Root" layer="UI"><EventSystem/>
                                    <object name="Camera"><Camera layers="UI"/></object>
                                    <object name="Canvas"><Canvas camera="Camera"/><CanvasScaler/><GraphicRaycaster/>)" +
                               children + "</object></object>")
                   ->instantiate();
        frames();
    }

    // Searches only below `root`, so an object that a test instantiates on its own is not found
    // here.
    Handle<GameObject> object(std::string_view name) const { return root->findDescendant(name); }

    template <class T>
    Handle<T> get(std::string_view name) const {
        return object(name)->get<T>();
    }

    // "left bottom width height", in whole screen pixels.
    std::string box(std::string_view name) const {
        const Rect rect = get<RectTransform>(name)->screenRect();
        return fmt::format("{} {} {} {}", roundToInt(rect.x), roundToInt(rect.y), roundToInt(rect.width),
                           roundToInt(rect.height));
    }

    void pointer(InputEvent::Kind kind, Vec2 position) {
        // A frame runs for the event at once, so a press and its release fall into separate
        // frames. A test that wants both in one frame has to push the first event itself.
        global<InputQueue>().push({.kind = kind, .position = position});
        frames();
    }
    void press(Vec2 position) { pointer(InputEvent::Kind::PointerDown, position); }
    void move(Vec2 position) { pointer(InputEvent::Kind::PointerMove, position); }
    void release(Vec2 position) { pointer(InputEvent::Kind::PointerUp, position); }
    void tap(Vec2 position) {
        press(position);
        release(position);
    }

    Handle<GameObject> root;
};

}  // namespace engine
