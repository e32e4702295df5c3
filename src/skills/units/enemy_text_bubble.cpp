/*
 * Shows speech bubbles from a shared list of reusable objects. Create takes a closed bubble or
 * loads a new one, and Initialize sets its text, place and time. From then on update counts the
 * time, keeps the box fitted to the text and follows the target, until Close switches the object
 * off and so frees it for the next message.
 */
#include "skills/units/enemy_text_bubble.h"

#include "boot/asset_manager.h"
#include "core/event_bus.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_label.h"
#include "skills/units/enemy.h"

namespace game {
namespace {

constexpr const char* kBubbleTemplate = "Assets/GameObj/EnemyTextBubble.prefab";

struct Bubbles {
    std::vector<Handle<GameObject>> _listBubbles;
};

// The list outlives the scenes, and their bubbles don't.
std::vector<Handle<GameObject>>& listedBubbles() {
    auto& bubbles = global<Bubbles>()._listBubbles;
    // Dropping the dead handles here lets the callers use each entry without a check.
    std::erase_if(bubbles, [](const auto& bubble) { return !bubble; });
    return bubbles;
}

void openBubble(const GameObject* notBelow, Action<EnemyTextBubble&> initialize) {
    for (const Handle<GameObject>& bubble : listedBubbles()) {
        // Passes over bubbles in use, and closed ones that hang directly below the given object.
        if (bubble->activeSelf() || (notBelow && bubble->parentPointer() == notBelow)) continue;
        // Filled in before it is switched on, so that it doesn't appear with its last message.
        initialize(*bubble->get<EnemyTextBubble>());
        return bubble->setActive(true);
    }
    // The callback holds its own copy of the initializer, since it may run after this function has
    // returned.
    AssetManager::Instance().LoadAsset(kBubbleTemplate, [initialize](const std::string&, Handle<GameObject> bubble) {
        if (!bubble) return;
        listedBubbles().push_back(bubble);
        initialize(*bubble->get<EnemyTextBubble>());
    });
}

}  // namespace

void EnemyTextBubble::Create(const std::string& message, Handle<Enemy> target, float showTime) {
    openBubble(&target->gameObject(), [=](EnemyTextBubble& bubble) { bubble.Initialize(message, target, showTime); });
}

void EnemyTextBubble::Create(const std::string& message, const Vec3& position, float showTime) {
    openBubble(nullptr, [=](EnemyTextBubble& bubble) { bubble.Initialize(message, position, showTime); });
}

bool EnemyTextBubble::HasActiveBubble() {
    return std::ranges::any_of(listedBubbles(), [](const auto& bubble) { return bubble->activeSelf(); });
}

void EnemyTextBubble::DestroyAll() {
    // The list is emptied as well, or openBubble could pick a bubble that has been handed back.
    for (const auto& bubble : std::exchange(listedBubbles(), {})) AssetManager::Instance().FreeGameObject(bubble);
}

void EnemyTextBubble::fields(Fields& f) {
    f("_txtMessage", _txtMessage);
    f("_box", _box);
    f("_ancher", _ancher);
    f("_ancherOffset", _ancherOffset);
    f("_borderOffset", _borderOffset);
}

void EnemyTextBubble::awake() {
    // Bound from waking to destruction, not while enabled, so the removal in onDestroy has to name
    // the same event and method.
    GEM().AddEvent(GameEventEnum::GameRevivedEvent, this, &EnemyTextBubble::OnGameRevived);
}

void EnemyTextBubble::onDestroy() {
    GEM().RemoveEvent(GameEventEnum::GameRevivedEvent, this, &EnemyTextBubble::OnGameRevived);
}

void EnemyTextBubble::Initialize(const std::string& message, Handle<Enemy> target, float showTime) {
    _target = std::move(target);
    // Placed at once, so it doesn't show at its last position until the next update.
    if (_target) follow();
    show(message, showTime);
}

void EnemyTextBubble::Initialize(const std::string& message, const Vec3& position, float showTime) {
    _target = nullptr;
    gameObject().setLocalPosition(position + _ancherOffset);
    show(message, showTime);
}

void EnemyTextBubble::show(const std::string& message, float showTime) {
    _txtMessage->setText(message);
    fitBox();
    _timeCount = 0;
    _showTime = showTime;
}

void EnemyTextBubble::Close() {
    _target = nullptr;
    gameObject().setActive(false);
}

void EnemyTextBubble::update() {
    fitBox();
    // Checked before the time is added, so the bubble closes one update after its time has run
    // out.
    if (_timeCount >= _showTime) return Close();
    _timeCount += Time::delta();
    // A bubble at a fixed point, or one whose target object is gone, stays where it is until its
    // time is up.
    if (!_target) return;
    if (_target->Dead()) return Close();
    follow();
}

void EnemyTextBubble::fitBox() {
    const Vec2 size = _txtMessage->textSize() + _borderOffset;
    // Runs every frame, so the box is touched only when the size really differs.
    if (!nearlyEqual(_box->size(), size)) _box->setSize(size);
}

void EnemyTextBubble::follow() {
    gameObject().setPosition(_target->gameObject().position() + _ancherOffset);
}

}  // namespace game
