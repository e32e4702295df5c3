// Tasks that show effects and bubbles, and play sounds.

#include "boot/asset_manager.h"
#include "core/sound_controller.h"
#include "engine/render/particle_system.h"
#include "skills/tasks/task_bases.h"
#include "skills/units/enemy_text_bubble.h"
#include "ui/framework/particle_obj.h"

namespace game::behaviors {
namespace {

// Shows a pooled effect, and runs at least until that has arrived. The effect goes back when the task ends, unless
// `ReturnInstantly` lets it go: then it lasts `Duration`, or with `Infinite` stays.
class EffectPlayer : public TreeAction {
protected:
    // The follow switch has a different variable name in each subclass, so it is bound here and
    // not beside its declaration.
    explicit EffectPlayer(std::string_view followName) : follow_(this, followName) {}

private:
    SharedString AssetRefPath{this, "AssetRefPath"};
    // Used only when `AssetRefPath` is blank; then its GUID serves as the address to load.
    SharedAf Prefab{this, "Prefab"};
    SharedFloat Duration{this, "Duration"};
    SharedVector3 FixedPosition{this, "FixedPosition"};
    SharedVector2 Direction{this, "Direction", Vec2(-1, 0)};
    SharedFloat Rotation{this, "Rotation"};
    SharedFloat ScaleX{this, "ScaleX", 1};
    SharedFloat ScaleY{this, "ScaleY", 1};
    SharedBool Infinite{this, "Infinite"};
    SharedBool ReturnInstantly{this, "ReturnInstantly"};
    SharedBool SyncPosition{this, "SyncPosition"};
    SharedBool SyncRotation{this, "SyncRotation"};
    SharedVector2 OffsetPosition{this, "OffsetPosition"};

    // What it follows, if it follows.
    virtual Handle<GameObject> leader() const = 0;
    // False for an effect at a fixed place, which needs no leader. `synchronise` follows
    // `leader()` without a test, so each path to it has to ask this first.
    bool lacksLeader() const { return *follow_ && !leader(); }

    void onStart() override {
        timer_ = 0;
        // Starts no load; `tick` makes the same test and fails the task.
        if (lacksLeader()) return;
        arrival_ = spawn(fetch(this, run_, isBlank(*AssetRefPath) ? Prefab->objGUID : *AssetRefPath));
    }

    // It outlives the task, to free an effect that arrives when the tree's object is gone.
    static Task<> fetch(Handle<EffectPlayer> player, unsigned run, std::string address) {
        // The arguments are taken by value, so they live in the coroutine's own frame while it
        // waits. After this line the player may be gone or in a later run.
        const Handle<GameObject> effect = co_await AssetManager::Instance().LoadAsset(address);
        // A load started in run 0 arrives with `run` 0; if the task has ended meanwhile, `run_` is
        // 1 and the effect is given back, not shown. The leader is asked for again because it may
        // have vanished during the wait.
        if (player && player->run_ == run && !player->lacksLeader()) {
            player->show(effect);
        } else {
            AssetManager::Instance().FreeGameObject(effect);
        }
    }

    void show(const Handle<GameObject>& effect) {
        effect_ = effect;
        effect->setLocalScale({*ScaleX, *ScaleY, effect->localScale().z});
        effect->setLocalEulerAngles({0, 0, *Rotation});
        // Place and angle are set before the effect is activated, so it doesn't appear where it
        // was last used. With `SyncRotation` this also overrides the `Rotation` set above.
        synchronise(true);
        effect->setActive(true);
    }

