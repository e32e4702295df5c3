// The two pop-ups that show what the player has just received.
#pragma once

#include "data/reduce_arg.h"
#include "engine/assets/asset_ref.h"
#include "ui/framework/ui_base.h"

namespace engine {
class Label;
}

namespace game {

// Shows the rewards of a `UIAwardArg`, and grants them if that says so.
class UIAward : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;
    // The rewards may have raised the player's level, so this asks for that pop-up.
    void OnHide() override;

    AssetRef awardObj;  // the icon's template
    Handle<GameObject> awardLayout;
};

// Grants and shows the reward of one player level as it opens. It refuses when none is waiting.
class UIPlayerLvAward : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;
    // Opens again, for the next level.
    void CloseUI() override;
    void show(const ReduceList& awardList);

    Handle<Label> awardLvText;
    Handle<GameObject> awardLayout;
    AssetRef awardObj;  // the icon's template
};

}  // namespace game
