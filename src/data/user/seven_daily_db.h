// The counters of a seven-day event. The event isn't in the game, so `DB::Init` doesn't create this model.
#pragma once

#include "data/user/player_model.h"
#include "engine/base/decimal.h"

namespace game {

// Holds the event's totals for spending, hero draws and income, without any rules about when they
// grow or start afresh. Reading goes through the getters and writing through setters that call
// store with the member and its new value. The Decimal totals also have a Save method, which saves
// the current value without assigning one.
class SevenDailyBase : public PlayerModel {
public:
    engine::Decimal SpendGold() const { return spendGold; }
    void setSpendGold(engine::Decimal value) { store(spendGold, value); }
    void SaveSpendGold() { save(&spendGold); }
    engine::Decimal SpendDiamond() const { return spendDiamond; }
    void setSpendDiamond(engine::Decimal value) { store(spendDiamond, value); }
    void SaveSpendDiamond() { save(&spendDiamond); }
    engine::Decimal SpendEnergy() const { return spendEnergy; }
    void setSpendEnergy(engine::Decimal value) { store(spendEnergy, value); }
    void SaveSpendEnergy() { save(&spendEnergy); }
    int DrawHero1() const { return drawHero1; }
    void setDrawHero1(int value) { store(drawHero1, value); }
    int DrawHero2() const { return drawHero2; }
    void setDrawHero2(int value) { store(drawHero2, value); }
    int DrawHero3() const { return drawHero3; }
    void setDrawHero3(int value) { store(drawHero3, value); }
    engine::Decimal GetGold() const { return getGold; }
    void setGetGold(engine::Decimal value) { store(getGold, value); }
    void SaveGetGold() { save(&getGold); }
    engine::Decimal GetDiamond() const { return getDiamond; }
    void setGetDiamond(engine::Decimal value) { store(getDiamond, value); }
    void SaveGetDiamond() { save(&getDiamond); }

protected:
    // A counter added below needs an entry in this method too, or it won't be part of the save's
    // layout.
    void fields(FieldList& f) override;

    engine::Decimal spendGold;
    engine::Decimal spendDiamond;
    engine::Decimal spendEnergy;
    // A plain int has no constructor to set it, so without the initialiser a new model would start
    // with an indeterminate value.
    int drawHero1 = 0;
    int drawHero2 = 0;
    int drawHero3 = 0;
    engine::Decimal getGold;
    engine::Decimal getDiamond;
};

// Adds no rules or run-time state; it completes the Base and DB pair that the player's models
// share.
class SevenDailyDB : public SevenDailyBase {};

}  // namespace game
