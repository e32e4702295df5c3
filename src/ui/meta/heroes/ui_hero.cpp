/*
 * Builds the lists of the roster page and places the cards of the open heroes. Opening the page,
 * paging to it and unlocking a hero all lead to show(), which empties both containers and starts
 * addCards(). That coroutine waits for one card after another and sets the titles and the grid
 * once the last has arrived. Since a new rebuild can start during such a wait, rebuilds_ numbers
 * the runs and an outdated one stops itself. The lineup's cards are not created here: OnShow()
 * collects them from FightLayout.
 */
#include "ui/meta/heroes/ui_hero.h"

#include <algorithm>
#include <tuple>

#include "boot/asset_manager.h"
#include "config/config_manager.h"
#include "config/hero_tables.h"
#include "core/event_bus.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_rect.h"
#include "services/think_send.h"
#include "ui/framework/bottom_obj.h"
#include "ui/meta/heroes/hero_facts.h"
#include "ui/widgets/material_tags.h"
#include "ui/widgets/pooled_children.h"

namespace game {

namespace {

constexpr int kRosterColumns = 4;
constexpr float kRosterFoot = 30;

// The strongest first; then the locked ones, the soonest to open first.
std::vector<Row<HeroConfig>> rosterOrder() {
    const auto rank = [](const Row<HeroConfig>& hero) {
        const bool locked = DB::Hero().IsHeroLocked(*hero);
        const int chapter = locked ? HeroFacts::chapterOf(*hero).value_or(0) : 0;
        // Tuples compare from left to right and false sorts before true; level and quality are
        // negated to put the highest first. A locked hero of chapter 3 comes before one of chapter
        // 5, and both before a locked hero without a chapter. Open heroes all carry chapter 0, so
        // their level decides, then quality, and the id settles ties.
        return std::tuple(locked, chapter == 0, chapter, -DB::Hero().GetHeroLevel(hero->Id), -hero->Quality, hero->Id);
    };
    std::vector<Row<HeroConfig>> heroes;
    const auto table = GetConfig<HeroConfigTable>();
    for (const auto& [id, hero] : table->Rows) heroes.push_back(hero);
    std::ranges::sort(heroes, std::less(), rank);
    return heroes;
}

void drawRosterBadge(Handle<GameObject> badge, Handle<Label> number) {
    int count = 0;
    const auto table = GetConfig<HeroConfigTable>();
    for (const auto& [id, hero] : table->Rows) {
        // The level serves as the position of the next price: level 0 asks for the unlocking
        // price, level 3 for the price of level 4. Past the last level the price is empty and
        // isn't counted.
        if (HeroFacts::canPay(HeroFacts::priceAt(id, DB::Hero().GetHeroLevel(id)))) ++count;
    }
    bottomObj::drawBadge(*badge, *number, count);
}

int activeCards(const GameObject& container) {
    return static_cast<int>(container.getAllInChildren<UIHeroObj>().size());
}

}  // namespace

void UIHero::fields(Fields& f) {
    UIBase::fields(f);
    f("FightLayout", FightLayout);
    f("heroScroll", heroScroll);
    f("LockedLayout", LockedLayout);
    f("LockedTitle", LockedTitle);
    f("UnLockLayout", UnLockLayout);
    f("UnLockTitle", UnLockTitle);
    f("swapHint", swapHint);
    f("swapStage", swapStage);
    f("swapStory", swapStory);
    f("benchSlots", benchSlots);
    f("RowCount", RowCount);
    f("HeroItemWidth", HeroItemWidth);
    f("HeroItemHeight", HeroItemHeight);
    f("HeroItemHeightSpace", HeroItemHeightSpace);
    f("HeroItemWidthSpace", HeroItemWidthSpace);
    f("uiheroObj", uiheroObj);
}

// The pager lays the page out, so the base's first frame is left out.
void UIHero::start() {
    bottomBtn->tipsUpdate = {this, [this](const ReduceList& changes) {
                                 if (changesTagged(changes, "heroCard")) bottomBtn->refreshBadge();
                             }};
    bottomBtn->tipCallBack(drawRosterBadge);
}

void UIHero::onEnable() {
    startRoutine(FreshScrollRectContentLayout());
}

void UIHero::onDisable() {
    // The counterpart of AddEvent() in OnShow().
    GEM().RemoveEvent(GameEventEnum::HeroUnLock, this, &UIHero::unLockCallBack);
}

bool UIHero::OnShow(const ShowArg&) {
    // Four cells and three gaps: cells of 150 with gaps of 10 make 630. It must be known before
    // show(), whose rebuild centres the cards by it.
    UnLockLayoutWidth = HeroItemWidth * kRosterColumns + HeroItemWidthSpace * (kRosterColumns - 1);
    fightList = FightLayout->getAllInChildren<UIHeroObj>();
    show();
    GEM().AddEvent(GameEventEnum::HeroUnLock, this, &UIHero::unLockCallBack);
    return true;
}

void UIHero::movePageInit() {
    UIBase::movePageInit();
    show();
}

void UIHero::movePageEnd() {
    UIBase::movePageEnd();
    ThinkSend::Home_Button_Click("Hero");
}

void UIHero::unLockCallBack(Handle<UIHeroObj>) {
    // One unlock can change the order, the container and the buttons of a card, so the whole page
    // is rebuilt.
    show();
}

// -- The lists

void UIHero::show() {
    // The handles are dropped before their cards go back to the pool, where another list could
    // pick them up.
    unLockUIHeroObjList.clear();
    currSelectUIHeroObj = nullptr;
    freePooledChildren(UnLockLayout);
    freePooledChildren(LockedLayout);
    setWaitingCard(nullptr);
    // Raising the number first is what outdates any run still waiting for a card.
    spawn(addCards(++rebuilds_), this);
}

void UIHero::showLineup(heroObjUseBtn buttons) {
    // FightLayout must hold a card for every slot, or at() throws.
    for (int slot = 0; slot < DB::Hero().FightHero.Length(); ++slot) {
        fightList.at(slot)->init(DB::Hero().FightHero[slot], buttons);
        fightList.at(slot)->btnAction = {this, &UIHero::selectUIHeroObj};
    }
}

Task<> UIHero::addCards(int rebuild) {
    for (const Row<HeroConfig>& hero : rosterOrder()) {
        const bool locked = DB::Hero().IsHeroLocked(*hero);
        // Members of the lineup already stand above, and some locked heroes are configured to stay
        // hidden.
        if (DB::Hero().GetFightHeroIndex(hero->Id) >= 0 || (locked && hero->LockInvisible == 1)) continue;

        const Handle<GameObject> container = locked ? LockedLayout : UnLockLayout;
        // A hero that is open but still at level 0 isn't owned yet, so its card can't offer "use".
        const heroObjUseBtn buttons = DB::Hero().GetHeroLevel(hero->Id) > 0 ? kBenchButtons : heroObjUseBtn::bgBtn;
        const Handle<UIHeroObj> card = co_await CreateHeroItem(container, hero, buttons);
        // Checked right after the wait, before the card enters the list. show() has emptied the
        // containers in the meantime, so a late card would turn up among those of the newer run;
        // it is given back instead.
        if (rebuild != rebuilds_) co_return AssetManager::Instance().FreeGameObject(card->gameObject());
        // Locked cards aren't recorded, since only the open grid is placed by code.
        if (!locked) unLockUIHeroObjList.push_back(card);
    }
    setLockedTitle();
    setunLockTitle();
}

Task<Handle<UIHeroObj>> UIHero::CreateHeroItem(Handle<GameObject> container, Row<HeroConfig> config,
                                               heroObjUseBtn heroObjEnum) {
    const Handle<GameObject> object = co_await pooledChild(uiheroObj, container);
    const Handle<UIHeroObj> card = object->get<UIHeroObj>();
    // A pooled card may have served another hero, so its content and its action are set on each
    // use.
    card->init(config->Id, heroObjEnum);
    card->btnAction = {this, &UIHero::selectUIHeroObj};
    co_return card;
}

void UIHero::setLockedTitle() {
    LockedTitle->setActive(activeCards(*LockedLayout) > 0);
}

void UIHero::setunLockTitle() {
    const int cards = activeCards(*UnLockLayout);
    // Rounds up: 9 cards give (9 + 3) / 4 = 3 rows. An empty grid still keeps the height of one
    // row.
    const int rows = std::max(1, (cards + kRosterColumns - 1) / kRosterColumns);
    const Vec2 cell{HeroItemWidth, HeroItemHeight};
    const Vec2 step = cell + Vec2(HeroItemWidthSpace, HeroItemHeightSpace);
    UnLockTitle->setActive(cards > 0);
    LockedLayout->get<LayoutElement>()->setPreferredWidth(UnLockLayoutWidth);
    UnLockLayout->get<LayoutElement>()->setPreferredWidth(UnLockLayoutWidth);
    UnLockLayout->get<LayoutElement>()->setPreferredHeight(step.y * static_cast<float>(rows) + kRosterFoot);

    for (int index = 0; index < std::ssize(unLockUIHeroObjList); ++index) {
        GameObject& card = unLockUIHeroObjList[index]->gameObject();
        // Stacked in reverse, so that whatever sticks out of a card lies over the later ones.
        card.setAsFirstSibling();
        // Hung from the top, so that it stays put when the grid's height changes.
        card.get<RectTransform>()->setAnchors({0.5f, 1}, {0.5f, 1});
        card.get<RectTransform>()->setPivot({0.5f, 0.5f});
        // The card's centre, measured from the grid's top left corner. With cells of 150 by 200
        // and gaps of 10, index 5 is column 1, row 1, which gives (235, 310). In a grid 630 wide
        // that becomes (-80, -310), as x counts from the middle and y points up.
        const Vec2 fromCorner = Vec2(index % kRosterColumns, index / kRosterColumns) * step + cell * 0.5f;
        card.setLocalPosition(Vec2(fromCorner.x - UnLockLayoutWidth * 0.5f, -fromCorner.y));
    }
    // Comes last, so that the scroll content takes in the new sizes and the titles just switched
    // on or off.
    ForceRebuildLayoutImmediate();
}

void UIHero::ForceRebuildLayoutImmediate() {
    rebuildLayoutNow(*heroScroll->content);
}

Task<> UIHero::FreshScrollRectContentLayout() {
    // Puts the rebuild one frame after the page was enabled instead of in the middle of enabling
    // it.
    co_await nextFrame();
    ForceRebuildLayoutImmediate();
}

}  // namespace game
