// The source text of a table's classes: the asset, a sheet and a row.
#pragma once

#include "devtools/generator/source_text.h"

namespace game::Commonfun {

// The whole file, for a table of `tableCount` sheets with the columns of this one.
TextList WriteCSScript(const Sheet& sheet, const std::string& name, int tableCount);
// The row class's lookups alone. They go by the column `m_Id`, and number the sheets from 1.
TextList WriteFun(const Sheet& sheet, const std::string& name, int tableCount);

}  // namespace game::Commonfun
