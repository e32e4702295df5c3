// The details ("description") of one hero: its card, story, attack values and skills, and the button that buys its
// next level. It takes the hero's id, or a card.
#pragma once

#include <string>
#include <vector>

#include "config/row.h"
#include "data/reduce_arg.h"
#include "engine/assets/asset_ref.h"
#include "ui/framework/ui_base.h"

namespace engine {
class Label;
}

namespace game {

class SkillItemDetail;
class UIGrayScaleImage;
class UIHeroObj;
class desAttObj;
struct HeroConfig;
struct HeroLevelConfig;
struct SkillValueConfig;

inline constexpr const char* kHeroDetailsScreen = "UI/UIHeroDes/UIHeroDes.prefab";

class UIHeroDes : public UIBase {
public:
    bool OnShow(const ShowArg& obj) override;
    void show(const ShowArg& obj);
    void SetAttribute(int heroId, int currentLevel, int heroMaxLevel, const HeroLevelConfig& row);
    void OpenSkillItemDetail(Handle<GameObject> anchor, Row<SkillValueConfig> config, const std::string& text);
    void CloseSkillItemDetail();
    void clearSkill();

    void fields(Fields& f) override;
    void onDisable() override;

private:
    void showPrice();
    void showSource(const HeroConfig& hero);
    void showSkills(const HeroConfig& hero);
    void upgrade();
    void unsubscribe();

    Handle<UIHeroObj> heroObj;
    Handle<Label> heroDesText;
    std::vector<Handle<desAttObj>> normalAtt;
    Handle<GameObject> skillLayout;
    Handle<Label> upGoldText;
    Handle<UIGrayScaleImage> upBtnImg;
    Handle<Button> upBtn;
    Handle<Label> UnlockConditionText;  // in place of the button
    AssetRef skillItem;
    Handle<SkillItemDetail> skillItemDetail;

    int heroId_ = -1;
    int level_ = 0;
    ReduceList nextPrice_;
};

}  // namespace game
