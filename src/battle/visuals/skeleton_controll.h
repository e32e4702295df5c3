// Stands between the battle and a skeleton: plays its animations with a callback, fades it, and stops it while the
// battle is paused.
#pragma once

#include <string>

#include "core/prelude.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class skeletonControll : public Component {
public:
    void fields(Fields& f) override;
    void awake() override;
    void onDestroy() override;

    // Does nothing, and drops `call`, when that animation is the current one. Otherwise `call` runs at the end of
    // every run, until the next animation is set.
    void SetAnimationName(const std::string& name, bool loop, Action<> call = {});
    // Always starts anew; `call` runs once.
    void SetAnimationNameForWaring(const std::string& name, bool loop, Action<> call);
    virtual void completeAction(const std::string& track);
    void resetAnimationName();
    // An enemy fades gradually, a hero at once.
    void setColor(bool flg, float tempRouge, bool isEnemy);

    void setGameState(bool flg);
    void OnGamePause() { OnSpeedRateChanged(0); }
    // At the battle's speed, whatever its own was before.
    void OnGameResume();
    void OnDied(bool /*forced*/) { OnSpeedRateChanged(0); }
    void OnSpeedRateChanged(float speedRatio);
    void OnStartFight() {}

    Handle<SkeletonAnimation> _animation;
    // What was playing when SetAnimationName was last called.
    std::string currPlayName;

private:
    void onRunEnded(const std::string& track);

    Action<> completeT;
    Action<> tempAction;
};

}  // namespace game
