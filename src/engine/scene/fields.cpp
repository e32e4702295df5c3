/*
 * Matches the attributes and child elements of one XML node to the fields that a type declares.
 * Each lookup marks what it took in a flag list parallel to the node's own, and finish, called
 * after the last field, throws at the first entry still unmarked. The node is held by reference
 * and must outlive this object.
 */
#include "engine/scene/fields.h"

namespace engine {

Fields::Fields(const Node& node, const Resolver* resolver)
    : node_(node),
      resolver_(resolver),
      takenAttributes_(node.attributes.size()),
      takenChildren_(node.children.size()) {}

const std::string* Fields::attribute(std::string_view name) {
    for (std::size_t i = 0; i < node_.attributes.size(); ++i) {
        if (node_.attributes[i].name != name) continue;
        // Only the first attribute of a name is taken, so a repeated one stays unmarked and finish
        // refuses it.
        takenAttributes_[i] = true;
        return &node_.attributes[i].value;
    }
    return nullptr;
}

std::vector<const Node*> Fields::elements(std::string_view name) {
    std::vector<const Node*> found;
    for (std::size_t i = 0; i < node_.children.size(); ++i) {
        if (node_.children[i].name != name) continue;
        takenChildren_[i] = true;
        found.push_back(&node_.children[i]);
    }
    return found;
}

void Fields::finish() const {
    for (std::size_t i = 0; i < takenAttributes_.size(); ++i) {
        if (!takenAttributes_[i]) failAtField(node_.attributes[i].name, "there is no such field");
    }
    for (std::size_t i = 0; i < takenChildren_.size(); ++i) {
        if (takenChildren_[i]) continue;
        const Node& child = node_.children[i];
        throw Misplaced(
            fmt::format("{}:{}: {}.{}: there is no such field", child.file, child.line, node_.name, child.name));
    }
}

GameObject& Fields::resolve(std::string_view reference) const {
    GameObject* object = resolver_ ? (*resolver_)(reference) : nullptr;
    if (!object) fail("there is no object \"{}\"", reference);
    return *object;
}

std::vector<std::string_view> Fields::commaList(std::string_view text) {
    std::vector<std::string_view> pieces;
    // Going on while `at` equals the size keeps a trailing empty entry: "1,2," has size 4, `at`
    // goes 0, 2, 4, and the pieces are 1, 2 and an empty one. Empty text gives none.
    for (std::size_t at = 0; !text.empty() && at <= text.size();) {
        const std::size_t end = std::min(text.find(',', at), text.size());
        std::string_view piece = text.substr(at, end - at);
        while (piece.starts_with(' ')) piece.remove_prefix(1);
        while (piece.ends_with(' ')) piece.remove_suffix(1);
        pieces.push_back(piece);
        at = end + 1;
    }
    return pieces;
}

void Fields::failAtField(std::string_view name, std::string_view message) const {
    const auto written = std::ranges::find(node_.attributes, name, &Node::Attribute::name);
    // A value written elsewhere is reported at that place, with the node's line as where it was
    // used. A name without an attribute, such as a child element's, gets the node's line alone.
    if (written != node_.attributes.end() && !written->writtenAt.empty()) {
        throw Misplaced(fmt::format("{}: {}.{} (used at {}:{}): {}", written->writtenAt, node_.name, name, node_.file,
                                    node_.line, message));
    }
    throw Misplaced(fmt::format("{}:{}: {}.{}: {}", node_.file, node_.line, node_.name, name, message));
}

}  // namespace engine
