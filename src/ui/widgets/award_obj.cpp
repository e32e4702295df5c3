/*
 * Draws one reward or cost entry into a template with many optional parts. Each init drops the tap
 * and the hint of the entry shown before, picks a picture by kind, chooses between the plain and
 * the hero-card image, fills the labels and ends with the pop-in. The order matters: the picture
 * step may add a tap or change the amount's visibility after the defaults are set, and the pop-in
 * scales the image that the frame step chose.
 */
#include "ui/widgets/award_obj.h"

#include "boot/asset_manager.h"
#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/economy_tables.h"
#include "config/hero_tables.h"
#include "core/language_manager.h"
#include "core/static_data.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/framework/particle_obj.h"
#include "ui/widgets/common_screens.h"
#include "ui/widgets/entry_kind.h"
#include "ui/widgets/flying_counter.h"
#include "ui/widgets/material_tags.h"
#include "ui/widgets/pooled_children.h"
#include "util/number_tools.h"

namespace game {
namespace {

constexpr const char* kContentsScreen = "UI/UICommon/UIBoxDes";

// Looked up under the entry's id whatever its kind: card bags and chests have material rows of the same id that name
// them. An id without a row leaves the name and description empty.
Row<MaterialConfig> materialOf(const reduceArg& entry) {
    return GetConfig<MaterialConfigTable>()->GetRowData(entry.id);
}

}  // namespace

void awardObj::fields(Fields& f) {
    f("resImg", resImg);
    f("resObj1", resObj1);
    f("resImg2", resImg2);
    f("resObj2", resObj2);
    f("resObjTips", resObjTips);
    f("text", text);
    f("nameText", nameText);
    f("textDes", textDes);
    f("mask", mask);
    f("clickBtn", clickBtn);
    f("scaleTime", scaleTime);
}

void awardObj::init(const reduceArg& entry, bool showCount, const std::string& resImgStr, bool showMask) {
    reduce = entry;
    text->gameObject().setActive(showCount);
    onTap(nullptr);
    if (resObjTips) resObjTips->setActive(false);
    if (resImgStr.empty()) {
        showOwnPicture();
    } else {
        loadSpriteInto(resImg, resImgStr);
    }

    const Row<MaterialConfig> material = materialOf(entry);
    // This runs even when a picture was given by address. That picture goes into resImg, so a hero
    // card in a template with a second image still shows its own.
    showFrame(resImg2 && kindHas(entry, "mat") && isTagged(entry.id, "heroCard"));
    // Cleared first, because an entry without a material row would otherwise keep the previous
    // entry's name.
    if (nameText) nameText->setText("");
    if (nameText && material) bindKey(nameText, material->MatShowName);
    text->setText(entry.count.toString());
    if (mask) mask->setActive(showMask);
    if (textDes) {
        // In a template with a description label this has the last word on the amount: it shows
        // unless the material's Find is "removeAd".
        text->gameObject().setActive(!material || material->Find != "removeAd");
        textDes->setText(material ? material->Des : "");
    }
    show();
}

// The kinds are tried in order, so an entry whose kind contains both "card" and "box" is drawn as
// a card. One that matches none leaves the picture as it was.
void awardObj::showOwnPicture() {
    StaticData& hub = StaticData::Instance();
    if (kindHas(reduce, "mat")) {
        resImg->setSprite(hub.matSpr.at(reduce.id));
        if (!isTagged(reduce.id, "QualityCard")) return;
        if (resObjTips) resObjTips->setActive(true);
        // canSelectHero is read when the tap comes, not when the icon is drawn. The entry's own id
        // serves when it holds no value.
        onTap([&hub, id = reduce.id] { UIManager::Instance().ShowUI(kContentsScreen, hub.canSelectHero.valueOr(id)); });
    } else if (kindHas(reduce, "card")) {
        loadSpriteInto(resImg, GetConfig<HeroBagConfigTable>()->GetRowData(reduce.id)->Icon);
        if (resObjTips) resObjTips->setActive(true);
        onTap([&hub, entry = reduce] { UIManager::Instance().ShowUI(kContentsScreen, hub.cardSelectHero(entry)); });
    } else if (kindHas(reduce, "box")) {
        // The count alone decides here, whatever showCount said: 1 or -1 hides the amount, 3 shows
        // it.
        text->gameObject().setActive(reduce.count.abs().toInt() != 1);
        loadSpriteInto(resImg, chestPictureOf(reduce));
        onTap([entry = reduce] { UIManager::Instance().ShowUI(kChestScreen, entry); });
    }
}

// An icon with nothing to open leaves its taps to whatever holds it.
void awardObj::onTap(Action<> open) {
    if (!clickBtn) return;
    clickBtn->onClick.clear();
    clickBtn->setEnabled(static_cast<bool>(open));
    if (open) clickBtn->onClick.add(std::move(open));
}

void awardObj::showFrame(bool isHeroCard) {
    useResImg = isHeroCard ? resImg2 : resImg;
    resImg->gameObject().setActive(!isHeroCard);
    if (resObj1) resObj1->setActive(!isHeroCard);
    if (!resImg2) return;
    resImg2->gameObject().setActive(isHeroCard);
    if (resObj2) resObj2->setActive(isHeroCard);
    if (!isHeroCard) return;
    resImg2->setSprite(StaticData::Instance().matSpr.at(reduce.id));
    if (const auto sparkle = resImg2->gameObject().getInChildren<particleObj>())
        sparkle->Init(gameObject().position(), false);
}

// A pop-in still running is stopped first, so that two tweens do not work on one scale. A
// scaleTime of zero shows the picture at full size at once; otherwise it grows from nothing in
// unscaled time, which a paused or slowed game does not hold up.
void awardObj::show() {
    GameObject& picture = useResImg->gameObject();
    killTweens(&picture);
    picture.setLocalEulerAngles(Vec3(0));
    picture.setLocalScale(scaleTime == 0 ? 1 : 0);
    if (scaleTime != 0) tweenScale(picture, 1, scaleTime).unscaled();
}

// Only the number rolls, while the unit is that of the end amount from the first step. If the
// parts are 12 and K and the label's number is 5, it runs from 5K to 12K.
void awardObj::rollNum(Decimal endCount, float rollTime, Action<> act) {
    const auto parts = Tools::NumUnitArr(endCount);
    const auto draw = [this, unit = parts[1]](int number) { text->setText(fmt::format("{0}{1}", number, unit)); };
    rollSequenceOf(this, parseInt(text->text()), parseInt(parts[0]), rollTime, draw, act);
}

void addAwardIcon(const AssetRef& icon, Handle<GameObject> parent, const reduceArg& entry, bool showCount) {
    // The entry is captured by value, so the callback does not depend on the caller's copy still
    // existing.
    addPooledChild(icon, parent, [=](GameObject& object) { object.get<awardObj>()->init(entry, showCount); });
}

}  // namespace game
