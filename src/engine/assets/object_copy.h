// Copies of objects that are in a scene.
#pragma once

#include <functional>

#include "engine/scene/game_object.h"

namespace engine {

// The copy has the tree, the names, the active flags, the transforms, the rectangles and the components that the
// original has now. A component's own fields are those that its template, if still loaded, gave it, since fields can
// only be written; a reference to something inside the original then means its copy. No hook runs until all of it is
// built.
Handle<GameObject> copyObject(const GameObject& original, Handle<GameObject> parent = nullptr);

// What has filled components' fields, and can do so again for their copies: a template.
class FieldSource : public Trackable {
public:
    using Counterpart = std::function<GameObject*(GameObject*)>;

    FieldSource();
    virtual ~FieldSource() = default;

    // False if the original is none of its own.
    virtual bool fillCopy(const Component& original, Component& copy, const Counterpart& counterpart) const = 0;
};

}  // namespace engine
