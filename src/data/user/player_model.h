// The shape that the player's models share. Each is a pair of classes: `...Base` holds the saved fields, with their
// defaults as initialisers, and `...DB` adds the rules and whatever lasts only for one run. A plain field is read by
// `Name()` and written, and saved, by `setName(value)`; a list, array or map is changed through its public view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/center/bound_collections.h"
#include "data/center/data_model.h"
#include "data/record.h"

namespace game {

class PlayerModel : public DataModel {
public:
    void InitData() override;
    virtual void InitDataFinish() {}

protected:
    static constexpr DBValueAttribute kSaved = DBValue(DBStoreType::Save, DBPutType::Local, DBMergeType::Remote);

    // The game clock, in Unix seconds.
    static std::int64_t now();
};

}  // namespace game
