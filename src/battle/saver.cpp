/*
 * Keeps the board's records in one shared map, keyed by slot, and derives free slots from the keys
 * that are absent. Every lookup by row and column goes through keyOf, so its numbering and that of
 * allSlots must stay each other's inverse.
 */
#include "battle/saver.h"

#include "battle/grid_obj.h"
#include "battle/hero_obj.h"
#include "core/static_data.h"

namespace game::Saver {

std::map<int, HeroData>& m_HeroData() {
    struct Board {
        std::map<int, HeroData> records;
    };
    return global<Board>().records;
}

int keyOf(int row, int col) {
    // With 5 columns, row 2 and column 3 give 13, and allSlots turns 13 back into 13 / 5 = 2 and
    // 13 % 5 = 3.
    return row * StaticData::Instance().column + col;
}

std::vector<Vec2i> allSlots() {
    const StaticData& hub = StaticData::Instance();
    std::vector<Vec2i> slots;
    for (int key = 0; key < hub.row * hub.column; ++key) slots.emplace_back(key / hub.column, key % hub.column);
    return slots;
}

std::vector<Vec2i> freeSlots() {
    std::vector<Vec2i> slots = allSlots();
    std::erase_if(slots, [](Vec2i slot) { return getHeroData(slot.x, slot.y) != nullptr; });
    return slots;
}

void addHeroData(int key, const HeroData& data) {
    m_HeroData().try_emplace(key, data);
}

void deleteHeroData(int row, int col) {
    m_HeroData().erase(keyOf(row, col));
}

void upGradleHeroData(int row, int col) {
    // The check comes first because operator[] would create a record for a free slot.
    if (getHeroData(row, col)) ++m_HeroData()[keyOf(row, col)].mergeLv;
}

const HeroData* getHeroData(int row, int col) {
    const auto found = m_HeroData().find(keyOf(row, col));
    return found == m_HeroData().end() ? nullptr : &found->second;
}

void SetHeroData(const HeroObj& piece, const GridObj& grid) {
    // The piece must still carry its old row and column here. The target slot must be free, since
    // addHeroData keeps a record that is already there.
    const auto record = m_HeroData().extract(keyOf(piece.row, piece.column));
    if (!record) return;
    addHeroData(keyOf(grid.row, grid.column), {grid.row, grid.column, record.mapped().id, record.mapped().mergeLv});
}

float calAttValue(float mergeAdd, float mergeLv, float heroAdd, float heroLv) {
    // Grade 1 and level 1 give a factor of 1. With 2 a grade and 1.1 a level, grade 3 at level 2
    // gives 4 * 1.1 = 4.4.
    return std::pow(mergeAdd, mergeLv - 1) * std::pow(heroAdd, heroLv - 1);
}

}  // namespace game::Saver
