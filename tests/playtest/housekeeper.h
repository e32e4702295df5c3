// What a sensible player does at home between two battles: puts away what pops up, follows the guides, claims every
// reward that is free or costs a video, opens chests with keys and gems, and builds up a lineup. It never pays money.
// Like the bot, it reads the game's state but acts through the pointer alone.
#pragma once

#include <functional>
#include <string_view>

#include "playtest/player.h"

namespace playtest {

class Housekeeper {
public:
    explicit Housekeeper(Player player) : player_(player) {}

    // From any screen or page of the home. It ends on the battle page.
    void doChores();
    // Taps the play button, in Round mode once the day's endless runs are used up. Without energy that starts nothing.
    void startBattle();

private:
    using Finder = std::function<Handle<GameObject>()>;

    void openChapterChests();
    void claimIdleRewards();
    void claimAll(std::string_view entry, std::string_view screen, std::string_view reward);
    void takeDeals();
    void openShopChests();
    void unlockHeroes();
    void upgradeHeroes();
    void chooseLineup();

    // Clears away whatever lies over the object, and returns whether it came free.
    bool uncover(std::string_view name);
    void dismissPopUp();
    bool tapUncovered(std::string_view name);
    void turnTo(std::string_view tab);
    // Scrolls the page until the object is in reach, and returns whether it could be tapped.
    bool tapOnPage(const Finder& finder);
    bool tapCard(int heroId);
    bool tapCardButton(int heroId, std::string_view button);

    Player player_;
};

}  // namespace playtest
