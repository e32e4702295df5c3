/*
 * Turns XML text into a Node tree and stops at the first fault with its file and line. parseXml
 * has Reader index the line breaks first, so that even a parse failure can be placed, then lets
 * pugixml parse and copies the elements recursively. The pugixml document dies on return; the
 * copied nodes remain.
 */
#include "engine/assets/xml.h"

#include "engine/base/error.h"

#include <algorithm>
#include <pugixml.hpp>
#include <vector>

namespace engine {
namespace {

class Reader {
public:
    Reader(std::string_view text, const std::string& file) : file_(file) {
        for (size_t at = 0; (at = text.find('\n', at)) != std::string_view::npos; ++at)
            lineEnds_.push_back(static_cast<ptrdiff_t>(at));
    }

    int lineAt(ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin());
    }

    Node read(const pugi::xml_node& element) const {
        Node node;
        node.name = element.name();
        node.file = file_;
        node.line = lineAt(element.offset_debug());
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            if (attributeOf(node, attribute.name()))
                failAt(node, fmt::format("the attribute \"{}\" is given twice", attribute.name()));
            node.attributes.push_back({attribute.name(), attribute.value(), {}});
        }
        for (const pugi::xml_node& child : element.children()) {
            // The default parse options drop comments and blank text, so what fails here is real
            // text or CDATA.
            if (child.type() != pugi::node_element)
                failAt(node, fmt::format("<{}> holds loose text; values are attributes", node.name));
            node.children.push_back(read(child));
        }
        return node;
    }

private:
    const std::string& file_;
    std::vector<ptrdiff_t> lineEnds_;
};

}  // namespace

Node parseXml(std::string_view text, const std::string& file) {
    const Reader reader(text, file);
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) fail("{}:{}: {}", file, reader.lineAt(result.offset), result.description());
    const pugi::xml_node root = document.document_element();
    // pugixml accepts several top-level elements, so this has to be checked here.
    if (const pugi::xml_node extra = root.next_sibling())
        fail("{}:{}: a file has one root element", file, reader.lineAt(extra.offset_debug()));
    return reader.read(root);
}

const std::string* attributeOf(const Node& node, std::string_view name) {
    for (const Node::Attribute& attribute : node.attributes)
        if (attribute.name == name) return &attribute.value;
    return nullptr;
}

void failAt(const Node& node, std::string_view message) {
    fail("{}:{}: {}", node.file, node.line, message);
}

}  // namespace engine
