// Keeps a feature's button hidden until the player meets its condition, queues the announcement of that once, and moves
// the button to the place that suits the player's progress. Its object must be active in the template.
#pragma once

#include <string>
#include <vector>

#include "config/row.h"
#include "core/prelude.h"

namespace game {

struct UnLockConfig;
struct unLockArgs;

// A place, and the progress from which the button stands there.
struct funcBtnPosDes {
    std::string conditionStr;  // "LevelOpen", or "Mat" for an amount of the material `id`
    int id = 0;
    int count = 0;
    Handle<GameObject> posTran;

    void fields(auto& f) {
        f("conditionStr", conditionStr);
        f("id", id);
        f("count", count);
        f("posTran", posTran);
    }
};

class unLock : public Component {
public:
    void fields(Fields& f) override;
    void awake() override;
    // By the player's progress as it stands, whether or not this button has heard of it.
    bool conditionIsMet() const;

    int unLockInfoId = -1;      // -1 for a button without a condition
    Handle<GameObject> usePos;  // where the announcement flies to, if not to this object
    std::vector<funcBtnPosDes> tranPos;
    Row<UnLockConfig> info;
    bool hasLock = false;  // true once it is *un*locked

private:
    void onProgress(const unLockArgs& progress);
    void place();
    void announce();
};

}  // namespace game
