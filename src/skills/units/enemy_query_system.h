// Finds the enemies in a circle or a rectangle without allocating: the requester describes the area and owns the list.
#pragma once

#include <array>
#include <vector>

#include "skills/units/unit_interfaces.h"

namespace game {

class IEnemyQueryRequester {
public:
    virtual std::vector<Handle<Enemy>>& QueryResultReceiver() = 0;

protected:
    ~IEnemyQueryRequester() = default;
};

class ICircleParamProvider {
public:
    virtual Vec3 QueryCenter() const = 0;
    virtual float QueryRadius() const = 0;

protected:
    ~ICircleParamProvider() = default;
};

class IRectangleParamProvider {
public:
    virtual Vec3 QueryCenter() const = 0;
    // The full width and height.
    virtual Vec2 QueryRange() const = 0;

protected:
    ~IRectangleParamProvider() = default;
};

// A query sees at most 128 colliders. An enemy with two of them in the area is found twice.
class EnemyQuerySystem {
public:
    explicit EnemyQuerySystem(int enemyLayer) : _layerMask(layerMask(enemyLayer & 31)) {}

    // A requester that provides both shapes gets the rectangle; one that provides neither, an empty list.
    void Query(IEnemyQueryRequester& requester);
    void DoCircleQuery(const ICircleParamProvider& paramProvider, int& resultCount);
    void DoRectangleQuery(const IRectangleParamProvider& paramProvider, int& resultCount);
    void OutputResult(IEnemyQueryRequester& requester, int resultCount);

private:
    std::array<Handle<Collider2D>, 128> _collidersCache;
    LayerMask _layerMask;
};

namespace TransformExtend {

// The squared distance: cheap, and ordered like the distance.
inline float FastDistance(const GameObject& self, const Vec3& position) {
    return lengthSquared(self.position() - position);
}
inline float FastDistance(const GameObject& self, const GameObject& other) {
    return FastDistance(self, other.position());
}

}  // namespace TransformExtend

}  // namespace game
