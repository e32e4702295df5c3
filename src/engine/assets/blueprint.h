// A template or scene with its includes, parameters and overrides worked out: the plain tree of
// objects and components from which instances are built. docs/content.md describes the XML.
#pragma once

#include "engine/scene/fields.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Blueprint {
    std::string name;
    Node self;  // the object's own attributes, other than its name
    std::vector<Node> components;
    std::vector<Blueprint> children;
};

// Gives the parsed file of an included template, or null when there is none at that address.
using IncludeReader = std::function<std::shared_ptr<const Node>(const std::string& address)>;

// Expands an <object>, or a <scene>, whose objects become the children of a nameless root.
Blueprint expandBlueprint(const Node& document, const IncludeReader& readInclude);

// The object that a name or a path such as "Panel/Title" means below `from`: each name is the
// shallowest descendant of that name. Null when there is none.
const Blueprint* findBelow(const Blueprint& from, std::string_view path);

}  // namespace engine
