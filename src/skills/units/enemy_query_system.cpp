/*
 * Turns a requester's area into a list of enemies. Query picks the shape, the matching physics
 * overlap fills a shared cache of colliders, and OutputResult moves the hits into the requester's
 * list. The cache serves one query at a time, so each overlap has to be followed by its own
 * output.
 */
#include "skills/units/enemy_query_system.h"

#include "engine/physics/physics.h"
#include "skills/units/enemy.h"

namespace game {

void EnemyQuerySystem::Query(IEnemyQueryRequester& requester) {
    int count = 0;
    // The shape interfaces are unrelated to the requester's, so the cast looks at the whole object
    // behind it.
    if (const auto* rectangle = dynamic_cast<IRectangleParamProvider*>(&requester)) {
        DoRectangleQuery(*rectangle, count);
    } else if (const auto* circle = dynamic_cast<ICircleParamProvider*>(&requester)) {
        DoCircleQuery(*circle, count);
    }
    OutputResult(requester, count);
}

void EnemyQuerySystem::DoCircleQuery(const ICircleParamProvider& paramProvider, int& resultCount) {
    const Shape2D area = Shape2D::circle(paramProvider.QueryCenter(), paramProvider.QueryRadius());
    resultCount = overlapInto(area, _layerMask, _collidersCache);
}

void EnemyQuerySystem::DoRectangleQuery(const IRectangleParamProvider& paramProvider, int& resultCount) {
    const Shape2D area = Shape2D::box(paramProvider.QueryCenter(), paramProvider.QueryRange(), 0);
    resultCount = overlapInto(area, _layerMask, _collidersCache);
}

void EnemyQuerySystem::OutputResult(IEnemyQueryRequester& requester, int resultCount) {
    auto& found = requester.QueryResultReceiver();
    found.clear();
    // Taking the handles out leaves the used slots empty, so a second output for the same overlap
    // would find no colliders.
    for (int i = 0; i < resultCount; ++i) {
        // The running battle's enemies share the layer, and have no Enemy.
        const Handle<Collider2D> collider = std::exchange(_collidersCache.at(i), nullptr);
        if (const auto enemy = collider->gameObject().get<Enemy>()) found.push_back(enemy);
    }
}

}  // namespace game
