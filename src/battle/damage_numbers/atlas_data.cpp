/*
 * Turns glyph rectangles given in pixels into shares of their picture and finds a glyph by its
 * name. Construction from values and loading both end in SetUnit, which needs Rect and Res to be
 * set; a later change to either needs another call.
 */
#include "battle/damage_numbers/atlas_data.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace game {

AtlasData::AtlasData(std::string name, engine::Rect rect, engine::SpritePtr res)
    : Name(std::move(name)), Rect(rect), Res(std::move(res)) {
    SetUnit();
}

void AtlasData::fields(engine::Fields& f) {
    f("Name", Name);
    f("Rect", Rect);
    f("Res", Res);
    SetUnit();
}

void AtlasData::SetUnit() {
    if (!Res) engine::fail("The glyph \"{}\" has no picture", Name);
    const engine::Vec2 size = Res->size();
    // In a picture of 512 by 256, the Rect 128, 64, 32, 64 becomes 0.25, 0.25, 0.0625, 0.25.
    UnitRect = {Rect.x / size.x, Rect.y / size.y, Rect.width / size.x, Rect.height / size.y};
}

void AtlasDataAsset::fields(engine::Fields& f) {
    f("Datas", Datas);
}

const AtlasData* AtlasDataAsset::GetData(std::string_view name) const {
    const auto found = std::ranges::find(Datas, name, &AtlasData::Name);
    return found == Datas.end() ? nullptr : &*found;
}

}  // namespace game
