/*
 * Expands parsed XML into a plain tree of objects. Each object first takes its base from an
 * included file or a private definition, which consumes the attributes that are parameters there;
 * what remains of its attributes and its child elements is then laid over that base in document
 * order. Child objects go through the same steps recursively, with a scope that carries the
 * parameters, the document for private definitions and the include depth. Nodes keep file and line
 * throughout, so that errors point at the text that caused them.
 */
#include "engine/assets/blueprint.h"

#include "engine/assets/asset_ref.h"
#include "engine/assets/xml.h"
#include "engine/base/parse.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace engine {
namespace {

constexpr int kMaxIncludeDepth = 32;
constexpr int kMaxRepeat = 10000;

// Nearly every object of a screen has a rectangle, so its fields are written on the object itself.
constexpr std::string_view kRectType = "RectTransform";
constexpr std::string_view kRectAttributes[] = {"anchor", "pivot", "pos", "size", "margins"};

// A parameter's value, and where it was given when an including file gave it ("file:line"; empty for a default).
struct Parameter {
    std::string value;
    std::string givenAt;
};
using Parameters = std::map<std::string, Parameter, std::less<>>;

// Where an element stands: its file, for private definitions, and the parameters in force.
struct Scope {
    // Not owned: the document has to outlive each scope that points to it.
    const Node* document;
    Parameters parameters;
    int depth = 0;
};

bool isNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Takes the "name" or "{name}" that follows a dollar sign off the front of `rest`.
std::string_view takeParameterName(std::string_view& rest) {
    // On "{hero}_x" the name is "hero" and "_x" remains; on "hero-x" it is "hero" and "-x"
    // remains. When no valid name follows, the result is empty and `rest` is untouched.
    const bool braced = rest.starts_with('{');
    const size_t begin = braced ? 1 : 0;
    if (begin >= rest.size() || !isNameStart(rest[begin])) return {};
    size_t end = begin;
    while (end < rest.size() && (isNameStart(rest[end]) || std::isdigit(static_cast<unsigned char>(rest[end])) != 0))
        ++end;
    if (braced && (end == rest.size() || rest[end] != '}')) return {};
    const std::string_view name = rest.substr(begin, end - begin);
    rest.remove_prefix(end + begin);
    return name;
}

std::string where(const Node& node) {
    return fmt::format("{}:{}", node.file, node.line);
}

// The text with its parameters filled in. `givenAt` learns where a parameter it used was given, if elsewhere.
std::string substitute(std::string_view text, const Node& element, const Scope& scope, std::string* givenAt = nullptr) {
    std::string result;
    for (size_t dollar = 0; (dollar = text.find('$')) != std::string_view::npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        const std::string_view name = takeParameterName(text);
        // A dollar sign without a name stands for itself, and a doubled one gives a single sign:
        // "$5" stays "$5", "$$i" becomes "$i".
        if (name.empty()) {
            result += '$';
            text.remove_prefix(text.starts_with('$') ? 1 : 0);
            continue;
        }
        const auto found = scope.parameters.find(name);
        if (found == scope.parameters.end()) failAt(element, fmt::format("unknown parameter ${}", name));
        // The value goes straight to the result and is not searched for parameters again.
        result += found->second.value;
        if (givenAt && !found->second.givenAt.empty()) *givenAt = found->second.givenAt;
    }
    return result.append(text);
}

// The element without its children, its parameters filled in. An attribute that consists of empty
// parameters is left out, which makes parameters optional.
Node filledHead(const Node& element, const Scope& scope) {
    Node head;
    head.name = element.name;
    head.file = element.file;
    head.line = element.line;
    for (const Node::Attribute& attribute : element.attributes) {
        std::string givenAt = attribute.writtenAt;
        std::string value = substitute(attribute.value, element, scope, &givenAt);
        // With an empty parameter `icon`, an attribute written "$icon" is dropped, while one
        // written "" stays and can blank out an included value.
        if (!value.empty() || attribute.value.empty())
            head.attributes.push_back({attribute.name, std::move(value), std::move(givenAt)});
    }
    return head;
}

Node filled(const Node& element, const Scope& scope) {
    Node node = filledHead(element, scope);
    for (const Node& child : element.children) node.children.push_back(filled(child, scope));
    return node;
}

// Moves an attribute out of the node, so that callers can treat whatever is left as ordinary
// fields or as errors.
std::optional<std::string> take(Node& node, std::string_view wanted) {
    for (auto it = node.attributes.begin(); it != node.attributes.end(); ++it) {
        if (it->name != wanted) continue;
        std::string taken = std::move(it->value);
        node.attributes.erase(it);
        return taken;
    }
    return std::nullopt;
}

std::optional<int> takeCount(Node& node, std::string_view name, size_t most) {
    const auto text = take(node, name);
    if (!text) return std::nullopt;
    const auto count = tryParseInt(*text);
    // The sign is checked before the cast, which would turn a negative count into a huge one.
    if (!count || *count < 0 || static_cast<size_t>(*count) > most)
        failAt(node, fmt::format("{}=\"{}\" is not a number from 0 to {}", name, *text, most));
    return count;
}

// A fault in a merged node is reported at the override, since the included file is the tried one; a field
// that the override leaves as it was remembers where it was written.
void set(Node& node, const Node::Attribute& attribute, const Node& origin) {
    // Removing the old value first keeps attribute names unique within the node.
    take(node, attribute.name);
    // This has to happen before the node takes over the override's position, or the old place
    // would be lost for the fields that stay.
    if (node.file != origin.file || node.line != origin.line) {
        for (Node::Attribute& kept : node.attributes)
            if (kept.writtenAt.empty()) kept.writtenAt = where(node);
    }
    node.attributes.push_back(attribute);
    node.file = origin.file;
    node.line = origin.line;
}

void set(Node& node, const std::string& name, const Node::Attribute& attribute, const Node& origin) {
    set(node, {name, attribute.value, attribute.writtenAt}, origin);
}

// Attributes are replaced one by one, but children by name as a group: two old "item" children
// give way to a single overriding "item", and children of other names stay. The old ones all go
// before the new ones are added, so several new children of one name survive together.
void merge(Node& component, const Node& overrides) {
    for (const Node::Attribute& attribute : overrides.attributes) set(component, attribute, overrides);
    for (const Node& child : overrides.children)
        std::erase_if(component.children, [&](const Node& old) { return old.name == child.name; });
    component.children.insert(component.children.end(), overrides.children.begin(), overrides.children.end());
}

// The object's nth component of a type, which is added if it has fewer.
Node& component(Blueprint& object, std::string_view type, int nth, const Node& origin) {
    // `nth` counts down only on components of the wanted type. With one Image present, 0 finds it
    // and 1 adds a second. The reference holds only until the object's component list changes.
    for (Node& candidate : object.components)
        if (candidate.name == type && nth-- == 0) return candidate;
    // The rectangle goes first, since the other components build on it.
    Node& added = *object.components.emplace(type == kRectType ? object.components.begin() : object.components.end());
    added.name = type;
    added.file = origin.file;
    added.line = origin.line;
    return added;
}

// A component that `extends` an included one takes its place and keeps its fields.
void applyComponent(Blueprint& object, Node overrides, int nth) {
    // `extends` is taken out so that it is not merged as a field. An override whose base type is
    // absent fails instead of starting from an empty component.
    if (const auto base = take(overrides, "extends")) {
        const auto included = std::ranges::find(object.components, *base, &Node::name);
        if (included == object.components.end()) failAt(overrides, fmt::format("\"{}\" has no {}", object.name, *base));
        included->name = overrides.name;
    }
    merge(component(object, overrides.name, nth, overrides), overrides);
}

// Searches depth first in document order, so definitions nested in other elements are found too,
// and the first of a name wins.
const Node* findDefinition(const Node& within, std::string_view name) {
    for (const Node& child : within.children) {
        const std::string* childName = attributeOf(child, "name");
        if (child.name == "define" && childName && *childName == name) return &child;
        if (const Node* found = findDefinition(child, name)) return found;
    }
    return nullptr;
}

Blueprint& target(Blueprint& object, const std::string& path, const Node& origin) {
    const Blueprint* found = findBelow(object, path);
    if (!found) failAt(origin, fmt::format("\"{}\" has no child \"{}\"", object.name, path));
    return const_cast<Blueprint&>(*found);
}

// Compares addresses, not names, so a sibling of the same name is not hit by mistake. It returns
// straight after erasing, since the iterator is no longer valid.
bool erase(Blueprint& from, const Blueprint* doomed) {
    for (auto it = from.children.begin(); it != from.children.end(); ++it) {
        if (&*it == doomed) {
            from.children.erase(it);
            return true;
        }
        if (erase(*it, doomed)) return true;
    }
    return false;
}

// A path alone removes that child, a component alone strips this object, and both together strip
// the child. Attributes left over after taking these two are an error.
void remove(Blueprint& object, Node head) {
    const auto path = take(head, "path");
    const auto type = take(head, "component");
    if ((!path && !type) || !head.attributes.empty()) failAt(head, "<remove> takes a path, a component or both");
    Blueprint& subject = path ? target(object, *path, head) : object;
    if (!type)
        erase(object, &subject);
    else if (std::erase_if(subject.components, [&](const Node& c) { return c.name == *type; }) == 0)
        failAt(head, fmt::format("\"{}\" has no {}", subject.name, *type));
}

// The methods recurse into one another: an object may include a root, whose children are objects
// again. The state of the expansion travels in the scope arguments, and the class itself holds
// just the reader.
class Expander {
public:
    explicit Expander(const IncludeReader& readInclude) : readInclude_(readInclude) {}

