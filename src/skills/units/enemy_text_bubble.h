// A speech bubble that hangs over an enemy, or stands at a point, for a few seconds. Closed bubbles are used again.
#pragma once

#include <string>

#include "skills/units/unit_interfaces.h"

namespace engine {
class SpriteRenderer;
class WorldLabel;
}  // namespace engine

namespace game {

class EnemyTextBubble : public Component {
public:
    // The message is shown as it stands; it is not a text key.
    static void Create(const std::string& message, Handle<Enemy> target, float showTime);
    static void Create(const std::string& message, const Vec3& position, float showTime);
    static bool HasActiveBubble();
    static void DestroyAll();

    void Initialize(const std::string& message, Handle<Enemy> target, float showTime);
    void Initialize(const std::string& message, const Vec3& position, float showTime);
    void Close();
    void OnGameRevived() { gameObject().setActive(false); }

    void fields(Fields& f) override;
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void show(const std::string& message, float showTime);
    void fitBox();
    void follow();

    Handle<WorldLabel> _txtMessage;
    Handle<SpriteRenderer> _box;
    Handle<SpriteRenderer> _ancher;  // "anchor": the pointer under the box
    Vec3 _ancherOffset{0};
    float _borderOffset = 0.25f;
    float _showTime = 3;
    Handle<Enemy> _target;
    float _timeCount = 0;
};

}  // namespace game
