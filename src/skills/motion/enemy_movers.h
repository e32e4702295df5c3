// The ways in which enemies walk, all at the enemy's present speed. Templates may also carry each mover's layout
// settings (start rows, offsets); only the straight walker places its enemy, so the others' take no part.
#pragma once

#include <vector>

#include "skills/motion/enemy_move_base.h"

namespace game {

// Straight down a column.
class EnemyAutoMove : public EnemyMoveBase {
public:
    void fields(Fields& f) override;
    // Needs a running battle, for its board.
    Vec2 InitMove(const Board& board, float targetColumn, float targetRow) override;

private:
    void OnMove(float deltaTime) override { walkDown(deltaTime); }

    float _startYOffset = 0;
};

// Straight down too, in spite of its name.
class EnemyMoveCurved : public EnemyMoveBase {
public:
    void fields(Fields& f) override;

private:
    void OnMove(float deltaTime) override { walkDown(deltaTime); }

    int _yOffset = 2;
};

// Sets out toward a point, and bounces off a left and a right bound.
class EnemyMoveDiagonally : public EnemyMoveBase {
public:
    void fields(Fields& f) override;

    Vec2 _targetPosition{0};
    Vec2 _xBound{0};

private:
    void PrepareMove() override { direction_ = normalized(_targetPosition - Vec2(gameObject().position())); }
    void OnMove(float deltaTime) override;

    float _startYOffset = 0;
    Vec2 direction_{0};
};

// To and fro across the board.
class EnemyMoveLeftRight : public EnemyMoveBase {
public:
    void fields(Fields& f) override;
    void start() override;
    Vec2 InitMove(const Board&, float, float) override { return gameObject().position(); }

private:
    void OnMove(float deltaTime) override;

    float speedMin = 0;
    float speedMax = 0;
    int _startMinRow = -1;
    int _startMaxRow = 3;
    float _speed = 0;
    float direction_ = 1;
    float halfWidth_ = 0;
};

// Through its waypoints, and then straight down.
class EnemyMovePath : public EnemyMoveBase {
public:
    void AddWayPoint(Vec2 point) { wayPoints_.push_back(point); }
    void onDisable() override;

protected:
    EnemyMovePath() = default;

private:
    void OnMove(float deltaTime) override;

    std::vector<Vec2> wayPoints_;
    std::size_t next_ = 0;
};

class EnemyMoveSideWay : public EnemyMovePath {
public:
    void fields(Fields& f) override;

private:
    int _startYIndex = -1;
    int _startXIndexMin = 1;
    int _startXIndexMax = 3;
};

class EnemyMoveSurround : public EnemyMovePath {
public:
    void fields(Fields& f) override;

private:
    int _yOffset = 2;
    int _routeTopIndex = -1;
};

}  // namespace game
