/*
 * Turns each hit into a handful of quads and redraws them together every frame. AddDamage picks a
 * style from the flags and appends burst, icon and digits to the shared list, with sizes and
 * offsets fixed at that moment. Update then ages and lifts the quads, drops the expired ones and
 * rebuilds the mesh, where zoom and overall transparency come in. Initialize has to come first: it
 * makes the renderer and starts loading the atlas, and numbers added before the atlas has arrived
 * are dropped.
 */
#include "battle/damage_numbers/damage_show_system.h"

#include <cstdint>

#include "battle/damage_numbers/atlas_data.h"
#include "boot/asset_manager.h"
#include "config/config_manager.h"
#include "config/constants.h"
#include "engine/base/jobs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/material.h"

namespace game {
namespace {

constexpr const char* kAtlasAddress = "Assets/GameObj/DamageShow/AtlasAsset.asset";
constexpr int kUsualQuads = 256;
// Some 250 numbers, which already cover the board. More would only cost time.
constexpr std::size_t kMostQuads = 1000;
constexpr int kQuadsPerBatch = 16;

DamageTuning tuningOf(const GameViewConst& view) {
    return {
        .FontScale = view.DamageFontScale,
        .FontSpacingX = view.DamageFontSpacingX,
        .CriticScale = view.DamageCriticScale,
        .CriticSpacingX = view.DamageCriticSpacingX,
        .KillScale = view.DamageKillScale,
        .KillSpacingX = view.DamageKillSpacingX,
        .ResistanceScale = view.DamageResistanceScale,
        .ResistanceSpacingX = view.DamageResistanceSpacingX,
        .VulnerabilityScale = view.DamageVulnerabilityScale,
        .VulnerabilitySpacingX = view.DamageVulnerabilitySpacingX,
        .IconSpacingX = view.DamageIconSpacingX,
        .FontFadeDelay = view.DamageFadeDelay,
        .MaxMoveTimer = view.DamageDisplayDuration,
        .MoveSpeed = view.DamageMoveSpeed,
        .ZoomStartSin = view.DamageZoomStartSin,
        .ZoomEndSin = view.DamageZoomEndSin,
        .ZoomSpeed = view.DamageZoomSpeed,
    };
}

std::string textOf(int value) {
    // Widened first, since the lowest int has no positive counterpart in its own type. The
    // division below cuts the rest off, so 123,999 reads 123k.
    const std::int64_t size = std::abs(std::int64_t{value});
    return size >= 100000 ? fmt::format("{0}k", size / 1000) : std::to_string(size);
}

// One frame of one quad. It runs on worker threads.
struct DamageShowJob {
    void operator()(int index) const {
        // Each index touches its own quad alone, so the batches need no lock.
        DamageOne& quad = DataArray[index];
        quad.MoveTimer += DeltaTime;
        quad.Position.y += DeltaTime * Speed;
        // Full until FadeDelay, then falling evenly to 0. With a delay of 0 and a duration of 2, a
        // quad 0.5 seconds old has 0.75. This replaces the alpha given to AddDamage, and a
        // duration of 0 skips the division.
        quad.Color.a = FadeDuration > 0 ? 1 - clamp01((quad.MoveTimer - FadeDelay) / FadeDuration) : 1;
    }

