/*
 * Turns parsed XML into trees of live objects. A `Plan` lays the expanded blueprint out once as a
 * list of object steps and a list of component steps, and `build` replays them for each instance:
 * create the objects, add the components, fill the fields. References between objects are worked
 * out as step indices, so one answer serves all instances. The plan also remembers what it built,
 * which lets it fill the fields of copies made by `copyObject`. A scene is built the same way
 * under a temporary holder, whose children then become the scene's roots.
 */
#include "engine/assets/template.h"

#include <map>
#include <unordered_map>

#include "engine/assets/blueprint.h"
#include "engine/assets/object_copy.h"
#include "engine/assets/xml.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Serves both as the parent of the root step and as the answer for a reference that finds nothing,
// so climbing past the root ends in "not found".
constexpr int kNone = -1;

// A template's file as it was parsed, kept because the same few are included everywhere.
struct IncludedFile : Node {
    static constexpr bool kKeepLoaded = true;
    static std::shared_ptr<IncludedFile> load(const AssetFile& file) {
        return std::make_shared<IncludedFile>(IncludedFile{file.xml()});
    }
};

// A number alone is the angle about z.
struct Angles {
    Vec3 degrees{0};
};

// "45" becomes (0, 0, 45), and anything that is not a single number is read as a vector. The
// qualified call is needed because this function hides the one for vectors from plain lookup.
void fromText(std::string_view text, Angles& value) {
    if (const auto z = tryParseFloat(text))
        value.degrees = {0, 0, *z};
    else
        engine::fromText(text, value.degrees);
}

// What the attributes of an <object> say.
struct ObjectSettings {
    bool active = true;
    std::string tag;
    std::optional<int> layer;  // the parent's unless it is given
    Vec3 position{0};
    Angles rotation;
    Vec3 scale{1};

    void fields(Fields& f) {
        f("active", active);
        f("tag", tag);
        // Given by name in the file. It stays empty when absent, as the parent's layer is known
        // only once the object exists.
        if (const auto name = f.get<std::string>("layer")) layer = layerOf(*name);
        f("position", position);
        f("rotation", rotation);
        f("scale", scale);
    }

    void applyTo(GameObject& object) const {
        const GameObject* parent = object.parentPointer();
        object.setActive(active);
        object.setTag(tag);
        // Works down the tree because `build` applies settings to parents first: if an object is
        // on layer 5, a child that names none gets 5 as well. An object with neither a parent nor
        // a layer gets 0.
        object.setLayer(layer.value_or(parent ? parent->layer() : 0));
        object.setLocalPosition(position);
        object.setLocalEulerAngles(rotation.degrees);
        object.setLocalScale(scale);
    }
};

}  // namespace

// The blueprint laid flat, parents before children, with all worked out that is the same for every instance.
class Template::Plan : public FieldSource {
public:
    // The steps and `indices_` hold pointers into `root_`, so it must be in place before `add`
    // runs and must not change or move afterwards.
    Plan(Blueprint blueprint, bool isScene) : root_(std::move(blueprint)), isScene_(isScene) { add(root_, kNone); }

    const std::string& name() const { return root_.name; }

    void build(GameObject& root) const {
        std::vector<GameObject*> objects;
        objects.reserve(objects_.size());
        for (const ObjectStep& step : objects_) {
            // The first step stands for the root that the caller made; its parent index is -1, so
            // it is not woken below and stays dormant for the caller. For the rest the parent is
            // already in `objects`, since parents come first.
            GameObject& object =
                objects.empty() ? root : *GameObject::createDormant(step.source->name, objects[step.parent]);
            // The objects of a scene become roots, and so must hold their own hooks back.
            if (step.parent > 0 || (step.parent == 0 && !isScene_)) object.wake();
            step.settings.applyTo(object);
            objects.push_back(&object);
        }

        std::vector<Handle<Component>> components;
        components.reserve(components_.size());
        // A pass of its own, so that all components exist before any field is filled and may refer
        // to them.
        for (const ComponentStep& step : components_) components.push_back(step.add(*objects[step.object]));

        for (size_t i = 0; i < components.size(); ++i) {
            fill(*components[i], components_[i], [&](int index) { return objects[index]; });
        }
        // Reached only when every field was filled, so an instance that failed is not remembered.
        remember({{objects.begin(), objects.end()}, std::move(components)});
    }

    bool fillCopy(const Component& original, Component& copy, const Counterpart& counterpart) const override {
        for (const Instance& instance : instances_) {
            // The position of the original in its instance is also the position of its step: the
            // third component was made and filled by `components_[2]`. Returning false makes the
            // copier ask the next source.
            const auto found = std::ranges::find(instance.components, &original, &Handle<Component>::get);
            if (found == instance.components.end()) continue;
            fill(copy, components_[found - instance.components.begin()],
                 [&](int index) { return counterpart(instance.objects[index].get()); });
            return true;
        }
        return false;
    }

private:
    // What one `build` made, in the order of the steps.
    struct Instance {
        std::vector<Handle<GameObject>> objects;
        std::vector<Handle<Component>> components;
    };

    // The source points into `root_`, and the parent is an index into `objects_`.
    struct ObjectStep {
        const Blueprint* source;
        int parent;
        ObjectSettings settings;
        // Answers of `resolve` for this object, misses included. They can be kept because the tree
        // of the blueprint does not change, and are mutable because they are filled in while
        // building.
        mutable std::map<std::string, int, std::less<>> references;
    };

    struct ComponentStep {
        int object;
        const Node* node;
        ComponentRegistry::Factory add;
    };

