// The stage of a fight in the skill framework. It gives a fight its three steps and its hooks; the running battle has
// its own driver, so none of them has anything to do.
#pragma once

#include <vector>

#include "skills/units/unit_interfaces.h"

namespace game {

class IFightElement {
public:
    virtual void StartFight(FightGround& ground) = 0;
    virtual void EndFight() = 0;

protected:
    ~IFightElement() = default;
};

class FightGround : public Trackable {
public:
    Task<> FightAsync(CancellationToken token) {
        co_await StartFight(token);
        co_await RunFight(token);
        co_await EndFight(token);
    }
    Task<> StartFight(CancellationToken) { co_return; }
    Task<> RunFight(CancellationToken) { co_return; }
    Task<> EndFight(CancellationToken) { co_return; }

    // Back to normal speed, unless a fight is on.
    void RefreshTimeScale() const {
        if (!Fighting) Time::setScale(1);
    }

    void LoadMask() {}
    void LoadMessage() {}
    void GamePause() {}
    void GameResume() {}
    void RemoveHeroInFighting(const TileSlot&) {}
    void CreateHeroInFighting(const TileSlot&) {}
    Handle<GameObject> GroundRoot() const { return nullptr; }

    // Kept by whoever runs the fight.
    std::vector<Handle<IFightElement>> _fighters;
    bool Fighting = false;
    int HurtHp = 0;
};

}  // namespace game
