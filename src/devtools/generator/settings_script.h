// The source text of `LocalData`, a class whose properties live in the settings store.
#pragma once

#include "devtools/generator/source_text.h"

namespace game::Commonfun {

// Each row is a name, a type, a default and a comment. One of a type that the store cannot hold is left out.
TextList WriteLocalData(const std::vector<TextList>& rows);

}  // namespace game::Commonfun
