// One slot of the board: a checkered tile with a collider by which touches find it.
#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class HeroObj;

class GridObj : public Component {
public:
    void fields(Fields& f) override;

    // Names the slot "gridObj<row>_<column>" and puts it in its place.
    void Init(int atRow, int atColumn);
    void setColor(bool isSelect);
    // The tiles look the same in every region.
    void updateGridSprite(const std::string& /*name*/) {}

    int row = 0;
    int column = 0;
    Handle<HeroObj> dragObj;
    bool isDrag = false;

    Handle<SpriteRenderer> sprite;
    std::shared_ptr<Sprite> spr1, spr2;
    Color selectColor, normalColor;
};

}  // namespace game
