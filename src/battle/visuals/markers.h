// The small things that pieces and enemies wear.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A boss's bar of hit points.
class EnemyHp : public Component {
public:
    void fields(Fields& f) override;
    void updateHpNum(float f);

    Handle<SpriteRenderer> hpDiSprite;  // the trough ("di")
    Handle<SpriteRenderer> hpSprite;
};

// A hero's grade ("dengji") badge.
class djbg : public Component {
public:
    void fields(Fields& f) override;
    void setLoadMerge(int mergeLv);
    void setColor(bool flg);

    std::vector<Handle<SpriteRenderer>> showList;  // these fade with the hero
    Handle<SpriteRenderer> spriteMerge;

private:
    int tempMerLv = 0;
};

// Only tags the marker of a piece that can be merged with the held one.
class fxuptip : public Component {};

}  // namespace game
