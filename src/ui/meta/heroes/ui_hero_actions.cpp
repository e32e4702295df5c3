// What the roster does when a card or one of its buttons is tapped.
#include "boot/asset_manager.h"
#include "boot/ui_manager.h"
#include "config/hero_tables.h"
#include "core/event_bus.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "services/think_send.h"
#include "ui/meta/heroes/hero_facts.h"
#include "ui/meta/heroes/ui_hero.h"
#include "ui/meta/heroes/ui_hero_des.h"

namespace game {
namespace {

constexpr float kWaitingScale = 1.25f;

}  // namespace

// Info and LvUp end the same way: the card's own buttons close and the details screen opens,
// because a level is bought there and not on the roster.
void UIHero::selectUIHeroObj(Handle<UIHeroObj> heroItem, UIHeroObjActionEnum type) {
    switch (type) {
        case UIHeroObjActionEnum::ClickBg: return tapCard(heroItem);
        case UIHeroObjActionEnum::Use: return useHero(heroItem);
        case UIHeroObjActionEnum::UnLock: return unlockHero(heroItem);
        case UIHeroObjActionEnum::Info:
        case UIHeroObjActionEnum::LvUp:
            UIManager::Instance().ShowUI(kHeroDetailsScreen, heroItem->id());
            heroItem->setButton();
    }
}

// The card has opened its own buttons already.
void UIHero::tapCard(const Handle<UIHeroObj>& card) {
    // This test comes before the swap. A card that waits for a swap is still the selected one, so
    // a second tap on it ends here instead of swapping the hero with itself.
    if (card == currSelectUIHeroObj) return;
    // While a card waits, a tap on another card names the hero who gives up the slot.
    if (swapUIHeroObjUse) return completeSwap(card->id());

    if (currSelectUIHeroObj) currSelectUIHeroObj->setButton();
    currSelectUIHeroObj = card;
    // A card that offers more than bgBtn has its next step on its own buttons, so it stays
    // selected and nothing opens. The rest of the method serves cards with the bare flag.
    if (card->getBtnEnum() != heroObjUseBtn::bgBtn) return;

    const bool locked = DB::Hero().IsHeroLocked(card->id());
    if (!locked && HeroFacts::holdsCardsAt(card->id(), std::max(card->level, 1))) return;
    // UIHeroDes::show takes either form of argument and reduces it to an id. The selection is then
    // dropped, or the next tap on this card would stop at the first test and not open the details
    // again.
    UIManager::Instance().ShowUI(kHeroDetailsScreen, locked ? ShowArg(card) : ShowArg(card->id()));
    currSelectUIHeroObj = nullptr;
}

// The price is the one stored for the level below StartLevel: a hero that starts at level 3 costs
// priceAt(id, 2). The first reduce, with false, asks whether it can be paid, and the one with true
// takes it.
void UIHero::unlockHero(const Handle<UIHeroObj>& card) {
    const int id = card->id();
    const int startLevel = HeroFacts::rowOf(id)->StartLevel;
    const ReduceList price = HeroFacts::priceAt(id, startLevel - 1);
    const bool affordable = CommonTools::reduce(price, false).isEnough;
    if (affordable) {
        DB::Hero().HeroUpgrade(id, startLevel);
        UIManager::Instance().ShowUI("UI/UIMerge/UIMerge.prefab", id);
        ThinkSend::Hero_Unlock(id);
        CommonTools::reduce(price, true, "HeroUnlock");
    }
    // A bought hero gets the bench buttons. Otherwise the card falls back to bgBtn. Either way its
    // open buttons close.
    card->setShowBtn(affordable ? kBenchButtons : heroObjUseBtn::bgBtn);
    currSelectUIHeroObj = nullptr;
}

// -- The lineup

void UIHero::useHero(const Handle<UIHeroObj>& card) {
    if (DB::Hero().IsFightHeroFull()) {
        // With no free slot the hero can't join yet. The card stays selected, loses its buttons
        // and waits until a tap on another card completes the swap.
        card->setShowBtn(heroObjUseBtn::bgBtn);
        logInfo("swapUse");
        return setWaitingCard(card);
    }

    // One index serves both the stored lineup and the drawn cards, so fightList has to keep the
    // order of FightHero.
    const int slot = DB::Hero().GetAppearLocationIndex();
    DB::Hero().FightHero.Set(slot, card->id());
    fightList.at(slot)->init(card->id(), kLineupButtons);
    // The card leaves the bench list before its object is freed, so the list keeps no handle to
    // it. The reference stays valid because it points at selectUIHeroObj's own copy, not at the
    // erased element.
    std::erase(unLockUIHeroObjList, card);
    currSelectUIHeroObj = nullptr;
    AssetManager::Instance().FreeGameObject(card->gameObject());
    setunLockTitle();
    setLockedTitle();
}

// Enters the swap with a card and leaves it with null. Everything shown or hidden below follows
// from that one argument, so both directions stay in step.
void UIHero::setWaitingCard(const Handle<UIHeroObj>& card) {
    // Laying out the bench again puts the card that waited back in its place.
    if (swapUIHeroObjUse) swapUIHeroObjUse->gameObject().setLocalScale(1);
    swapUIHeroObjUse = card;
    // During a swap the lineup cards offer bgBtn alone, so a tap on one goes straight to
    // completeSwap without the bench's or lineup's usual buttons.
    showLineup(card ? heroObjUseBtn::bgBtn : kLineupButtons);
    swapHint->setActive(static_cast<bool>(card));
    if (swapStage) swapStage->setActive(static_cast<bool>(card));
    if (benchSlots) benchSlots->setActive(!card);
    LockedLayout->parent()->setActive(!card);
    for (const Handle<UIHeroObj>& other : unLockUIHeroObjList) other->gameObject().setActive(!card || other == card);
    if (!card || !swapStage) return;

    // The layout is brought up to date first, since it would otherwise place the card after it had
    // been moved to the stage.
    ForceRebuildLayoutImmediate();
    card->gameObject().setPosition(swapStage->position());
    card->gameObject().setLocalScale(kWaitingScale);
    if (swapStory) HeroFacts::bindDescription(swapStory, *HeroFacts::rowOf(card->id()));
}

// If hero 7 waits and hero 3 is tapped, 7 takes 3's slot and the waiting card is redrawn as 3,
// keeping its place on the bench. The chosen id is read first because init overwrites it, and the
// lineup is stored before setWaitingCard draws it again.
void UIHero::completeSwap(int removedId) {
    const int chosenId = swapUIHeroObjUse->id();
    DB::Hero().FightHero.Set(DB::Hero().GetFightHeroIndex(removedId), chosenId);
    swapUIHeroObjUse->init(removedId, kBenchButtons);
    setWaitingCard(nullptr);
    // The cards that were hidden have stopped following the player's holdings.
    for (const auto& card : gameObject().getAllInChildren<UIHeroObj>()) card->init(card->id(), card->getBtnEnum());
    setunLockTitle();
    setLockedTitle();
    currSelectUIHeroObj = nullptr;
    // Strips elsewhere that show the lineup, such as allFightObj, redraw on this event.
    GEM().OnEvent(GameEventEnum::UpdateFight);
    ThinkSend::Hero_Choose(chosenId, removedId);
}

}  // namespace game
