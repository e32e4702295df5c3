/*
 * Starts animations by name and watches for their end by polling. Play stores the name, and update
 * then asks the animator, or without one the clip player, whether that animation has ended. When
 * it has, fire runs the callback registered under the name and forgets both.
 */
#include "util/engine_anima_tool.h"

#include "engine/anim/clip_player.h"
#include "engine/scene/fields.h"

namespace game {

void engineAnimaTool::fields(Fields& f) {
    f("animator", animator);
    f("anima", anima);
}

bool engineAnimaTool::receive(std::string_view message, const std::string&) {
    if (message != "playCallBack") return false;
    playCallBack();
    return true;
}

void engineAnimaTool::Play(const std::string& s) {
    nowPlayName = s;
    if (animator && animator->hasState(s)) {
        if (animator->normalizedTime() >= 1) AnimaIsStart = false;
        animator->play(s);
    }
    if (anima) {
        AnimaIsStart = false;
        anima->play(s);
    }
}

void engineAnimaTool::addNoFrameAct(const std::string& name, Action<> act) {
    // A second registration under one name replaces the first.
    NoFrameActDic[name] = std::move(act);
}

void engineAnimaTool::playCallBack() {
    if (!animator && !anima) return;
    const auto found = actDic.find(animator ? animator->clipName() : anima->playingName());
    // Runs a copy, so the callback may change its own entry in actDic.
    if (found != actDic.end()) Action<>(found->second)();
}

void engineAnimaTool::update() {
    if (!nowPlayName || NoFrameActDic.empty()) return;
    if (animator ? stateHasEnded() : anima && clipHasEnded()) fire();
}

bool engineAnimaTool::stateHasEnded() {
    // The first update past the end only sets the flag and the next reports it, so a time left
    // over from the previous state doesn't count at once.
    return animator->normalizedTime() >= 1 && std::exchange(AnimaIsStart, true);
}

bool engineAnimaTool::clipHasEnded() {
    const bool playing = anima->isPlaying(*nowPlayName);
    const float time = anima->normalizedTime(*nowPlayName);
    const bool atEnd = playing && time >= 1;
    // Until the clip has been seen playing, a time of 0 means not started rather than rewound.
    if (!atEnd && !AnimaIsStart) {
        AnimaIsStart = playing;
        return false;
    }
    // A clip that ends by itself is rewound.
    if (!atEnd && time != 0) return false;
    anima->stop();
    AnimaIsStart = true;
    return true;
}

void engineAnimaTool::fire() {
    const std::string name = *nowPlayName;
    const auto found = NoFrameActDic.find(name);
    if (found == NoFrameActDic.end()) return;
    AnimaIsStart = false;
    // The name and the action are copies because the callback may call Play or change the map. The
    // erase goes by name for the same reason.
    contain(name, Action<>(found->second));
    NoFrameActDic.erase(name);
    nowPlayName.reset();
}

}  // namespace game