    DamageOne* DataArray;
    float DeltaTime, Speed, FadeDelay, FadeDuration;
};

}  // namespace

struct DamageShowSystem::Style {
    float scale;
    float spacing;
    std::string prefix{};  // of its glyphs' names; "i" for italics
    std::string_view icon{};
    float iconSpacing = 0;
};

void DamageShowSystem::Initialize(int basicDamage, const MaterialPtr& material, const Handle<GameObject>& root) {
    // A second Initialize thus removes the former layer and its quads before it makes new ones.
    CleanUp();
    _basicDamage = basicDamage;
    _damages.reserve(kUsualQuads);
    _renderer = GameObject::create("DamageLayer", root)->add<MeshRenderer>();
    _renderer->gameObject().setPosition(Vec3(0));
    _renderer->setSortingLayer("Damage");
    _renderer->additive = material && material->additive();

    const auto keep = [this](const std::string&, const std::shared_ptr<AtlasDataAsset>& atlas) {
        _atlas = atlas;
        // The atlas may arrive after CleanUp has destroyed the layer, so the renderer is checked
        // here.
        if (_renderer && atlas && !atlas->Datas.empty()) _renderer->sprite = atlas->Datas.front().Res;
    };
    AssetManager::Instance().LoadAsset<AtlasDataAsset>(kAtlasAddress, {this, keep});
    tuning = tuningOf(*GetConfig<GameViewConst>());
    _isInitialized = true;
}

void DamageShowSystem::CleanUp() {
    _damages.clear();
    if (_renderer) _renderer->gameObject().destroyNow();
    _isInitialized = false;
}

// ---- Laying a number out

DamageShowSystem::Style DamageShowSystem::styleOf(DamageShowType type) const {
    const DamageTuning& t = tuning;
    // The order of the tests is the precedence: Kill together with Critic takes the Kill style and
    // shows no icon.
    if (hasFlag(type, DamageShowType::Kill)) return {t.KillScale, t.KillSpacingX, "i"};
    if (hasFlag(type, DamageShowType::Critic)) {
        return {t.CriticScale, t.CriticSpacingX, "i", "critic_icon", t.CriticSpacingX};
    }
    if (hasFlag(type, DamageShowType::Resistance)) {
        return {t.ResistanceScale, t.ResistanceSpacingX, "", "resistance_icon", t.IconSpacingX};
    }
    if (hasFlag(type, DamageShowType::Vulnerability)) {
        return {t.VulnerabilityScale, t.VulnerabilitySpacingX, "", "vulnerability_icon", t.IconSpacingX};
    }
    return {t.FontScale, t.FontSpacingX};
}

void DamageShowSystem::AddDamage(int value, Vec2 position, Color color, DamageShowType type) {
    // The limit is tested once for each number, so one that starts at 999 quads is still added
    // whole.
    if (!_atlas || hasFlag(type, DamageShowType::Swallow) || _damages.size() >= kMostQuads) return;
    const std::string text = textOf(value);
    const int length = static_cast<int>(text.size());
    const Style style = styleOf(type);
    if (hasFlag(type, DamageShowType::Kill)) addBurst(position, length);
    if (!style.icon.empty()) addIcon(style, position, length);

    for (int i = 0; i < length; ++i) {
        const AtlasData* glyph = _atlas->GetData(style.prefix + text[i]);
        if (!glyph) continue;
        const Vec2 size = glyph->Rect.size() * style.scale;
        // Centres the digits on the position: three of them stand at -1, 0 and 1 steps, two at
        // -0.5 and 0.5. A step is the scaled width plus the spacing, so 50 pixels at 0.004 with
        // 0.1 give 0.3. A character without a glyph leaves its place empty.
        const float offset = (i - (length - 1) / 2.0f) * (size.x + style.spacing);
        _damages.push_back({position, offset, size, glyph->UnitRect, color});
    }
}

void DamageShowSystem::addBurst(Vec2 position, int length) {
    const AtlasData* burst = _atlas->GetData("baoji");
    const AtlasData* digit = _atlas->GetData("i0");
    if (!burst || !digit) return;
    const float digitWidth = tuning.KillScale * digit->Rect.width;
    // The burst grows with the digits: three of 50 pixels at scale 0.01 give 1.5, and the margin
    // makes it 1.8. Its height does not depend on their number.
    const Vec2 size = 1.2f * Vec2(digitWidth * length, tuning.KillScale * burst->Rect.height);
    _damages.push_back({position - 0.3f * digitWidth, 0, size, burst->UnitRect, kWhite});
}

void DamageShowSystem::addIcon(const Style& style, Vec2 position, int length) {
    const AtlasData* icon = _atlas->GetData(style.icon);
    const AtlasData* digit = _atlas->GetData(style.prefix + '0');
    if (!icon || !digit) return;
    const Vec2 size = icon->Rect.size() * style.scale;
    // Places the icon left of the digits: half the width of one digit more than there are, then
    // the icon's own size and the spacing. Three digits of 50 pixels at 0.01, an icon of 0.4 and a
    // spacing of 0.2 give -1.6.
    const float offset = -0.5f * digit->Rect.width * (length + 1) * style.scale - size.x - style.iconSpacing;
    _damages.push_back({position, offset, size, icon->UnitRect, kWhite});
}

// ---- The frame

void DamageShowSystem::Update(float deltaTime) {
    if (!_isInitialized) return;
    move(deltaTime);
    rebuildMesh();
}

void DamageShowSystem::move(float deltaTime) {
    // The fade lasts from its delay to the end of the quad's life, so a quad is gone just as it
    // turns invisible.
    const DamageShowJob job{_damages.data(), deltaTime, tuning.MoveSpeed, tuning.FontFadeDelay,
                            tuning.MaxMoveTimer - tuning.FontFadeDelay};
    // The job is passed by reference and the list shrinks right after, so this relies on
    // parallelFor returning only when its batches are done.
    parallelFor(static_cast<int>(_damages.size()), kQuadsPerBatch, std::cref(job));
    std::erase_if(_damages, [this](const DamageOne& quad) { return quad.MoveTimer >= tuning.MaxMoveTimer; });
}

void DamageShowSystem::rebuildMesh() {
    _renderer->gameObject().setPosition(Vec2(0));
    Mesh& mesh = _renderer->mesh;
    mesh.clear();
    for (const DamageOne& quad : _damages) {
        const float progress = tuning.ZoomSpeed * clamp01(quad.MoveTimer / tuning.MaxMoveTimer);
        // The angle moves from start to end as progress goes from 0 to 1. From 30 to 90 degrees
        // with ZoomSpeed 2, a quarter of the life gives 60 degrees and a zoom of 0.87; from half
        // the life on it stays at 1.
        const float zoom = std::sin(lerpClamped(tuning.ZoomStartSin, tuning.ZoomEndSin, progress) * kDegToRad);
        // The offset is zoomed along with the size, so the digits spread from the centre and keep
        // their proportions.
        const Vec2 center = quad.Position + Vec2(zoom * quad.OffsetX, 0);
        const Vec2 half = zoom * quad.ShowSize;
        mesh.addQuad(Rect::between(center - half, center + half), quad.UnitRect,
                     quad.Color.withAlpha(quad.Color.a * transparentValue));
    }
}

}  // namespace game
