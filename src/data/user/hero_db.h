// The heroes that the player owns, and the lineup of four that goes into battle. A hero's cards are the material with
// the hero's id.
#pragma once

#include <optional>

#include "data/user/player_model.h"

namespace game {

struct HeroConfig;

struct heroDes {
    int lv = 1;

    void fields(auto& f) { f("lv", lv); }
    bool operator==(const heroDes&) const = default;
};

class HeroBase : public PlayerModel {
public:
    static constexpr int kLineupSize = 4;

    DBDictionary<int, heroDes> HasHero;
    // Hero ids by slot; 0 is an empty slot.
    DBArray<int> FightHero;
    DBList<int> LockHeroId;

protected:
    void fields(FieldList& f) override;

    engine::OrderedMap<int, heroDes> hasHero;
    std::vector<int> fightHero = std::vector<int>(kLineupSize);
    std::vector<int> lockHeroId;
};

class HeroDB : public HeroBase {
public:
    // Grants the default heroes, and lines them up if the lineup is empty.
    void InitHeroData();

    // 0 for a hero that the player doesn't own.
    int GetHeroLevel(int id) const;
    // Not owned, no card of it in stock, and its chapter not yet passed.
    bool IsHeroLocked(int id) const;
    bool IsHeroLocked(const HeroConfig& config) const;
    // Sets the level, which makes the hero the player's if it wasn't, and raises HeroUpdate.
    void HeroUpgrade(int id, int level);
    // The heroes opened by the chapter last passed, each chapter once. None when there is no such news.
    std::optional<std::vector<int>> HeroUnlock();

    bool IsFightHeroFull() const { return GetAppearLocationIndex() == -1; }
    // The hero's slot, and the first empty slot; -1 for none.
    int GetFightHeroIndex(int heroId) const;
    int GetAppearLocationIndex() const { return GetFightHeroIndex(0); }
    // The level of each hero in the lineup. Throws for one that the player doesn't own.
    engine::OrderedMap<int, int> GetAppearHeroes() const;

private:
    void lineUp(const std::vector<int>& heroIds);
};

}  // namespace game
