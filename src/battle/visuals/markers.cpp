/*
 * Updates the looks of a hit point bar and a grade badge, by resizing, swapping or fading their
 * sprites.
 */
#include "battle/visuals/markers.h"

#include "battle/hero_obj.h"
#include "core/config_other.h"
#include "core/static_data.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace game {

void EnemyHp::fields(Fields& f) {
    f("hpDiSprite", hpDiSprite);
    f("hpSprite", hpSprite);
}

void EnemyHp::updateHpNum(float f) {
    // A trough 4 wide at a fraction of 0.25 gives a bar 1 wide. A negative fraction counts as
    // empty.
    hpSprite->setSize({hpDiSprite->size().x * std::max(f, 0.0f), hpSprite->size().y});
}

void djbg::fields(Fields& f) {
    f("showList", showList);
    f("spriteMerge", spriteMerge);
}

void djbg::setLoadMerge(int mergeLv) {
    // Every grade from the maximum up shares the top badge.
    const int grade = mergeLv >= StaticData::Instance().mergeMaxLv ? HeroObj::kTopGrade : mergeLv;
    // Remembers the grade asked for, so repeating it loads nothing.
    if (std::exchange(tempMerLv, grade) == grade) return;
    const auto show = [this](const std::string&, const SpritePtr& badge) { spriteMerge->sprite = badge; };
    AssetManager::Instance().LoadAsset<Sprite>(fmt::format("UI/NewUi/inside/dj_{0}.png", grade), {this, show});
}

void djbg::setColor(bool flg) {
    for (const Handle<SpriteRenderer>& part : showList) part->color.a = flg ? ConfigOther::i().transparentHeroColor : 1;
}

}  // namespace game
