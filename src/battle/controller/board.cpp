// The slots and the frame around them.
#include <algorithm>
#include <optional>

#include "battle/battle_rules.h"
#include "battle/game_controller.h"
#include "battle/grid_obj.h"
#include "battle/hero_obj.h"
#include "battle/saver.h"
#include "core/config_other.h"
#include "core/static_data.h"
#include "engine/assets/template.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

// Where a piece of the frame sits on its slot. Those of the right side mirror those of the left.
struct FramePiece {
    // The order matters: createFrame() uses the value as an index into frame1, frame2 and frame3.
    enum Shape { Edge, TopCorner, BottomCorner } shape;
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
};

// Row 0 is the bottom, and inner slots get no piece. For a slot of 4 by 4 the quarter is 1 and the
// corner offset 0.74, so the bottom left corner sits at (-0.74, -0.74) and the bottom right one at
// (0.74, -0.74), flipped in x.
std::optional<FramePiece> framePieceFor(int row, int column, Vec2 slotSize) {
    const StaticData& hub = StaticData::Instance();
    const Vec2 quarter = slotSize / 4.0f;
    const bool bottom = row == 0;
    // On a board with a single row that row counts as the bottom.
    const bool top = !bottom && row == hub.row - 1;
    if (column != 0 && column != hub.column - 1) {
        if (bottom) return FramePiece{FramePiece::Edge, {0, -0.45f - quarter.x}};
        if (top) return FramePiece{FramePiece::Edge, {0, quarter.y + 0.44f}};
        return std::nullopt;
    }
    const float mirror = column == 0 ? 1 : -1;
    const Vec2 corner = quarter - 0.26f;
    if (bottom) return FramePiece{FramePiece::BottomCorner, {-corner.x * mirror, -corner.y}, {mirror, 1}};
    if (top) return FramePiece{FramePiece::TopCorner, {-corner.x * mirror, corner.y}, {mirror, 1}};
    // The piece is turned by 90 degrees, so its own y axis runs across the board. That is why the
    // mirror goes into y here and into x for the corners.
    return FramePiece{FramePiece::Edge, {(quarter.x - 1.375f) * mirror, 0}, {1, mirror}, 90};
}

}  // namespace

// Measures a throwaway copy, because createRoots() needs the size before the first slot exists.
Vec2 GameController::slotSpriteSize() const {
    const Handle<GameObject> sample = gridUseObj->instantiateDormant();
    const Vec2 size = sample->get<GridObj>()->sprite->size();
    sample->destroyNow();
    return size;
}

void GameController::initGrid() {
    for (const Handle<GameObject>& child : GridTrans->children()) child->destroyNow();
    const StaticData& hub = StaticData::Instance();
    // The origin from which getPosByRowAndCol() counts. Half the width to the left centres the
    // columns, and the full height downwards puts the top row one cell below GamePosY.
    startPos = {hub.gridSizeW * -hub.column * 0.5f, hub.gridSizeH * -hub.row + ConfigOther::i().GamePosY, 0};
    addSlots(0, hub.row);
    createFrame();
}

void GameController::addSlots(int firstRow, int rowCount) {
    for (int row = firstRow; row < firstRow + rowCount; ++row) {
        for (int column = 0; column < StaticData::Instance().column; ++column) {
            const Handle<GridObj> grid = gridUseObj->instantiate(GridTrans)->get<GridObj>();
            grid->Init(row, column);
            gridDic[{row, column}] = grid;
        }
    }
}

void GameController::addGridRow(int nums) {
    // New rows start at the old count: with 4 rows, adding 2 makes rows 4 and 5. `startPos` stays
    // as it is, so existing slots keep their places and the board grows upwards.
    addSlots(StaticData::Instance().row, nums);
    StaticData::Instance().row += nums;
    // Comes after the new count is stored, since framePieceFor() finds the top row by it.
    createFrame();
}

void GameController::createFrame() {
    for (const Handle<GameObject>& old : std::exchange(frameObjList, {})) {
        // Frame pieces are children of their slots, so those of slots destroyed by initGrid() are
        // already gone.
        if (old) old->destroyNow();
    }
    const std::shared_ptr<Template> shapes[] = {frame1, frame2, frame3};
    for (const auto& [slot, grid] : gridDic) {
        const std::optional<FramePiece> piece = framePieceFor(grid->row, grid->column, grid->sprite->size());
        if (!piece) continue;
        const Handle<GameObject> object = shapes[piece->shape]->instantiate(grid->gameObject());
        object->setLocalPosition(piece->position);
        object->setLocalScale(toVec3(piece->scale, 1));
        object->setLocalRotation(piece->rotation);
        object->setActive(true);
        frameObjList.push_back(object);
    }
}

void GameController::hideGrid() {
    for (const auto& [slot, grid] : gridDic) grid->gameObject().setActive(false);
}

void GameController::showGrid() {
    for (const auto& [slot, grid] : gridDic) grid->gameObject().setActive(true);
}

// The middle of a slot in x. With 5 columns of width 2, `startPos.x` is -5, so column 0 lies at -4
// and column 4 at 4.
Vec3 GameController::getPosByRowAndCol(int row, int col) const {
    const StaticData& hub = StaticData::Instance();
    return {startPos.x + hub.gridSizeW * 0.5f + hub.gridSizeW * col, startPos.y + hub.gridSizeH * row, 0};
}

Handle<GridObj> GameController::findGridByPos(Vec2i pos) const {
    const auto found = gridDic.find({pos.x, pos.y});
    return found == gridDic.end() ? nullptr : found->second;
}

Handle<GridObj> GameController::findGrid(const HeroObj& piece) const {
    return findGridByPos(piece.slot());
}

// Slots don't know their piece; the pieces are searched for one that carries this row and column.
// Null means an empty slot.
Handle<HeroObj> GameController::returnGridEntity(const GridObj& grid) const {
    const auto found = std::ranges::find(hero, Vec2i(grid.row, grid.column), &HeroObj::slot);
    return found == hero.end() ? nullptr : *found;
}

Vec2i GameController::getCancreatePos() const {
    const std::vector<Vec2i> slots = Saver::freeSlots();
    // A full board gives kNoSlot, because pickRandom() must not get an empty list. Callers have to
    // check for it.
    return slots.empty() ? kNoSlot : pickRandom(slots);
}

}  // namespace game
