/*
 * Plays the time between battles: it collects rewards, takes free deals, opens chests, improves
 * and lines up the heroes, and starts the next battle. Decisions come from the game's tables, its
 * saved data and the objects in the scene, while actions go through the player's taps and wheel.
 * Nearly every step rests on `uncover`, which clears pop-ups away until a named object has lain
 * free for a while; the helpers for tabs, pages and cards build on it. A page's tab has to be
 * turned to before anything is sought on that page.
 */
#include "playtest/housekeeper.h"

#include <algorithm>

#include "config/config_manager.h"
#include "config/hero_tables.h"
#include "config/reward_tables.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/ui_base.h"
#include "ui/meta/chests/store_chest.h"
#include "ui/meta/heroes/hero_facts.h"
#include "ui/meta/heroes/ui_hero_obj.h"
#include "ui/meta/home/main_level_box_obj.h"
#include "ui/meta/shop/shop_obj.h"
#include "ui/widgets/new_pay_btn.h"

namespace playtest {

using namespace game;

namespace {

// With three calm glances needed in a row, each successful `uncover` takes at least 0.75 seconds.
constexpr double kGlanceSeconds = 0.25;
// A pop-up may follow a tap, or the one before it, after a pause.
constexpr int kCalmGlances = 3;
// Longer than a video, or than a chest's reveal.
constexpr double kSecondsToClear = 40;
// Ends a chore whose button has stopped working.
constexpr int kMostRepeats = 40;
// Only pop-ups cover the tabs.
constexpr std::string_view kHomeMark = "BattleTab";

// The name has to equal that of the chest's object in the shop, because `buyButtonOf` finds the
// button by it.
struct ShopChest {
    int id;
    std::string_view name;
    bool worthGems;
};
constexpr ShopChest kShopChests[] = {{1, "Wooden", false}, {2, "Silver", false}, {3, "Golden", true}};

bool isFree(std::string_view name) {
    const Handle<GameObject> object = find(name);
    return object && !coverOf(*object) && EventSystem::inputEnabled();
}

// A screen's own close button counts whatever it is called; the list of names serves for the
// others.
bool dismisses(const Handle<GameObject>& button) {
    const Handle<UIBase> screen = button->getInParent<UIBase>();
    if (screen && screen->closeBtn && button == &screen->closeBtn->gameObject()) return true;
    return std::ranges::count(std::array{"ShellCancel", "Skip", "Continue", "Close"}, button->name()) > 0;
}

// A button that hasn't been set yet is no offer. The underscore has to stand right before the
// final zero, so a string ending in "_50" doesn't pass.
bool isOnOffer(const newPayBtn& button) {
    return button.isSetBtn && (button.payStr.starts_with("ad=") || button.payStr.ends_with("_0"));
}

// Needs the shop's page in the scene, so `doChores` turns to its tab first.
Handle<GameObject> freeDeal() {
    for (const Handle<shopObj>& item : find("UIShop")->getAllInChildren<shopObj>()) {
        const Handle<newPayBtn> button = item->gameObject().getInChildren<newPayBtn>();
        if (button && isOnOffer(*button)) return &button->btn->gameObject();
    }
    return nullptr;
}

bool canOpen(const ShopChest& chest) {
    const std::optional<StoreChest> sale = StoreChest::onSale(chest.id);
    const auto canPay = [](const std::string& price) {
        return HeroFacts::canPay(CommonTools::splitReduce(price, true));
    };
    // PreCost is enough for any chest, but Cost counts only for one that is worth gems.
    return sale && (canPay(sale->offer->PreCost) || (chest.worthGems && canPay(sale->offer->Cost)));
}

// Also while it is scrolled out of sight.
Handle<GameObject> buyButtonOf(const ShopChest& chest) {
    for (const Handle<newPayBtn>& button : find("UIShop")->getAllInChildren<newPayBtn>()) {
        const Handle<shopObj> item = button->gameObject().getInParent<shopObj>();
        if (item && item->gameObject().name() == chest.name) return &button->btn->gameObject();
    }
    return nullptr;
}

Handle<GameObject> cardOf(int heroId) {
    for (const Handle<UIHeroObj>& card : find("UIHero")->getAllInChildren<UIHeroObj>()) {
        if (card->id() == heroId) return &card->gameObject();
    }
    return nullptr;
}

int levelOf(int heroId) {
    return DB::Hero().GetHeroLevel(heroId);
}

// An unowned hero has level 0, so the same question covers the unlocking and every later upgrade.
bool canAdvance(int heroId) {
    return HeroFacts::canPay(HeroFacts::priceAt(heroId, levelOf(heroId)));
}

// A step in rarity counts for about a level.
int strengthOf(int heroId) {
    return levelOf(heroId) + HeroFacts::rowOf(heroId)->Quality;
}

// The strength that the hero's cards would pay for.
int promiseOf(int heroId) {
    int levels = 0;
    int cards = 0;
    // The cards add up over the levels: if the next steps take 5, 10 and 20, then 25 cards cover
    // the sums 5 and 15 but not 35, which makes two levels. Coins are left out. The loop also ends
    // where the table has no further price.
    while (const std::optional<int> price = HeroFacts::cardsAt(heroId, levelOf(heroId) + levels)) {
        if (!DB::Mat().CheckMatEnough(heroId, cards += *price)) break;
        ++levels;
    }
    return strengthOf(heroId) + levels;
}

// A lineup's worth of the owned heroes. Of equals, those who are in the lineup stay.
std::vector<int> bestHeroes(int (*measure)(int)) {
    std::vector<int> heroes = GetConfig<HeroConfigTable>()->Rows.keys();
    std::erase_if(heroes, [](int id) { return levelOf(id) == 0; });
    // Sorts downwards by measure and then by membership of the lineup, where true comes before
    // false. Being stable, it leaves the rest in the table's order.
    std::ranges::stable_sort(heroes, std::greater(),
                             [&](int id) { return std::pair(measure(id), DB::Hero().FightHero.Contains(id)); });
    // With fewer heroes than places, a plain resize would fill up the list with zeros, which are
    // no heroes.
    heroes.resize(std::min<std::size_t>(heroes.size(), HeroDB::kLineupSize));
    return heroes;
}

}  // namespace

// The order lets one chore pay for the next: chests are opened after the rewards are in, and the
// heroes are improved after the chests. It ends on the battle tab, where the play button is.
void Housekeeper::doChores() {
    turnTo("BattleTab");
    openChapterChests();
    claimIdleRewards();
    turnTo("ShopTab");
    takeDeals();
    turnTo("BattleTab");
    claimAll("TaskTip", "UITask", "Ready");
    claimAll("PassTip", "UIPass", "getBtn");
    claimAll("FundTip", "UIFund", "getBtn");
    turnTo("ShopTab");
    openShopChests();
    turnTo("HeroesTab");
    unlockHeroes();
    upgradeHeroes();
    chooseLineup();
    turnTo("BattleTab");
}

void Housekeeper::startBattle() {
    uncover(kHomeMark);
    if (!isFree("playBtn")) turnTo("BattleTab");
    const Handle<GameObject> play = find("playBtn");
    if (!play) return;
    if (!play->getInChildren<newPayBtn>()->isSetBtn) tapUncovered("modeBtn");
    tapUncovered("playBtn");
    player_.wait(1);
}

// -- Rewards

void Housekeeper::openChapterChests() {
    for (int i = 0; i < kMostRepeats && uncover(kHomeMark) && find("boxBtn"); ++i) {
        if (!find("boxBtn")->getInParent<mainLevelBoxObj>()->tip->activeInHierarchy()) return;
        tapUncovered("boxBtn");
        // Goes on after three seconds even if no award shows up; the next round clears whatever
        // came.
        player_.waitFor([] { return !findAll("UIAward").empty(); }, 3);
    }
}

void Housekeeper::claimIdleRewards() {
    // `find` comes first because `uncover` would spend its whole 40 seconds on an object that
    // isn't there.
    if (!find("offlineTip") || !tapUncovered("offlineTip") || !tapUncovered("rewardBtn")) return;
    if (tapUncovered("onHookBtn") && uncover("adBtn") && isOnOffer(*find("adBtn")->getInChildren<newPayBtn>()))
        tapUncovered("adBtn");
    uncover(kHomeMark);
}

void Housekeeper::claimAll(std::string_view entry, std::string_view screen, std::string_view reward) {
    if (!find(entry) || !tapUncovered(entry)) return;
    const std::string closeButton = fmt::format("{}/Close", screen);
    const std::string claimButton = fmt::format("{}/{}", screen, reward);
    // While the screen's own close button is free, nothing lies over the screen and it stays open.
    // The `uncover` after the loop then closes it, since it covers the tabs.
    for (int i = 0; i < kMostRepeats && uncover(closeButton) && find(claimButton); ++i)
        player_.tap(pointOn(*find(claimButton)));
    uncover(kHomeMark);
}

// -- The shop

void Housekeeper::takeDeals() {
    for (int i = 0; i < kMostRepeats && tapOnPage(freeDeal); ++i) uncover(kHomeMark);
}

void Housekeeper::openShopChests() {
    for (const ShopChest& chest : kShopChests) {
        // Asked again before each purchase, since the one before has changed what can be paid.
        for (int i = 0; i < kMostRepeats && canOpen(chest); ++i) {
            if (!tapOnPage([&] { return buyButtonOf(chest); }) || !tapUncovered("UIBoxBuy/Buy")) break;
            uncover(kHomeMark);
        }
    }
}

// -- The heroes

void Housekeeper::unlockHeroes() {
    for (const int id : GetConfig<HeroConfigTable>()->Rows.keys()) {
        if (levelOf(id) == 0 && canAdvance(id) && tapCardButton(id, "unlockBtn")) uncover(kHomeMark);
    }
}

// The coins go to the four who have the cards to come furthest, the lowest level first.
void Housekeeper::upgradeHeroes() {
    const std::vector<int> favourites = bestHeroes(promiseOf);
    for (int i = 0; i < kMostRepeats; ++i) {
        // The favourites are ranked once, but who can pay is worked out on every round, as each
        // upgrade uses up cards and coins. Of two who are ready at levels 3 and 5, the one at 3
        // goes first.
        std::vector<int> ready = favourites;
        std::erase_if(ready, std::not_fn(canAdvance));
        if (ready.empty() || !tapCardButton(std::ranges::min(ready, {}, levelOf), "lvUpBtn")) return;
        tapUncovered("upBtn");
        uncover(kHomeMark);
    }
}

void Housekeeper::chooseLineup() {
    const std::vector<int> best = bestHeroes(strengthOf);
    for (const int newcomer : best) {
        // Read again for each newcomer, because the exchange before has changed it.
        const std::vector<int> lineup = DB::Hero().FightHero.Get();
        if (std::ranges::count(lineup, newcomer) > 0 || !tapCardButton(newcomer, "useBtn")) continue;
        player_.wait(1);
        // An empty slot takes the newcomer at once.
        if (DB::Hero().FightHero.Contains(newcomer)) continue;
        // A lineup set up by a script may hold a hero twice, and then have no one to give way.
        const auto leaving = std::ranges::find_if(lineup, [&](int id) { return std::ranges::count(best, id) == 0; });
        if (leaving == lineup.end()) {
            uncover(kHomeMark);
            return;
        }
        // With the newcomer chosen and no slot empty, a tap on a lineup hero outside the best
        // names the one who gives way.
        tapCard(*leaving);
        player_.wait(1);
    }
}

// -- Getting about

bool Housekeeper::uncover(std::string_view name) {
    // Measured in unscaled time, so the `timescale` command doesn't stretch or shorten it.
    const double deadline = Time::unscaledNow() + kSecondsToClear;
    for (int calm = 0; calm < kCalmGlances;) {
        player_.wait(kGlanceSeconds);
        // A battle that was already starting takes the home away.
        if (Time::unscaledNow() > deadline || !find("UIBottom")) return false;
        // An open guide counts as a cover even if the object lies free. Any disturbance starts the
        // calm count again, but a pop-up is tapped only while the game takes input.
        if (isFree(name) && !find("UIGuide")) {
            ++calm;
        } else if (calm = 0; EventSystem::inputEnabled()) {
            dismissPopUp();
        }
    }
    return true;
}

// A guide goes first, by a tap where it asks for one. Otherwise the search runs from the end of
// the list, so the last button that dismisses something is taken as the front one. If there is
// none, nothing is tapped and the next glance tries again.
void Housekeeper::dismissPopUp() {
    if (const Handle<GameObject> guided = find("UIGuide/ClickArea")) return player_.tap(pointOn(*guided));
    const std::vector<Handle<GameObject>> buttons = tappableObjects();
    const auto front = std::find_if(buttons.rbegin(), buttons.rend(), dismisses);
    if (front != buttons.rend()) player_.tap(pointOn(**front));
}

bool Housekeeper::tapUncovered(std::string_view name) {
    if (!uncover(name)) return false;
    // Needs no check for null: `uncover` has just seen the object free.
    player_.tap(pointOn(*find(name)));
    player_.wait(0.5);
    return true;
}

void Housekeeper::turnTo(std::string_view tab) {
    if (tapUncovered(tab)) uncover(kHomeMark);
}

bool Housekeeper::tapOnPage(const Finder& finder) {
    // The bars at the top and the bottom lie outside this share of the screen.
    constexpr float kReach = 0.35f;
    const Vec2 middle = screen().size() * 0.5f;
    // The finder runs again after every turn of the wheel, since scrolling moves the object. On a
    // screen 1920 high the reach is 672 from the middle at 960, so a centre between 288 and 1632
    // is tapped and any other is scrolled closer.
    for (int i = 0; i < kMostRepeats && uncover(kHomeMark); ++i) {
        const Handle<GameObject> object = finder();
        if (!object) return false;
        const float above = RectTransform::of(*object)->screenRect().center().y - middle.y;
        if (std::abs(above) < kReach * screen().size().y) {
            player_.tap(pointOn(*object));
            return true;
        }
        player_.wheel(middle, above > 0 ? 3 : -3);
    }
    return false;
}

bool Housekeeper::tapCard(int heroId) {
    return tapOnPage([heroId] { return cardOf(heroId); });
}

bool Housekeeper::tapCardButton(int heroId, std::string_view button) {
    if (!tapCard(heroId)) return false;
    player_.wait(0.5);
    // If the opened card lacks the button, this gives up at once and leaves the card open for the
    // next `uncover` to close.
    return find(button) && tapUncovered(button);
}

}  // namespace playtest
