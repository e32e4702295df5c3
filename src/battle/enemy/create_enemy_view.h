// A request for one enemy.
#pragma once

namespace game {

struct createEnemyView {
    int EnemyId = 0;
    int col = 0;
    // The wave's factors on its hit points and its attack.
    float hpPercent = 0;
    float attackPercent = 0;
};

}  // namespace game
