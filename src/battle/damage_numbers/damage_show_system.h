// Draws all the damage numbers of a battle as one mesh. Each digit, icon and burst is a quad that rises, swells along
// a sine curve, fades and expires.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/damage_numbers/damage_show_type.h"
#include "core/prelude.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

struct AtlasData;
struct AtlasDataAsset;

// One quad.
struct DamageOne {
    Vec2 Position{0};   // of its number
    float OffsetX = 0;  // from there, before the zoom
    Vec2 ShowSize{0};   // half its extent, before the zoom
    Rect UnitRect{};
    engine::Color Color{};
    float MoveTimer = 0;
};

// A scale is half a glyph's size in world units for each of its pixels. The zoom runs between two angles, in degrees.
struct DamageTuning {
    float FontScale = 0.004f, FontSpacingX = 0.1f;
    float CriticScale = 0.01f, CriticSpacingX = 0.2f;
    float KillScale = 0.01f, KillSpacingX = 0.2f;
    float ResistanceScale = 0.003f, ResistanceSpacingX = 0.09f;
    float VulnerabilityScale = 0.008f, VulnerabilitySpacingX = 0.18f;
    float IconSpacingX = 0.01f;
    float FontFadeDelay = 0;
    float MaxMoveTimer = 2;
    float MoveSpeed = 0.2f;
    float ZoomStartSin = 0, ZoomEndSin = 0, ZoomSpeed = 0;
};

class DamageShowSystem : public Trackable {
public:
    void Initialize(int basicDamage, const std::shared_ptr<Material>& material, const Handle<GameObject>& root);
    void CleanUp();

    // Shown without its sign, and from 100,000 on in thousands.
    void AddDamage(int value, Vec2 position, Color color, DamageShowType type);
    void Update(float deltaTime);
    void updateColor(float fValue) { transparentValue = fValue; }
    const std::vector<DamageOne>& quads() const { return _damages; }

    DamageTuning tuning;
    // Multiplies each number's own fade.
    float transparentValue = 1;

private:
    struct Style;

    Style styleOf(DamageShowType type) const;
    void addBurst(Vec2 position, int length);
    void addIcon(const Style& style, Vec2 position, int length);
    void move(float deltaTime);
    void rebuildMesh();

    std::vector<DamageOne> _damages;
    Handle<MeshRenderer> _renderer;
    std::shared_ptr<AtlasDataAsset> _atlas;
    int _basicDamage = 10;
    bool _isInitialized = false;
};

}  // namespace game
