// A sensible player. It follows the tutorial, buys, merges, opens boxes, picks skills and starts rounds; in a battle it
// spends no diamonds and watches no video. At home it does the chores of housekeeper.h and starts the next battle. It
// reads the game's state as a player reads the screen, but acts through the pointer alone.
#pragma once

#include <functional>
#include <string_view>

#include "playtest/player.h"

namespace playtest {

class Bot {
public:
    enum class Effort {
        Full,
        BattleOnly,  // leaves its rewards and heroes as they are, and the speed button alone
        Lazy,        // does nothing but start battles and rounds, and take the picks that it is offered
    };

    explicit Bot(Player player, Effort effort = Effort::Full) : player_(player), effort_(effort) {}

    // Plays on from wherever the game stands, until it is home again after that many battles.
    void playBattles(int count);
    void playFor(double seconds);
    // Until it is home, where the next battle starts; from a battle, that one is played out first.
    void playHome();
    // Stops as soon as the object is visible, and leaves it untouched.
    void playUntil(std::string_view name);
    // Throws when the game gets nowhere.
    void playUntil(const std::function<bool()>& done);

private:
    void act();
    void actAtHome();
    bool answerScreen();
    void pickSkill();
    void followTutorial();
    bool improveBoard();
    bool buy();
    bool merge();
    bool openBox();
    void keepFighting();

    // False unless the object is visible with nothing over it.
    bool tapIfFree(std::string_view name);
    void doubleTap(Vec2 point);

    Player player_;
    Effort effort_;
    double lastFought_ = 0;
    bool choresDone_ = false;
};

}  // namespace playtest
