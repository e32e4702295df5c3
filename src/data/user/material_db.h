// Every currency and item that the player holds: gold, energy, diamonds, experience, hero cards, keys and the rest.
// Holdings change through the cost and reward engine, `CommonTools::reduce`.
#pragma once

#include <string_view>

#include "config/row.h"
#include "data/mat_arg.h"
#include "data/user/player_model.h"

namespace game {

struct MaterialConfig;

class MaterialBase : public PlayerModel {
public:
    // By the LinkId of the material's row.
    DBDictionary<int, Record<MatArg>> Contents;

protected:
    void fields(FieldList& f) override;

    engine::OrderedMap<int, Record<MatArg>> contents;
};

class MaterialDB : public MaterialBase {
public:
    // The id of the holding given for a tag that no row has.
    static constexpr int kUnknownId = 1'000'000'000;

    // The stored holding. For a material that the player doesn't hold: none with `canResultNull`, else a new and
    // unsaved holding of 0. An id without a row throws.
    Record<MatArg> getMat(int id, bool canResultNull = false) const;
    // The same for the first row with exactly this tag.
    Record<MatArg> getMat(std::string_view find, bool canResultNull = false) const;
    // None without such a row.
    Row<MaterialConfig> GetMatInfo(int id) const;
    bool CheckMatEnough(int id, int count) const;

    // Gives each material its starting amount when it is first seen, and the grants of this app version once.
    void InitMatData();

private:
    Record<MatArg> holdingOf(int key, bool canResultNull) const;
};

}  // namespace game
