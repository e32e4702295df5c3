// A battle without the start-up before it, for tests and benchmarks. Its screens are blanks that only note that they
// were shown, unless the real ones are asked for; so there is no town to lose and no level-up.
#pragma once

#include <string>
#include <vector>

#include "battle/enemy_manager.h"
#include "battle/game_controller.h"
#include "battle/hero_obj.h"
#include "core/records/game_play_method.h"
#include "desktop/game_host.h"

namespace game {

class Arena {
public:
    static constexpr int kPlainEnemy = 1102;
    static constexpr int kBoss = 1104;
    // A hero of this level has all its skills.
    static constexpr int kVeteranLevel = 10;

    enum class Screens { Blank, Real };

    // Loads the tables and a fresh save whose tutorial is done. Change them, and then `begin`.
    explicit Arena(int seed = 1, Screens screens = Screens::Blank);
    void begin(GamePlayMethod mode = GamePlayMethod::Round);

    Engine& engine() { return host_.engine(); }
    void frames(int count = 1);
    void seconds(double duration);

    // Puts the hero into the lineup as a veteran, and onto the board.
    Handle<HeroObj> place(int heroId, Vec2i slot, int grade = 1);
    // Empty for a free slot.
    Handle<HeroObj> pieceAt(Vec2i slot) const;
    // An enemy that stands still in that column at that height. It can be hit from the next frame on.
    Handle<EnemyManager> dummy(int column, float y, int hitPoints, int enemyId = kPlainEnemy);
    void pick(int skillId, Decimal amount);
    // Replaces the chapter's waves by these lines of a wave file.
    void useWaves(const std::string& lines);

    // Each screen's name, followed by its argument if it had one: "UIRouge 102".
    static std::vector<std::string>& screensShown();

private:
    GameHost host_;
    Screens screens_;
};

}  // namespace game
