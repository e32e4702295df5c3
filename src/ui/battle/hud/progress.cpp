/*
 * Draws how far the battle has come. An endless battle gets a bar with markers and a clock; other
 * battles get a strip of round icons. Icons arrive through createTipObj, and each arrival lays out
 * the whole strip anew. RefreshRoundTop picks between a strip that moves along with the current
 * round and one that stands still for the last rounds, then highlights the current round.
 */
#include <algorithm>

#include "battle/battle_rules.h"
#include "battle/game_controller.h"
#include "boot/asset_manager.h"
#include "core/tweens/move_tweens.h"
#include "core/tweens/scale_tweens.h"
#include "engine/ui/label.h"
#include "ui/battle/round_waring_obj.h"
#include "ui/battle/ui_game.h"
#include "ui/widgets/pooled_children.h"
#include "util/clock_text.h"

namespace game {
namespace {

// The strip has places for the current round and the next two, and after them one for the last round.
constexpr int kComingPlaces = 3;
constexpr float kPlaceWidth = 150;
constexpr float kStripSlideSeconds = 0.3f;

// Places run from 0 and lie 150 apart: place 0 is at x 50, place 1 at 200 and place 3 at 500.
Vec3 placeOnStrip(int place) {
    return {kPlaceWidth * static_cast<float>(place) + 50, 0, 0};
}

void slideOnStrip(GameObject& icon, Vec3 to, Action<> then = {}) {
    AniLp2Lp::Create(icon, icon.localPosition(), to,
                     {.dur = kStripSlideSeconds, .callBack = std::move(then), .isIgnoreTime = true});
}

void showAsLastRound(roundWaringObj& icon, int place) {
    icon.gameObject().setLocalPosition(placeOnStrip(place));
    icon.showAll(false);
    icon.gameObject().setActive(true);
}

void showAsComingRound(roundWaringObj& icon, int place, bool leadsToNext, bool animate) {
    GameObject& object = icon.gameObject();
    object.setActive(true);
    icon.showDiban(false);
    icon.showArrowObj(leadsToNext);
    if (!animate) return object.setLocalPosition(placeOnStrip(place));
    slideOnStrip(object, placeOnStrip(place));
    // The icon entering the third place was hidden until now, so it grows from a tenth of its size
    // while the others slide.
    if (place == kComingPlaces - 1)
        AniScale::Create(object, 0.1f, 1, {.dur = kStripSlideSeconds, .isIgnoreTime = true});
}

void slideOffStrip(roundWaringObj& icon) {
    GameObject& object = icon.gameObject();
    icon.showDiban(false);
    // The icon leaves by one place to the left, from x 50 to -100, and is switched off only when
    // it gets there.
    slideOnStrip(object, {object.localPosition().x - kPlaceWidth, 0, 0},
                 {&object, [&object] { object.setActive(false); }});
}

}  // namespace

void UIGame::resetProgress() {
    // The exchange empties the member first, so it holds no markers that are already back in the
    // pool.
    for (const Handle<GameObject>& marker : std::exchange(listObj, {})) AssetManager::Instance().FreeGameObject(marker);
    updateProgress(0);
    updateTimeText(0);
    roundTopParent->setActive(!isEndless());
    textTime->gameObject().setActive(isEndless());
    progressParent->gameObject().setActive(isEndless());
}

void UIGame::updateProgress(float share) {
    progress->setSize(0, std::min(share, 1.0f) * progressParent->size().x);
}

void UIGame::updateTimeText(int seconds) {
    textTime->setText(Commonfun::IntChooseTime2(seconds));
}

void UIGame::createTipObj(float value, const std::string& address) {
    const auto placeMarker = [this, value](GameObject& marker) {
        const float width = progressParent->size().x;
        // Positions count from the bar's middle: on a bar 400 wide, a value of 0.25 lies at -100
        // and 0.5 at 0.
        marker.setLocalPosition(Vec3(width * value - width * 0.5f, 0, 0));
        listObj.push_back(marker);
    };
    const auto placeRound = [this, value, address](GameObject& object) {
        // The count before adding is the new icon's place for the moment; RefreshRoundTop moves it
        // where it belongs.
        object.setLocalPosition(placeOnStrip(static_cast<int>(roundList.size())));
        roundList.push_back(object.get<roundWaringObj>());
        roundList.back()->setOrder(toInt(value), address);
        RefreshRoundTop(false);
    };
    // In an endless battle the address is the marker's own prefab. Otherwise the prefab is fixed
    // and the address goes to setOrder.
    if (isEndless()) return addPooledChild(AssetRef(address), progressParent->gameObject(), {this, placeMarker});
    addPooledChild(AssetRef("Assets/GameObj/Hero/waringObjNew.prefab"), roundTopParent, {this, placeRound});
}

void UIGame::RefreshRoundTop(bool animate) {
    const int count = static_cast<int>(roundList.size());
    const int current = battle().currentWaveOder;
    // Rounds count from 1. With 10 rounds, the strip moves up to round 7, where 10 - 7 = 3, and
    // stands still from round 8.
    if (count - current >= kComingPlaces) {
        layOutComingRounds(current, animate);
    } else {
        layOutLastRounds();
    }
    // This follows the layout, which switches the highlight off on the coming icons. The test
    // covers icons still being added, when the current round may have none yet.
    if (count >= current) roundList.at(current - 1)->showDiban(true);
}

void UIGame::layOutComingRounds(int current, bool animate) {
    const int count = static_cast<int>(roundList.size());
    // With 10 rounds and round 4 current, the strip shows 4, 5, 6 and then 10. Rounds 7 to 9 are
    // left out, so 6 gets no arrow.
    const bool roundsLeftOut = count - current > kComingPlaces;
    int place = 0;
    for (int round = 1; round < count; ++round) {
        roundWaringObj& icon = *roundList[round - 1];
        if (round >= current && place < kComingPlaces) {
            showAsComingRound(icon, place, !(roundsLeftOut && place == kComingPlaces - 1), animate);
            ++place;
        } else if (round == current - 1 && animate) {
            slideOffStrip(icon);
        } else {
            // Later rounds wait where they will grow.
            if (round >= current) icon.gameObject().setLocalPosition(placeOnStrip(kComingPlaces - 1));
            icon.gameObject().setActive(false);
        }
    }
    // The loop skips the last round. At least three rounds come before it here, so its place is 3.
    showAsLastRound(*roundList.back(), place);
}

void UIGame::layOutLastRounds() {
    const int last = static_cast<int>(roundList.size()) - 1;
    int place = 0;
    for (int index = 0; index <= last; ++index) {
        roundWaringObj& icon = *roundList[index];
        // With 10 rounds, indexes 0 to 5 are hidden, 6 to 8 take places 0 to 2 and the last takes
        // place 3. With four rounds or fewer, all of them stay visible.
        if (index == last) {
            showAsLastRound(icon, place);
        } else if (index < last - kComingPlaces) {
            icon.gameObject().setActive(false);
        } else {
            showAsComingRound(icon, place++, true, false);
        }
    }
}

}  // namespace game
