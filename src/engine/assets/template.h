// A tree of objects and components, written in XML, of which any number of instances can be made. The file is read,
// and its includes are worked in, once. docs/content.md describes the format.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"

namespace engine {

class Scene;

class Template {
public:
    static constexpr bool kKeepLoaded = true;
    static std::string locate(std::string_view address) { return templateAddress(address); }
    static std::shared_ptr<Template> load(const AssetFile& file);
    static std::shared_ptr<Template> parse(std::string_view xml, const std::string& file = "inline");

    explicit Template(const Node& document);
    ~Template();

    // The name of its root object.
    const std::string& name() const;

    // All of its objects exist, with their fields set, before the first hook runs. Without a parent the instance is
    // a root of the active scene. After an error nothing is left behind.
    Handle<GameObject> instantiate(Handle<GameObject> parent = nullptr) const;
    // The same, but no hook runs until the instance's `wake`.
    Handle<GameObject> instantiateDormant(Handle<GameObject> parent = nullptr) const;

private:
    class Plan;
    std::unique_ptr<Plan> plan_;
};

Handle<GameObject> instantiate(std::string_view address, Handle<GameObject> parent = nullptr);

inline constexpr std::string_view kSceneSuffix = ".scene";

// Adds a scene, named after its file, beside those that are loaded. Its objects run no hook until it is activated.
Handle<Scene> loadSceneDormant(std::string_view address);
void activateScene(Scene& scene);
// Both at once.
Handle<Scene> loadScene(std::string_view address);

}  // namespace engine
