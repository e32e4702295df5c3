// Which slots of the board are taken. A slot is recorded as soon as its piece is asked for, and this alone decides
// whether it is free. Despite the name nothing is saved: every battle starts with an empty map.
#pragma once

#include <map>
#include <vector>

#include "engine/base/math.h"

namespace game {

class GridObj;
class HeroObj;

struct HeroData {
    int row = 0;
    int column = 0;
    int id = 0;
    int mergeLv = 0;  // the grade
};

namespace Saver {

// By slot key. Keys count along the rows from the bottom left.
std::map<int, HeroData>& m_HeroData();
int keyOf(int row, int col);
std::vector<engine::Vec2i> allSlots();
std::vector<engine::Vec2i> freeSlots();

// Never replaces a record.
void addHeroData(int key, const HeroData& data);
void deleteHeroData(int row, int col);
void upGradleHeroData(int row, int col);
// Null for a free slot.
const HeroData* getHeroData(int row, int col);
// Moves the piece's record to that slot.
void SetHeroData(const HeroObj& piece, const GridObj& grid);

// The factor on an attack that grows by `mergeAdd` a grade and by `heroAdd` a level.
float calAttValue(float mergeAdd, float mergeLv, float heroAdd, float heroLv);

}  // namespace Saver
}  // namespace game
