// Plays an object's animations by name, and calls back when one has run to its end or signals an event.
// It drives a state machine (`animator`), a plain clip player (`anima`) or both.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/prelude.h"

namespace engine {
class Animation;
class Animator;
}  // namespace engine

namespace game {

class engineAnimaTool : public Component {
public:
    void fields(Fields& f) override;
    void update() override;
    bool receive(std::string_view message, const std::string& argument) override;

    void Play(const std::string& s);
    // Runs `act` once, when the animation `name` has ended. It may be registered before or after `Play`, but an
    // animation that is played from inside such a callback is forgotten, and its end is not reported.
    void addNoFrameAct(const std::string& name, Action<> act);
    // What the events in clips call: runs the `actDic` entry of the clip that is playing.
    void playCallBack();

    Handle<Animator> animator;
    Handle<Animation> anima;
    std::map<std::string, Action<>> actDic;         // by clip name; entries stay
    std::map<std::string, Action<>> NoFrameActDic;  // by animation name; each runs once
    std::optional<std::string> nowPlayName;
    // The animation has been seen running, so an end that is seen now is not the previous animation's.
    bool AnimaIsStart = false;

private:
    bool stateHasEnded();
    bool clipHasEnded();
    void fire();
};

}  // namespace game
