// The task that tweens an object's position, rotation or scale.

#include "engine/anim/tween.h"
#include "engine/base/curve.h"
#include "skills/tasks/task_bases.h"

namespace game::behaviors {
namespace {

enum class TweenAnimationType { None, Move, LocalMove, Rotate, LocalRotate, Scale };

// Succeeds at once, or with `ReturnUntilFound` when its tween completes. The tween goes on after the task has ended,
// but pauses and stops with the tree.
class TweenAnimationBase : public TreeAction {
protected:
    Setting<TweenAnimationType> animationType{this, "animationType"};
    SharedFloat delay{this, "delay"};
    SharedFloat duration{this, "duration", 1};
    Setting<bool> isRelative{this, "isRelative"};
    Setting<bool> isFrom{this, "isFrom"};
    Setting<bool> isIndependentUpdate{this, "isIndependentUpdate"};
    Setting<bool> autoKill{this, "autoKill", true};
    Setting<LoopType> loopType{this, "loopType"};
    Setting<Ease> easeType{this, "easeType", Ease::OutQuad};
    SharedField<Curve> customEase{this, "customEase"};
    Setting<RotateMode> optionalRotationMode{this, "optionalRotationMode"};
    SharedInt loops{this, "loops", 1};
    Setting<bool> isSpeedBased{this, "isSpeedBased"};
    Setting<bool> ReturnUntilFound{this, "ReturnUntilFound"};

    void Play() {
        _tweenComplete = false;
        _tween.relative(*isRelative);
        if (*isFrom) _tween.from();
        _tween.delay(*delay).loops(*loops, *loopType).autoKill(*autoKill).speedBased(*isSpeedBased).ease(*easeType);
        if (*easeType == Ease::Custom) _tween.ease([curve = *customEase](float t) { return curve.evaluate(t); });
        _tween.unscaled(*isIndependentUpdate).onComplete({this, [this] { _tweenComplete = true; }}).play();
    }

    Tween _tween;

private:
    TaskStatus tick() override { return *ReturnUntilFound && !_tweenComplete ? Running : Success; }
    void onPause(bool paused) override { paused ? _tween.pause() : _tween.play(); }
    void onTreeComplete() override { _tween.kill(); }

    bool _tweenComplete = false;
};

class TweenTransform final : public TweenAnimationBase {
    SharedGameObject target{this, "target"};
    SharedVector3 endValueV3{this, "endValueV3"};

    void onStart() override {
        _tween.kill();
        // Known by the task and not by the object, so that the object's own components leave it alone.
        _tween = makeTween(objectOrOwn(target)).target(this);
        Play();
    }

    Tween makeTween(GameObject& object) const {
        using enum TweenAnimationType;
        switch (*animationType) {
            case Move: return tweenMove(object, *endValueV3, *duration);
            case LocalMove: return tweenLocalMove(object, *endValueV3, *duration);
            case Rotate: return tweenRotate(object, *endValueV3, *duration, *optionalRotationMode);
            case LocalRotate: return tweenLocalRotate(object, *endValueV3, *duration, *optionalRotationMode);
            case Scale: return tweenScale(object, *endValueV3, *duration);
            default: return {};
        }
    }
};

}  // namespace

void registerTweens() {
    registerTasks<TweenTransform>();
}

}  // namespace game::behaviors
