// A sensible player. It follows the tutorial, buys, merges, opens boxes, picks skills and starts rounds; it spends no
// diamonds and watches no video. At home it puts away what pops up and starts the next battle. It reads the game's
// state as a player reads the screen, but acts through the pointer alone.
#pragma once

#include <functional>
#include <string_view>

#include "playtest/player.h"

namespace playtest {

class Bot {
public:
    // A lazy one does nothing in a battle but start its rounds and take the picks that it is offered.
    enum class Effort { Full, Lazy };

    explicit Bot(Player player, Effort effort = Effort::Full) : player_(player), effort_(effort) {}

    // Plays on from wherever the game stands, until it is home again after that many battles.
    void playBattles(int count);
    void playFor(double seconds);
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
    unsigned tapsAtHome_ = 0;
};

}  // namespace playtest
