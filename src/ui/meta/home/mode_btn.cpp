/*
 * Keeps two modes apart: the one in play, held in StaticData, and the other one, held in showMode
 * as the offer. Once loading is over, waitAllComplete announces the mode in play and draws the
 * offer. Each tap then goes through switchTo, which swaps the two and announces the new mode.
 */
#include "ui/meta/home/mode_btn.h"

#include "core/event_bus.h"
#include "core/language_manager.h"
#include "core/static_data.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

void modeBtn::fields(Fields& f) {
    f("mode", mode);
    f("btn", btn);
    f("modeImg", modeImg);
    f("modeText", modeText);
}

void modeBtn::awake() {
    // Not a routine: the feature's lock hides the button for a moment, which would end that.
    spawn(waitAllComplete(), this);
}

Task<> modeBtn::waitAllComplete() {
    while (world().sceneCount() > 1) co_await endOfFrame();
    const GamePlayMethod current = StaticData::Instance().currenPlayMethod;
    GEM().OnEvent(GameEventEnum::UIMainPlayBtnChangeMode, current);
    changeMode(current);
    show(showMode);
}

void modeBtn::changeMode(GamePlayMethod selectMode) {
    switch (selectMode) {
        case GamePlayMethod::Round: showMode = GamePlayMethod::EndLessDungen; break;
        case GamePlayMethod::EndLessDungen: showMode = GamePlayMethod::Round; break;
    }
}

void modeBtn::show(GamePlayMethod selectMode) {
    for (const modeRes& look : mode) {
        if (look.mode != selectMode) continue;
        modeImg->setSprite(look.modeImg);
        btn->image()->setSprite(look.modeBgImg);
        bindKey(modeText, look.modeText);
    }
    // The handler is set even if no look matches the mode; in that case the old pictures and text
    // stay.
    btn->onClick.set(this, [this, selectMode] { switchTo(selectMode); });
}

void modeBtn::switchTo(GamePlayMethod selectMode) {
    // With endless play on offer, a tap makes it the current mode and puts rounds on offer. The
    // event goes last, so listeners find both already changed.
    changeMode(showMode);
    StaticData::Instance().currenPlayMethod = selectMode;
    show(showMode);
    GEM().OnEvent(GameEventEnum::UIMainPlayBtnChangeMode, selectMode);
}

}  // namespace game
