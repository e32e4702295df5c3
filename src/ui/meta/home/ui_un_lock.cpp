/*
 * Runs the two announcements. The hero screen fills in its hero and reveals `nextShow` a second
 * later. The feature screen works on the first entry of `lockList`: it loads the icon, flies it to
 * the entry's object, and on landing removes the entry and hides, so each showing deals with one
 * entry at most.
 */
#include "ui/meta/home/ui_un_lock.h"

#include "boot/asset_manager.h"
#include "config/guide_tables.h"
#include "config/hero_tables.h"
#include "core/language_manager.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/meta/heroes/hero_facts.h"
#include "ui/meta/heroes/ui_hero_obj.h"

namespace game {
namespace {

constexpr float kAnnouncementPause = 1;

// A scale of 0 counts as not set, and would leave the icon invisible.
float scaleOrFull(float scale) {
    return scale == 0 ? 1 : scale;
}

void dropFirstAnnouncement() {
    std::vector<lockArg>& waiting = DB::User().lockList;
    if (!waiting.empty()) waiting.erase(waiting.begin());
}

}  // namespace

void UIUnLock::fields(Fields& f) {
    UIBase::fields(f);
    f("heroObj", heroObj);
    f("heroDesText", heroDesText);
    f("nextShow", nextShow);
}

bool UIUnLock::OnShow(const ShowArg& obj) {
    nextShow->setActive(false);
    if (const int* hero = obj.as<int>()) {
        heroObj->init(*hero);
        HeroFacts::bindDescription(heroDesText, *HeroFacts::rowOf(*hero));
    }
    startRoutine(waitShow());
    return UIBase::OnShow(obj);
}

Task<> UIUnLock::waitShow() {
    co_await waitSeconds(kAnnouncementPause);
    nextShow->setActive(true);
}

void UIUnLockFunc::fields(Fields& f) {
    UIBase::fields(f);
    f("img", img);
    f("imgPos", imgPos);
    f("nameText", nameText);
    f("ScaleImgEase", ScaleImgEase);
    f("moveImgEase", moveImgEase);
    f("ImgScaleTime", ImgScaleTime);
    f("ImgMoveTime", ImgMoveTime);
}

bool UIUnLockFunc::OnShow(const ShowArg& obj) {
    // A flight left from an earlier showing would otherwise land during this one and remove an
    // entry too many.
    mySequece.kill();
    const std::vector<lockArg>& waiting = DB::User().lockList;
    // An entry outlives its button when the player left home before it was announced.
    if (waiting.empty() || !waiting.front().obj) {
        // An entry whose button is gone must leave the list, or it would stay in front and block
        // those behind it.
        dropFirstAnnouncement();
        return false;
    }

    GameObject& icon = img->gameObject();
    icon.setLocalPosition(imgPos->localPosition());
    icon.setLocalScale(0);
    icon.setActive(false);
    // The sprite may arrive after this method returns, so the icon stays inactive until it has its
    // picture.
    const auto showIcon = [this](const std::string&, SpritePtr sprite) {
        img->setSprite(std::move(sprite));
        img->gameObject().setActive(true);
    };
    AssetManager::Instance().LoadAsset<Sprite>(waiting.front().info->Img, {this, showIcon});
    if (nameText) bindKey(nameText, waiting.front().info->Des);
    fly(waiting.front());
    return UIBase::OnShow(obj);
}

void UIUnLockFunc::fly(const lockArg& feature) {
    GameObject& icon = img->gameObject();
    const Tween flight = tweenMove(icon, feature.obj->position(), ImgMoveTime).ease(moveImgEase);
    // Both inserted tweens start at `ImgScaleTime`, alongside the interval. With times of 0.5 and
    // 0.8 the icon grows until 0.5, then moves and rescales together, and lands at 1.3.
    mySequece = sequence(this)
                    .append(tweenScale(icon, scaleOrFull(feature.info->InitImgScale), ImgScaleTime).ease(ScaleImgEase))
                    .appendInterval(kAnnouncementPause)
                    .insert(ImgScaleTime, tweenScale(icon, scaleOrFull(feature.info->ImgScale), ImgMoveTime))
                    .insert(ImgScaleTime, flight.onComplete({this, &UIUnLockFunc::onLanding}));
}

void UIUnLockFunc::onLanding() {
    // The entry goes only now, so a flight that never completes leaves it first in line for the
    // next showing.
    dropFirstAnnouncement();
    HideSelf();
}

}  // namespace game
