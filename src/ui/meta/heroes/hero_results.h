// The two screens that celebrate a hero: after an upgrade, and after it was unlocked. Each takes the hero's id.
#pragma once

#include <vector>

#include "ui/framework/ui_base.h"

namespace engine {
class Label;
}

namespace game {

class SkillItem;
class UIHeroObj;
class desAttObj;
struct HeroLevelConfig;

// The card, the new attack values, and the skill that the new level opens.
class UIHeroLevelUp : public UIBase {
public:
    bool OnShow(const ShowArg& obj) override;
    void SetAttribute(int heroId, int currentLevel, int heroMaxLevel, const HeroLevelConfig& row);
    void fields(Fields& f) override;

private:
    Handle<UIHeroObj> heroObj;
    std::vector<Handle<desAttObj>> normalAtt;
    Handle<SkillItem> skillObj;
};

// A new hero, "merged" from its cards.
class UIMerge : public UIBase {
public:
    bool OnShow(const ShowArg& obj) override;
    void fields(Fields& f) override;

private:
    Handle<UIHeroObj> heroObj;
    Handle<Label> heroDesText;
};

}  // namespace game