    // Expands a file's root or a definition. The attributes of `arguments` that name its
    // parameters are taken out of it.
    Blueprint expandRoot(const Node& root, Scope scope, Node& arguments) const {
        for (const Node& child : root.children) {
            if (child.name != "params") continue;
            // Parameters are settled in the order written, so a default may use an earlier one:
            // with a="2" b="$a", b is "2" unless the includer gives it. The scope is a copy, so
            // the includer's own parameters do not change.
            for (const Node::Attribute& parameter : child.attributes) {
                const auto given = take(arguments, parameter.name);
                scope.parameters[parameter.name] = given ? Parameter{*given, where(arguments)}
                                                         : Parameter{substitute(parameter.value, child, scope), {}};
            }
        }
        return expandObject(root, filledHead(root, scope), scope);
    }

private:
    Blueprint expandObject(const Node& element, Node head, const Scope& scope) const {
        Blueprint object;
        object.self.name = "object";
        object.self.file = element.file;
        object.self.line = element.line;
        // The include replaces the whole object, so it must come before anything is laid over it.
        // It also takes its arguments out of `head`; otherwise they would be applied as fields
        // below.
        if (const auto from = take(head, "from")) object = include(*from, head, scope);
        apply(object, element, std::move(head), scope);
        return object;
    }