    // A following effect points the way from the world's origin to its leader.
    void synchronise(bool forced) {
        // `forced` gives the effect its first place even without `SyncPosition`; later calls move
        // it only with that set.
        if (forced || *SyncPosition) {
            // `OffsetPosition` counts only when following; a fixed position is used as it stands.
            effect_->setPosition(*follow_ ? leader()->position() + toVec3(*OffsetPosition) : *FixedPosition);
        }
        if (!*SyncRotation) return;
        const Vec2 direction = *follow_ ? Vec2(normalized(leader()->position())) : *Direction;
        // The angle is taken from the x axis, so the direction (1, 0) leaves the effect unturned
        // and the default (-1, 0) turns it half round.
        effect_->setLocalEulerAngles({0, 0, signedAngle({1, 0}, direction)});
    }

    TaskStatus tick() override {
        if (lacksLeader()) return Failure;
        // No effect yet means that the load is still under way. If the load is over and still
        // nothing was shown, waiting longer would never end, so the task fails.
        if (!effect_) return arrival_.done() ? Failure : Running;
        if (*ReturnInstantly) return letGo();
        synchronise(false);
        if (*Infinite) return Running;
        // Counts only from the first tick after the arrival, so loading time doesn't shorten the
        // show.
        timer_ += Time::delta();
        return timer_ >= *Duration ? Success : Running;
    }

    TaskStatus letGo() {
        // Emptying `effect_` first keeps `onEnd` from freeing an effect that is meant to outlast
        // the task.
        const Handle<GameObject> effect = std::exchange(effect_, nullptr);
        if (*Infinite) return Success;
        const auto wrapper = effect->getOrAdd<particleObj>();
        // The particle system is searched for only once; a wrapper that is already on the object
        // keeps the one it has.
        if (!wrapper->ps) wrapper->ps = effect->getInChildren<ParticleSystem>();
        wrapper->Init(effect->position(), *Duration, true);
        return Success;
    }

    void onEnd() override {
        // Advancing the number cuts off a load that is still under way: on arrival it no longer
        // matches and frees its effect.
        ++run_;
        AssetManager::Instance().FreeGameObject(std::exchange(effect_, nullptr));
    }

    SharedBool follow_;
    Handle<GameObject> effect_;
    Future<> arrival_;
    unsigned run_ = 0;  // tells a load that its run has ended
    float timer_ = 0;
};

class PlayVFX final : public EffectPlayer {
public:
    PlayVFX() : EffectPlayer("FollowSelf") {}

private:
    Handle<GameObject> leader() const override { return gameObject(); }
};

class PlayVFXToEnemy final : public EffectPlayer {
public:
    PlayVFXToEnemy() : EffectPlayer("Follow") {}

private:
    SharedEnemy Target{this, "Target"};

    // An empty `Target` yields no leader, which `lacksLeader` turns into a failed task when
    // following is on.
    Handle<GameObject> leader() const override { return *Target ? &Target->gameObject() : nullptr; }
};

class PlaySound final : public TreeAction {
    SharedString SoundName{this, "SoundName"};

    // Played on start, so once per run; `tick` then succeeds without waiting for the sound to
    // finish.
    void onStart() override { soundController::Instance().PlayEffect(*SoundName, false); }
    TaskStatus tick() override { return Success; }
};

class ShowBubble final : public EnemyAction {
    SharedBool Self{this, "Self", true};
    SharedString MessageKey{this, "MessageKey"};  // the text itself
    SharedVector3 Position{this, "Position"};
    SharedFloat ShowTime{this, "ShowTime", 3};

    TaskStatus tick() override {
        // `Position` counts only in this branch. With `Self` the bubble is given the enemy
        // instead, and the task fails if the tree has none.
        if (!*Self) {
            EnemyTextBubble::Create(*MessageKey, *Position, *ShowTime);
            return Success;
        }
        if (!_enemy) return Failure;
        EnemyTextBubble::Create(*MessageKey, _enemy, *ShowTime);
        return Success;
    }
};

}  // namespace

// EffectPlayer is abstract and so not listed; its variables reach the tree through the two players
// derived from it.
void registerEffects() {
    registerTasks<PlayVFX, PlayVFXToEnemy, PlaySound, ShowBubble>();
}

}  // namespace game::behaviors
