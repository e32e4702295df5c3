/*
 * Sets up a board slot for its row and column and tints it while it is selected; the sprite
 * renderer must be wired through fields() before Init runs.
 */
#include "battle/grid_obj.h"

#include "battle/game_controller.h"
#include "core/static_data.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace game {

void GridObj::fields(Fields& f) {
    f("sprite", sprite);
    f("spr1", spr1);
    f("spr2", spr2);
    f("selectColor", selectColor);
    f("normalColor", normalColor);
}

void GridObj::Init(int atRow, int atColumn) {
    row = atRow;
    column = atColumn;
    isDrag = false;
    // Neighbours differ in the parity of row + column, so they get different tiles: (0,0) and
    // (1,1) take spr1, (0,1) takes spr2.
    sprite->sprite = (row + column) % 2 == 0 ? spr1 : spr2;
    sprite->setEnabled(true);

    GameObject& object = gameObject();
    object.setName(fmt::format("gridObj{}_{}", row, column));
    object.setTag(StaticData::Instance().stringGrid);
    object.setPosition(battle().getPosByRowAndCol(row, column));
    object.setActive(true);
}

void GridObj::setColor(bool isSelect) {
    sprite->color = isSelect ? selectColor : normalColor;
}

}  // namespace game
