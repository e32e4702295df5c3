/*
 * Fills two kinds of pooled field number, then hands them back. A merge label counts down in
 * update, and a rising number is released by the last step of its tween.
 */
#include "ui/battle/field_labels.h"

#include <algorithm>

#include "boot/asset_manager.h"
#include "core/static_data.h"
#include "engine/scene/fields.h"
#include "engine/text/world_label.h"
#include "util/number_tools.h"

namespace game {
namespace {

std::string spriteTag(textImg image) {
    // The tag carries the enum's own number, so critical gives "<sprite=1>"; reordering textImg
    // would change the pictures.
    return image == textImg::none ? "" : fmt::format("<sprite={}>", static_cast<int>(image));
}

}  // namespace

void heroMergeObj::fields(Fields& f) {
    f("superObj", superObj);
    f("atk", atk);
    f("hp", hp);
    f("showTime", showTime);
}

void heroMergeObj::init(int level, float attack, float hitPoints) {
    superObj->setActive(level == StaticData::Instance().mergeMaxLv);
    atk->setText(fmt::format("{}+{}", spriteTag(textImg::atk), toInt(attack)));
    hp->setText(fmt::format("{}+{}", spriteTag(textImg::hp), toInt(hitPoints)));
    nowTime = showTime;
}

void heroMergeObj::update() {
    if (nowTime > 0) nowTime = std::max(nowTime - Time::delta(), 0.0f);
    // The clamp above makes the exact test for 0 work, and -1 then marks the label as released, so
    // it is freed once per init.
    if (nowTime != 0) return;
    nowTime = -1;
    AssetManager::Instance().FreeGameObject(gameObject());
}

void RiseObj::fields(Fields& f) {
    f("scaleSize", scaleSize);
    f("scaleTime", scaleTime);
    f("riseTime", riseTime);
    f("text", text);
}

void RiseObj::setPos(Vec3 start, Vec3 end, textImg image, Decimal number, Color color) {
    const bool pops = image == textImg::critical;
    // A pooled object keeps its last scale, so a plain number is set back to 1, while a critical
    // one starts from nothing.
    gameObject().setLocalScale(pops ? 0 : 1);
    gameObject().setPosition(start);
    text->setText(spriteTag(image) + Tools::NumUnit(number));
    text->color = color;

    // A sequence left from an earlier use would otherwise go on moving the object and free it
    // early.
    mySequence.kill();
    mySequence = sequence(this);
    if (pops) mySequence.append(tweenScale(gameObject(), scaleSize, scaleTime).ease(Ease::OutBack));
    mySequence.append(tweenMove(gameObject(), end, riseTime).ease(Ease::Linear)).appendCallback([this] {
        AssetManager::Instance().FreeGameObject(gameObject());
    });
}

}  // namespace game
