/*
 * Moves enemies a step at a time, scaled by the owner's speed and the frame time. The base class
 * decides when `OnMove` runs; the code here picks the direction and changes the position.
 * Directions and the waypoint index persist between frames, so a turn is only a flipped sign and a
 * path resumes where it stopped.
 */
#include "skills/motion/enemy_movers.h"

#include "battle/game_controller.h"
#include "core/static_data.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "skills/units/enemy.h"

namespace game {

void EnemyAutoMove::fields(Fields& f) {
    EnemyMoveBase::fields(f);
    f("_startYOffset", _startYOffset);
}

Vec2 EnemyAutoMove::InitMove(const Board&, float targetColumn, float targetRow) {
    // Only x and z come from the cell. The height is `_startYOffset`, so the target row does not
    // set y.
    const Vec3 cell = battle().getPosByRowAndCol(toInt(targetRow), toInt(targetColumn));
    gameObject().setPosition(Vec3(cell.x, _startYOffset, cell.z));
    return gameObject().position();
}

void EnemyMoveCurved::fields(Fields& f) {
    EnemyMoveBase::fields(f);
    f("_yOffset", _yOffset);
}

void EnemyMoveDiagonally::fields(Fields& f) {
    EnemyMoveBase::fields(f);
    f("_startYOffset", _startYOffset);
    f("_targetPosition", _targetPosition);
    f("_xBound", _xBound);
}

void EnemyMoveDiagonally::OnMove(float deltaTime) {
    moveBy(direction_ * Owner().Speed() * deltaTime);
    const float x = gameObject().position().x;
    // The direction is tested as well as the position, because a slow enemy can still be outside
    // on the next frame. With a left bound of -2, x = -2.05 turns it right; at -2.01 it already
    // heads inward and is not turned again.
    if ((x < _xBound[0] && direction_.x < 0) || (x > _xBound[1] && direction_.x > 0)) direction_.x = -direction_.x;
}

void EnemyMoveLeftRight::fields(Fields& f) {
    EnemyMoveBase::fields(f);
    f("speedMin", speedMin);
    f("speedMax", speedMax);
    f("_startMinRow", _startMinRow);
    f("_startMaxRow", _startMaxRow);
}

void EnemyMoveLeftRight::start() {
    direction_ = randomRange(0, 2) == 0 ? -1 : 1;
    _speed = randomRange(speedMin, speedMax);
    halfWidth_ = StaticData::Instance().gridSizeW * StaticData::Instance().column * 0.5f;
}

void EnemyMoveLeftRight::OnMove(float deltaTime) {
    moveBy({direction_ * _speed * Owner().Speed() * deltaTime, 0});
    // Multiplying by the direction covers both edges in one test. With a half width of 3, x = -3.1
    // and direction -1 give 3.1, so it turns; direction 1 then gives -3.1, and it walks back in.
    if (gameObject().position().x * direction_ >= halfWidth_) direction_ = -direction_;
}

// A path lasts for one enabling. Without new waypoints the enemy then walks straight down.
void EnemyMovePath::onDisable() {
    wayPoints_.clear();
    next_ = 0;
}

void EnemyMovePath::OnMove(float deltaTime) {
    constexpr float kReachedSquared = 0.0001f;
    if (next_ >= wayPoints_.size()) return walkDown(deltaTime);
    const Vec2 goal = wayPoints_[next_];
    const Vec2 from = gameObject().position();
    // A goal closer than 0.01 counts as reached, since so short a vector gives no dependable
    // direction.
    if (lengthSquared(goal - from) > kReachedSquared) {
        const Vec2 direction = normalized(goal - from);
        const Vec2 to = from + direction * Owner().Speed() * deltaTime;
        gameObject().setPosition(toVec3(to));
        // The goal is still ahead while the dot product is positive. With a goal at 1 and steps of
        // 0.4, the enemy stands at 0.4, 0.8 and 1.2; there the product is negative and the next
        // waypoint is taken from where it stands.
        if (glm::dot(direction, goal - to) > 0) return;
    }
    ++next_;
}

void EnemyMoveSideWay::fields(Fields& f) {
    EnemyMovePath::fields(f);
    f("_startYIndex", _startYIndex);
    f("_startXIndexMin", _startXIndexMin);
    f("_startXIndexMax", _startXIndexMax);
}

void EnemyMoveSurround::fields(Fields& f) {
    EnemyMovePath::fields(f);
    f("_yOffset", _yOffset);
    f("_routeTopIndex", _routeTopIndex);
}

}  // namespace game
