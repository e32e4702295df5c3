// The flame dragon's breath ("huoyan": flame): a box that stands for two seconds and scorches all inside it at
// intervals. It reaches from its object along that object's up axis.
#pragma once

#include <vector>

#include "battle/damage_packet.h"
#include "core/prelude.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class EnemyManager;

class huoyanBullet : public Component {
public:
    void fields(Fields& f) override;
    void update() override;
    void onDisable() override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;

    void setAttackView(receivedDamageView rView, float distance);

private:
    void scorch(EnemyManager& enemy);

    Handle<BoxCollider2D> _collider2d;
    // Optional: a picture one unit long, which is stretched to the flame's reach.
    Handle<GameObject> stretched;

    receivedDamageView _receivedDamageView;
    std::vector<Handle<EnemyManager>> attackList;
    bool isActive = false;
    bool isBoom = false;
    float hitJinage = 0.5f;  // the interval
    float currentCountTime = 0;
    float continueTime = 0;
};

}  // namespace game
