// The glyphs of the damage numbers: named rectangles of one picture.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {
class Fields;
class Sprite;
}  // namespace engine

namespace game {

struct AtlasData {
    AtlasData() = default;
    AtlasData(std::string name, engine::Rect rect, std::shared_ptr<engine::Sprite> res);

    void fields(engine::Fields& f);
    void SetUnit();

    std::string Name;
    engine::Rect Rect;  // in pixels from the bottom left
    std::shared_ptr<engine::Sprite> Res;
    engine::Rect UnitRect;  // the same in shares of the picture
};

struct AtlasDataAsset {
    void fields(engine::Fields& f);
    // Null for an unknown name.
    const AtlasData* GetData(std::string_view name) const;

    std::vector<AtlasData> Datas;
};

}  // namespace game