    // Shared by `build` and `fillCopy`, which differ only in the object they give for a step
    // index: the new one, or the counterpart of the old one.
    void fill(Component& component, const ComponentStep& step, const auto& objectAt) const {
        const Fields::Resolver resolver = [&](std::string_view reference) {
            const int found = resolve(step.object, reference);
            return found == kNone ? nullptr : objectAt(found);
        };
        Fields f(*step.node, &resolver);
        if (const auto enabled = f.get<bool>("enabled")) component.setEnabled(*enabled);
        component.fields(f);
        f.finish();
    }

    // The dead are swept out only when the list would have to grow.
    void remember(Instance instance) const {
        if (instances_.size() == instances_.capacity()) {
            std::erase_if(instances_, [](const Instance& old) {
                // An instance counts as dead once all its objects are gone; a single survivor
                // keeps the whole entry, so that indices still fit.
                return std::ranges::none_of(old.objects, &Handle<GameObject>::get);
            });
            // Leaves at least as much free room as there are live entries, so sweeps stay rare. A
            // full list of 8 with all alive grows to 16; with 3 alive it keeps its room for 8.
            instances_.reserve(2 * instances_.size());
        }
        instances_.push_back(std::move(instance));
    }

    void add(const Blueprint& source, int parent) {
        const int index = static_cast<int>(objects_.size());
        indices_[&source] = index;
        // The reference to the new step is used up before the recursion below, which may move the
        // whole list.
        readFields(source.self, objects_.emplace_back(ObjectStep{&source, parent}).settings);
        for (const Node& node : source.components) {
            const auto factory = global<ComponentRegistry>().find(node.name);
            // Looked up while the template loads, so an unknown name is reported at its place in
            // the file and not at the first instance.
            if (!factory) failAt(node, fmt::format("there is no component {}", node.name));
            components_.push_back({index, &node, factory});
        }
        // Depth first: a root with children A and B, where A has a child C, gives root 0, A 1, C
        // 2, B 3.
        for (const Blueprint& child : source.children) add(child, index);
    }

    int resolve(int from, std::string_view reference) const {
        auto& known = objects_[from].references;
        auto found = known.find(reference);
        if (found == known.end()) found = known.emplace(reference, search(from, reference)).first;
        return found->second;
    }

    // Nearest first, so that a name in an included template means its own child, however often it is included.
    int search(int from, std::string_view reference) const {
        // The test for `kNone` must precede all use of `from` as an index, since the steps upward
        // below may pass the root.
        if (reference == "." || from == kNone) return from;
        if (reference == "..") return objects_[from].parent;
        // "../door" from an object whose parent is step 0 becomes a search for "door" from step 0.
        if (reference.starts_with("../")) return search(objects_[from].parent, reference.substr(3));
        const Blueprint& here = *objects_[from].source;
        // Looks below this object, then at the object itself, then does the same one level up,
        // until the root has been tried.
        if (const Blueprint* found = findBelow(here, reference)) return indices_.at(found);
        return here.name == reference ? from : search(objects_[from].parent, reference);
    }

    const Blueprint root_;
    const bool isScene_;
    std::vector<ObjectStep> objects_;
    std::vector<ComponentStep> components_;
    std::unordered_map<const Blueprint*, int> indices_;
    // Mutable because `build` is const: making an instance does not change the plan otherwise.
    mutable std::vector<Instance> instances_;
};

std::shared_ptr<Template> Template::load(const AssetFile& file) {
    return parse(file.bytes, file.path);
}

std::shared_ptr<Template> Template::parse(std::string_view xml, const std::string& file) {
    return std::make_shared<Template>(parseXml(xml, file));
}

Template::Template(const Node& document) {
    if (document.name != "object" && document.name != "scene") failAt(document, "expected <object> or <scene>");
    const auto readInclude = [](const std::string& address) { return assets().tryLoad<IncludedFile>(address); };
    plan_ = std::make_unique<Plan>(expandBlueprint(document, readInclude), document.name == "scene");
}

// Defined here, where `Plan` is complete, as the `unique_ptr` needs that to delete it.
Template::~Template() = default;

const std::string& Template::name() const {
    return plan_->name();
}

Handle<GameObject> Template::instantiate(Handle<GameObject> parent) const {
    const Handle<GameObject> instance = instantiateDormant(std::move(parent));
    instance->wake();
    return instance;
}

Handle<GameObject> Template::instantiateDormant(Handle<GameObject> parent) const {
    const Handle<GameObject> instance = GameObject::createDormant(name(), std::move(parent));
    try {
        plan_->build(*instance);
    } catch (...) {
        // Takes the half-built tree with it, so the caller sees the error and no remains.
        instance->destroyNow();
        throw;
    }
    return instance;
}

Handle<GameObject> instantiate(std::string_view address, Handle<GameObject> parent) {
    return assets().load<Template>(address)->instantiate(std::move(parent));
}

Handle<Scene> loadSceneDormant(std::string_view address) {
    // The root object of the file only carries the others. It is built before the scene is added,
    // so a file that fails to load leaves no empty scene behind.
    const Handle<GameObject> holder = assets().load<Template>(address)->instantiateDormant();
    const Handle<Scene> scene = world().addScene(std::filesystem::path(address).stem().string());
    for (const Handle<GameObject>& root : holder->children()) {
        world().moveToScene(*root, *scene);
    }
    // Must wait until the roots have moved out, or they would be destroyed with it.
    holder->destroyNow();
    return scene;
}

void activateScene(Scene& scene) {
    // `build` left the roots of a scene dormant, and this lets their hooks run.
    GameObject::wake(scene.roots());
}

Handle<Scene> loadScene(std::string_view address) {
    const Handle<Scene> scene = loadSceneDormant(address);
    activateScene(*scene);
    return scene;
}

}  // namespace engine
