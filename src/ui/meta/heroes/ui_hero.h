// The roster page of the home: the lineup of four, below it the heroes that the player owns or may unlock, and below
// those the ones still locked. Its tab's badge counts the heroes that can be unlocked or upgraded now.
//
// Putting a hero into a full lineup takes two taps: "use" on its card, then the member that makes way.
#pragma once

#include <vector>

#include "config/row.h"
#include "engine/assets/asset_ref.h"
#include "ui/framework/ui_base.h"
#include "ui/meta/heroes/ui_hero_obj.h"

namespace engine {
class Label;
class ScrollRect;
}  // namespace engine

namespace game {

class UIHero : public UIBase {
public:
    // -- The lists (ui_hero.cpp)
    bool OnShow(const ShowArg& obj) override;
    void movePageInit() override;
    void movePageEnd() override;
    // Rebuilds the whole page, a card at a time. It overtakes a rebuild that is still waiting for cards.
    void show();
    Task<Handle<UIHeroObj>> CreateHeroItem(Handle<GameObject> container, Row<HeroConfig> config,
                                           heroObjUseBtn heroObjEnum);
    void setunLockTitle();
    void setLockedTitle();
    void unLockCallBack(Handle<UIHeroObj> card);
    void ForceRebuildLayoutImmediate();
    Task<> FreshScrollRectContentLayout();

    // -- The cards' buttons (ui_hero_actions.cpp)
    void selectUIHeroObj(Handle<UIHeroObj> heroItem, UIHeroObjActionEnum type);

    void fields(Fields& f) override;
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    static constexpr heroObjUseBtn kLineupButtons = heroObjUseBtn::infoBtn;
    static constexpr heroObjUseBtn kBenchButtons = heroObjUseBtn::infoBtn | heroObjUseBtn::useBtn;

    Task<> addCards(int rebuild);
    void showLineup(heroObjUseBtn buttons);

    void tapCard(const Handle<UIHeroObj>& card);
    void useHero(const Handle<UIHeroObj>& card);
    void unlockHero(const Handle<UIHeroObj>& card);
    // While a card waits, only it and the lineup are in view, and it stands out in the middle. None brings the others
    // back.
    void setWaitingCard(const Handle<UIHeroObj>& card);
    void completeSwap(int removedId);

    Handle<GameObject> FightLayout;
    std::vector<Handle<UIHeroObj>> fightList;  // by slot
    Handle<ScrollRect> heroScroll;
    Handle<GameObject> LockedLayout;
    Handle<GameObject> LockedTitle;
    Handle<GameObject> UnLockLayout;  // the grid of heroes that aren't locked, placed by code
    Handle<GameObject> UnLockTitle;
    Handle<GameObject> swapHint;   // shown while a card waits
    Handle<GameObject> swapStage;  // where the waiting card stands, with its hero's description
    Handle<Label> swapStory;
    Handle<GameObject> benchSlots;  // the empty places of the bench, which would stand around the waiting card
    int RowCount = 0;
    float HeroItemWidth = 0;
    float HeroItemHeight = 0;
    float HeroItemHeightSpace = 0;
    float HeroItemWidthSpace = 0;
    float UnLockLayoutWidth = 0;
    std::vector<Handle<UIHeroObj>> unLockUIHeroObjList;  // in the grid's order
    AssetRef uiheroObj;
    Handle<UIHeroObj> currSelectUIHeroObj;  // its buttons are open
    Handle<UIHeroObj> swapUIHeroObjUse;     // it waits for a place in the lineup

    int rebuilds_ = 0;
};

}  // namespace game
