/*
 * Draws a hero card and turns taps on it into actions for its owner. The three init methods meet
 * in become(), which stores the id, level and button flags, draws through show(), binds the clicks
 * and subscribes to two events. The handlers of those events lead back into init(), so a change
 * repeats the whole drawing. show() reads m_id and level, so both must be set before it runs. What
 * one drawing holds, the hero's picture and the price in upCosts, is given up by clear() before
 * the next.
 */
#include "ui/meta/heroes/ui_hero_obj.h"

#include <algorithm>

#include "boot/asset_manager.h"
#include "config/config_manager.h"
#include "config/hero_tables.h"
#include "core/event_bus.h"
#include "core/language_manager.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/meta/heroes/hero_facts.h"
#include "ui/widgets/entry_kind.h"
#include "ui/widgets/pooled_children.h"
#include "util/ui_gray_scale_image.h"

namespace game {

void UIHeroObj::fields(Fields& f) {
    f("face", face);
    f("pieceImg", pieceImg);
    f("pieceText", pieceText);
    f("fullProgImg", fullProgImg);
    f("redImg", redImg);
    f("upImg", upImg);
    f("lightBg", lightBg);
    f("lightUseBg", lightUseBg);
    f("Bg", Bg);
    f("bottomMask", bottomMask);
    f("heroImg", heroImg);
    f("heroNameText", heroNameText);
    f("lvExpProg", lvExpProg);
    f("progText", progText);
    f("lvText", lvText);
    f("bgBtn", bgBtn);
    f("infoBtn", infoBtn);
    f("useBtn", useBtn);
    f("lvUpBtn", lvUpBtn);
    f("unlockBtn", unlockBtn);
    f("lockImg", lockImg);
    f("lockedDontGrayScale", lockedDontGrayScale);
}

// The highlight takes the background's size as its preferred size, so the layout gives it the same
// extent.
void UIHeroObj::awake() {
    const Vec2 size = Bg->rectTransform().size();
    lightUseBg->setPreferredWidth(size.x);
    lightUseBg->setPreferredHeight(size.y);
}

void UIHeroObj::onDisable() {
    clear();
    unsubscribe();
    // A blank card has no quality row, hence no background to give back.
    if (m_id == kNoHero) return;
    // Images keep their pictures alive, so the other cards of this quality lose nothing.
    if (const Row<HeroQualityConfig> quality = ConfigManager::Instance().HeroQualityRef->Item(m_id)) {
        AssetManager::Instance().FreeAsset(quality->Background);
    }
}

// -- Choosing the hero

void UIHeroObj::init(int id, heroObjUseBtn buttons) {
    become(id, buttons, "", 0);
}

// The bar counts the gain here, while initCount leaves it out. With 12 pieces held after gaining 5
// and a price of 20, this shows "x5" and 12/20, and initCount shows "X5" and 7/20.
void UIHeroObj::initShowPiece(int id, int addCount) {
    become(id, heroObjUseBtn::none, fmt::format("x{}", addCount), 0);
}

void UIHeroObj::initCount(int id, int count) {
    become(id, heroObjUseBtn::none, fmt::format("X{}", std::abs(count)), count);
}

// A prize, which has a badge, is shown in colour even if the hero isn't the player's yet, or the card was grey before.
void UIHeroObj::become(int id, heroObjUseBtn buttons, const std::string& badge, int addCount) {
    pieceImg->parent()->setActive(!badge.empty());
    pieceText->setText(badge);
    btnEnum = buttons;
    m_id = id;
    level = DB::Hero().GetHeroLevel(id);
    show(addCount, badge.empty());
    if (!badge.empty()) setGray(false, false);
    setButton();

    // Cards are initialised again and again, by their owners and by their own events. Without this
    // each round would add another pair of handlers.
    unsubscribe();
    GEM().AddEvent(GameEventEnum::ResUpdate, this, &UIHeroObj::OnUpdateCallBack);
    GEM().AddEvent(GameEventEnum::HeroUpdate, this, &UIHeroObj::heroUpdateCallBack);
}

void UIHeroObj::unsubscribe() {
    GEM().RemoveEvent(GameEventEnum::ResUpdate, this, &UIHeroObj::OnUpdateCallBack);
    GEM().RemoveEvent(GameEventEnum::HeroUpdate, this, &UIHeroObj::heroUpdateCallBack);
}

// The levels sent with the event are ignored, because init reads the current one from the player's
// data.
void UIHeroObj::heroUpdateCallBack(int id, int, int) {
    if (id == m_id) init(id, btnEnum);
}

// A hero's pieces are stored as a material under the hero's own id, hence the first comparison.
// The second covers the other costs, and upCosts is filled only while the bar is full, so a change
// in coins leaves cards that lack pieces alone.
void UIHeroObj::OnUpdateCallBack(const ReduceList& list) {
    const auto concernsCard = [this](const reduceArg& entry) {
        if (!kindHas(entry, "mat")) return false;
        return entry.id == m_id || std::ranges::count(upCosts, entry.id, &reduceArg::id) > 0;
    };
    if (std::ranges::any_of(list, concernsCard)) init(m_id, btnEnum);
}

// -- Drawing

void UIHeroObj::show(int addCount, bool hasGray) {
    // This comes before the test for a blank card, so a card that turns blank also lets go of its
    // old picture and price.
    clear();
    face->setActive(m_id != kNoHero);
    if (m_id == kNoHero) return;

    const Row<HeroConfig> hero = HeroFacts::rowOf(m_id);
    const bool locked = DB::Hero().IsHeroLocked(*hero);
    showPictures();
    showName(*hero, locked);
    lockImg->setActive(locked);
    lvText->setText(std::to_string(level));

    const bool full = showPieces(addCount);
    // The full price can hold more than pieces, so a full bar alone doesn't light upImg: canPay
    // has to agree.
    if (full) upCosts = HeroFacts::priceAt(m_id, level);
    fullProgImg->setActive(full);
    redImg->setActive(full && level == 0);
    upImg->setActive(level != 0 && HeroFacts::canPay(upCosts));
    // Grey means not owned and not yet affordable in pieces: at level 0, 9/10 is grey and 10/10 is
    // in colour. An owned hero is never greyed by this rule.
    if (hasGray) setGray(level == 0 && !full, locked);
}

void UIHeroObj::showPictures() {
    const ConfigManager& tables = ConfigManager::Instance();
    const Row<HeroQualityConfig> quality = tables.HeroQualityRef->Item(m_id);
    loadSpriteInto(Bg, quality->Background);
    loadSpriteInto(bottomMask, quality->BottomMask);
    // The path is kept so that clear() can free this picture later.
    heroImgPath = tables.HeroLevelRef->Item(m_id, HeroFacts::shownPosition(m_id, level))->UiShow;
    loadSpriteInto(heroImg, heroImgPath);
}

// A locked hero's card shows how to unlock it where the name would be.
void UIHeroObj::showName(const HeroConfig& hero, bool locked) {
    if (locked) {
        HeroFacts::bindLockHint(heroNameText, hero);
    } else {
        bindKey(heroNameText, hero.Name);
    }
}

// Without a price for the next level the bar reads 0/0, stays empty and never counts as full,
// which also avoids dividing by zero. With 12 held, addCount 5 and a price of 20 it reads 7/20 at
// 0.35.
bool UIHeroObj::showPieces(int addCount) {
    const std::optional<int> price = HeroFacts::cardsAt(m_id, level);
    const int need = price.value_or(0);
    const int have = price ? DB::Mat().getMat(m_id)->count.toInt() - addCount : 0;
    lvExpProg->setValue(need == 0 ? 0 : static_cast<float>(have) / static_cast<float>(need));
    progText->setText(fmt::format("{0}{1}{2}", have, "/", need));
    return need > 0 && have >= need;
}

// The second loop has to come last, as it overrides the first for images found in both lists. The
// images are collected on the first call and reused, so any added to the card later are not
// reached.
void UIHeroObj::setGray(bool isGray, bool isLocked) {
    if (allGrayScale.empty()) allGrayScale = gameObject().getAllInChildren<UIGrayScaleImage>(true);
    for (const Handle<UIGrayScaleImage>& image : allGrayScale) image->setGrayscale(isGray);
    for (const Handle<UIGrayScaleImage>& image : lockedDontGrayScale) image->setGrayscale(isLocked);
}

void UIHeroObj::clear() {
    // The path is emptied as it is handed over, so calling clear() twice, as a redraw followed by
    // onDisable does, frees the picture once.
    if (!heroImgPath.empty()) AssetManager::Instance().FreeAsset(std::exchange(heroImgPath, ""));
    upCosts.clear();
}

// -- Buttons

void UIHeroObj::setShowBtn(heroObjUseBtn buttons) {
    btnEnum = buttons;
    setButton();
}

void UIHeroObj::setButton() {
    using enum UIHeroObjActionEnum;
    hideShowBtn();
    bgBtn->onClick.set(this, [this] {
        if (m_id == kNoHero) return;
        // The buttons open before the owner hears of the tap, so whatever the owner does in
        // response, such as closing them again, has the last word.
        clickBgShowBtn();
        btnAction(this, ClickBg);
    });
    infoBtn->onClick.set(this, [this] { btnAction(this, Info); });
    useBtn->onClick.set(this, [this] { btnAction(this, Use); });
    lvUpBtn->onClick.set(this, [this] { btnAction(this, LvUp); });
    unlockBtn->onClick.set(this, [this] { btnAction(this, UnLock); });
}

void UIHeroObj::hideShowBtn() {
    lightBg->gameObject().setActive(false);
    for (const Handle<Button>& button : {infoBtn, useBtn, lvUpBtn, unlockBtn}) button->gameObject().setActive(false);
}

// Locked and not owned are different states: a hero at level 0 may already be open for purchase.
// The flags choose which buttons are possible, and the pieces held decide between spending and
// information.
void UIHeroObj::clickBgShowBtn() {
    hideShowBtn();
    const bool locked = DB::Hero().IsHeroLocked(m_id);
    const bool hasPieces = HeroFacts::holdsCardsAt(m_id, level);
    const auto reveal = [this](const Handle<Button>& button) {
        lightBg->gameObject().setActive(true);
        button->gameObject().setActive(true);
    };

    // A card offering info and use shows level-up and use at 20/20 pieces, but info and use at
    // 7/20. For a locked hero, unlock stands in for level-up.
    if (offers(heroObjUseBtn::infoBtn)) {
        const Handle<Button>& spend = locked ? unlockBtn : lvUpBtn;
        reveal(hasPieces ? spend : infoBtn);
    }
    if (offers(heroObjUseBtn::useBtn)) reveal(useBtn);
    // A card with neither flag can still offer the purchase of an open hero that the player
    // doesn't own but has the pieces for.
    if (!offers(heroObjUseBtn::infoBtn | heroObjUseBtn::useBtn) && level == 0 && !locked && hasPieces)
        reveal(unlockBtn);
}

// True if any flag in the argument is set: buttons of 12 (4 | 8) match infoBtn, since 12 & 4 is 4,
// but not bgBtn, since 12 & 2 is 0.
bool UIHeroObj::offers(heroObjUseBtn button) const {
    return (static_cast<int>(btnEnum) & static_cast<int>(button)) != 0;
}

}  // namespace game