    Blueprint include(const std::string& from, Node& head, const Scope& scope) const {
        // A template that includes itself would recurse without end; the depth limit turns that
        // into an error at the element.
        if (scope.depth >= kMaxIncludeDepth) failAt(head, fmt::format("\"{}\" includes itself", from));
        if (from.starts_with('#')) {
            const Node* definition = findDefinition(*scope.document, from.substr(1));
            if (!definition) failAt(head, fmt::format("this file defines no \"{}\"", from));
            // A private definition sees the parameters in force where it is used, whereas a
            // separate file, below, starts with none and knows only its own.
            return expandRoot(*definition, {scope.document, scope.parameters, scope.depth + 1}, head);
        }
        // The local pointer keeps the parsed file alive while the scope refers to it.
        const auto document = readInclude_(templateAddress(from));
        if (!document || document->name != "object") failAt(head, fmt::format("there is no template \"{}\"", from));
        return expandRoot(*document, {document.get(), {}, scope.depth + 1}, head);
    }

    // Lays what an <object> or <at> says over an object.
    void apply(Blueprint& object, const Node& element, Node head, const Scope& scope) const {
        if (const auto name = take(head, "name")) object.name = *name;
        for (const Node::Attribute& attribute : head.attributes) {
            const std::string& name = attribute.name;
            // "pos" goes to the rectangle, "Image.color" sets `color` on the first Image, and a
            // name without a dot becomes an attribute of the object itself.
            const size_t dot = name.find('.');
            if (std::ranges::count(kRectAttributes, name) > 0)
                set(component(object, kRectType, 0, head), attribute, head);
            else if (dot == std::string::npos)
                set(object.self, attribute, head);
            else
                set(component(object, name.substr(0, dot), 0, head), name.substr(dot + 1), attribute, head);
        }
        // Counts the elements of each type, so the second <Image> here overrides the object's
        // second Image, or adds it. Children apply in order: an <at> or <remove> finds only what
        // the include and the elements before it have made.
        std::map<std::string, int> seen;
        for (const Node& child : element.children) {
            if (child.name == "object")
                addChildren(object, child, scope);
            else if (child.name == "at")
                applyAt(object, child, scope);
            else if (child.name == "remove")
                remove(object, filledHead(child, scope));
            else if (child.name != "params" && child.name != "define")
                applyComponent(object, filled(child, scope), seen[child.name]++);
        }
    }

