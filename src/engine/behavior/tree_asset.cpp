/*
 * Turns the XML of a tree into variables and linked task objects. Loading and parsing both end in
 * the constructor, which keeps the document; instantiate then walks that document anew for each
 * copy, so copies share no tasks or variables. Each task's fields are parsed against the variables
 * declared so far, so a variables element has to stand before the root task that names them.
 */
#include "engine/behavior/tree_asset.h"

#include "engine/assets/xml.h"
#include "engine/behavior/tree_registry.h"

namespace engine {
namespace {

constexpr std::string_view kVariablesElement = "variables";

// Lets `Fields` read a task's field like any other value, and name the place when that fails.
struct FieldText {
    TaskField& field;
    const Variables& variables;
};

void fromText(std::string_view text, FieldText& target) {
    target.field.parse(text, target.variables);
}

// Hands back what the step returns. An Error from code that doesn't know the file, such as a
// registry lookup, is raised again by failAt with the node; other exceptions pass through
// unchanged.
template <class Step>
auto placedAt(const Node& node, Step step) {
    try {
        return step();
    } catch (const Error& error) {
        failAt(node, error.what());
    }
}

void declareVariable(const Node& node, Variables& variables) {
    Fields f(node);
    const auto name = f.get<std::string>("name");
    const auto value = f.get<std::string>("value");
    f.finish();
    placedAt(node, [&] {
        if (!name) fail("a variable needs a name");
        const auto variable = global<TreeRegistry>().makeVariable(node.name);
        // Without a value, a variable made by registerVariableType keeps T(). A type that can't be
        // read from text has to be declared this way, since its parse fails.
        if (value) variable->parse(*value);
        variables.declare(*name, variable);
    });
}

void readTaskFields(const Node& node, TreeTask& task, const Variables& variables) {
    // The child elements are tasks, not fields.
    const Node head{node.name, node.attributes, {}, node.file, node.line};
    Fields f(head);
    for (TaskField* field : task.fields()) {
        FieldText target{*field, variables};
        f(field->name(), target);
    }
    f.finish();
}

}  // namespace

std::shared_ptr<TreeAsset> TreeAsset::load(const AssetFile& file) {
    return std::make_shared<TreeAsset>(file.xml());
}

std::shared_ptr<TreeAsset> TreeAsset::parse(std::string_view xml, const std::string& file) {
    return std::make_shared<TreeAsset>(parseXml(xml, file));
}

TreeAsset::TreeAsset(Node document) : document_(std::move(document)) {
    if (document_.name != "tree" || !document_.attributes.empty()) failAt(document_, "expected a plain <tree>");
    // A trial build whose result is dropped: it makes a bad document throw here. It reads
    // document_, so that must be set first.
    instantiate();
}

std::unique_ptr<TreeInstance> TreeAsset::instantiate() const {
    auto instance = std::make_unique<TreeInstance>();
    for (const Node& node : document_.children) {
        if (node.name == kVariablesElement) {
            for (const Node& declaration : node.children) declareVariable(declaration, instance->variables);
            continue;
        }
        if (instance->root) failAt(node, "a tree has only one root task");
        instance->root = build(node, *instance);
    }
    if (!instance->root) failAt(document_, "a tree needs a root task");
    return instance;
}

std::unique_ptr<TreeTask> TreeAsset::build(const Node& node, TreeInstance& instance) {
    auto task = placedAt(node, [&] { return global<TreeRegistry>().makeTask(node.name); });
    task->place_ = fmt::format("{}:{}: {}", node.file, node.line, node.name);
    readTaskFields(node, *task, instance.variables);
    // Added before its children, which gives the order of the file: a Repeater around a Sequence
    // of two tasks is listed as Repeater, Sequence, first, second. These pointers don't own; the
    // root and the children_ lists do.
    instance.tasks.push_back(task.get());

    // Both ends are allowed counts. A task that keeps the default of {0, 0} is a leaf, and a
    // single child is already an error.
    const auto [fewest, most] = task->childRange();
    const auto count = std::ssize(node.children);
    if (count < fewest || count > most) failAt(node, fmt::format("{} can't have {} children", node.name, count));
    for (const Node& child : node.children) task->children_.push_back(build(child, instance));
    return task;
}

}  // namespace engine
