// Reads XML content into a tree of nodes that remember their file and line.
#pragma once

#include "engine/scene/fields.h"

#include <string>
#include <string_view>

namespace engine {

// The root element. Malformed XML is an error with file and line.
Node parseXml(std::string_view text, const std::string& file);

// An attribute's text, or null when the node has no such attribute.
const std::string* attributeOf(const Node& node, std::string_view name);

// Throws "file:line: message".
[[noreturn]] void failAt(const Node& node, std::string_view message);

}  // namespace engine