    void applyAt(Blueprint& object, const Node& element, const Scope& scope) const {
        Node head = filledHead(element, scope);
        const auto path = take(head, "path");
        if (!path) failAt(element, "<at> needs a path");
        // The reference stays valid during the call below, which changes what is inside the
        // subject and not the list that holds it.
        Blueprint& subject = target(object, *path, element);
        apply(subject, element, std::move(head), scope);
    }

    void addChildren(Blueprint& parent, const Node& element, const Scope& scope) const {
        if (!attributeOf(element, "repeat")) {
            addChild(parent, element, scope);
            return;
        }
        Scope each = scope;
        // `i` has to exist before the head is filled, since any attribute may use it; the count
        // itself is thus read with `i` as 0.
        each.parameters["i"] = {"0", {}};
        Node head = filledHead(element, each);
        // repeat="3" makes objects with `i` 0, 1 and 2, and "0" makes none. A count that comes
        // from an empty parameter is dropped with its attribute and gives one object.
        const int count = takeCount(head, "repeat", kMaxRepeat).value_or(1);
        for (int i = 0; i < count; ++i) {
            each.parameters["i"] = {std::to_string(i), {}};
            addChild(parent, element, each);
        }
    }

    void addChild(Blueprint& parent, const Node& element, const Scope& scope) const {
        Node head = filledHead(element, scope);
        // Taken out so that it does not end up among the object's own attributes.
        take(head, "repeat");
        // The index may equal the number of children so far, which appends. A fixed index on a
        // repeated element puts each copy before the previous one, so index="0" leaves the last
        // copy first.
        const auto index = takeCount(head, "index", parent.children.size());
        parent.children.insert(index ? parent.children.begin() + *index : parent.children.end(),
                               expandObject(element, std::move(head), scope));
    }

    // A reference, so the reader has to outlive the expander.
    const IncludeReader& readInclude_;
};

const Blueprint* shallowest(const Blueprint& from, std::string_view name) {
    // Breadth first: nearer levels are searched before deeper ones, and document order decides
    // within a level. `from` itself does not count.
    std::vector<const Blueprint*> queue{&from};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const Blueprint& child : queue[i]->children) {
            if (child.name == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

}  // namespace

Blueprint expandBlueprint(const Node& document, const IncludeReader& readInclude) {
    // The outermost document gets no arguments, so its parameters take their defaults.
    Node noArguments;
    return Expander(readInclude).expandRoot(document, {&document, {}}, noArguments);
}

const Blueprint* findBelow(const Blueprint& from, std::string_view path) {
    const size_t slash = path.find('/');
    // For "Panel/Title" this finds the shallowest Panel and then searches below it alone. If that
    // Panel has no Title the result is null, even when another Panel has one.
    const Blueprint* found = shallowest(from, path.substr(0, slash));
    if (!found || slash == std::string_view::npos) return found;
    return findBelow(*found, path.substr(slash + 1));
}

}  // namespace engine
