// A behaviour tree as it is written in a ".tree" file: its variables, then one root task. docs/skills.md describes the
// format.
//
//   <tree>
//     <variables> <SharedFloat name="pause" value="2"/> </variables>
//     <Repeater> <Sequence> <WaitTimeScale waitTime="$pause"/> <PlaySound SoundName="..."/> </Sequence> </Repeater>
//   </tree>
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/behavior/tree_task.h"

namespace engine {

// One object's own copy of a tree.
struct TreeInstance {
    Variables variables;
    std::unique_ptr<TreeTask> root;
    std::vector<TreeTask*> tasks;  // in the order of the file
};

class TreeAsset {
public:
    static constexpr bool kKeepLoaded = true;
    static std::shared_ptr<TreeAsset> load(const AssetFile& file);
    static std::shared_ptr<TreeAsset> parse(std::string_view xml, const std::string& file = "inline");

    // An unknown task, field or variable is an error with file and line, here and not at the first run.
    explicit TreeAsset(Node document);

    std::unique_ptr<TreeInstance> instantiate() const;

private:
    static std::unique_ptr<TreeTask> build(const Node& node, TreeInstance& instance);

    Node document_;
};

}  // namespace engine
