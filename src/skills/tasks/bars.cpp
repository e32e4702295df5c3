// Tasks that put bars over a hero and fill them.

#include "battle/skill_parts/skill_status_bar.h"
#include "engine/assets/template.h"
#include "skills/tasks/task_bases.h"
#include "skills/units/progress_bars.h"

namespace game::behaviors {
namespace {

// Finds the bar on or below the tree's object, or else makes one below the hero.
template <class Bar>
class AddBar : public HeroAction {
    Setting<std::shared_ptr<Template>> Prefab{this, "Prefab"};
    SharedVector3 Position{this, "Position"};
    // Named after the bar's type, so each kind of bar has its own name for the output field.
    SharedField<Handle<Bar>> output_{this, typeName<Bar>()};

    virtual void setUp(Bar& bar) = 0;
    TaskStatus tick() final {
        // Looking first lets a repeated run take the bar that is there. A found bar is still moved
        // and set up anew, just like a fresh one.
        Handle<Bar> bar = gameObject().template getInChildren<Bar>();
        if (!bar && _hero && *Prefab) bar = (*Prefab)->instantiate(_hero->gameObject())->template get<Bar>();
        // Also reached when the prefab carries no `Bar`, not only when the hero or the prefab is
        // missing.
        if (!bar) return Failure;
        bar->gameObject().setLocalPosition(*Position);
        setUp(*bar);
        output_ = bar;
        return Success;
    }
};

class AddProgressBar final : public AddBar<ProgressBar> {
    // Not read: a new bar runs from 0 to 1.
    SharedFloat MinValue{this, "MinValue"};
    SharedFloat MaxValue{this, "MaxValue", 1};

    void setUp(ProgressBar& bar) override {
        // Applies to a found bar as well, and so undoes a range that `SetProgressBarValue` gave
        // it.
        bar.MinValue = 0;
        bar.MaxValue = 1;
    }
};

class SetProgressBarValue final : public HeroAction {
    SharedProgressBar ProgressBar{this, "ProgressBar"};
    SharedFloat Value{this, "Value"};
    // 0 leaves that end of the bar's range as it is.
    SharedFloat MinValue{this, "MinValue"};
    SharedFloat MaxValue{this, "MaxValue", 1};

    TaskStatus tick() override {
        if (!*ProgressBar) return Failure;
        // Both ends go in before the value, so `SetValue` runs with the new range in place. A
        // `MaxValue` left at its default writes 1. An end can't be brought back to 0 from here;
        // for the lower one, `AddProgressBar` does it.
        if (*MinValue != 0) ProgressBar->MinValue = *MinValue;
        if (*MaxValue != 0) ProgressBar->MaxValue = *MaxValue;
        ProgressBar->SetValue(*Value);
        return Success;
    }
};

// The base is a parameter so that the adding and the setting task share the same fields and the
// same rule for them.
template <class Base>
class WithIconCounts : public Base {
protected:
    void setCounts(SkillStatusBar& bar) const {
        bar.setCurrentShowCount(*ShowCount);
        // Just one of the two counts is handed on; the other field is then ignored.
        if (*IsUseDisableCount) return bar.setCurrentDisableCount(*DisableCount);
        bar.setCurrentEnableCount(*EnableCount);
    }

private:
    SharedInt ShowCount{this, "ShowCount"};
    SharedInt EnableCount{this, "EnableCount"};
    SharedInt DisableCount{this, "DisableCount"};
    Setting<bool> IsUseDisableCount{this, "IsUseDisableCount"};
};

class AddSkillStatusBar final : public WithIconCounts<AddBar<SkillStatusBar>> {
    void setUp(SkillStatusBar& bar) override { setCounts(bar); }
};

class SetSkillStatusBarValue final : public WithIconCounts<HeroAction> {
    SharedSkillStatusBar SkillStatusBar{this, "SkillStatusBar"};

    TaskStatus tick() override {
        // The bar must have been put into the field beforehand, for instance by
        // `AddSkillStatusBar`.
        if (!*SkillStatusBar) return Failure;
        setCounts(**SkillStatusBar);
        return Success;
    }
};

}  // namespace

void registerBars() {
    registerTasks<AddProgressBar, SetProgressBarValue, AddSkillStatusBar, SetSkillStatusBarValue>();
}

}  // namespace game::behaviors
