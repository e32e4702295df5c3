// The YAML text that holds a table's rows, and the metadata that ties it to the table's class. "Reslove" is "resolve".
#pragma once

#include "devtools/generator/source_text.h"

namespace game::Commonfun {

// One row. A column of a type that isn't known is left out.
TextList LineToList(const TextList& names, const TextList& types, const TextList& row);
// The data rows of one sheet.
TextList ResloveData(const Sheet& sheet, const TextList& names, const TextList& types);
// Those of several, all with the columns of the first.
TextList ResloveDataMul(const std::vector<Sheet>& sheets);

// The head of the asset, which `ResloveDataMul` continues.
TextList WriteDataAsset(const std::string& name);
// The file beside the class. Its guid follows from the name, and is the one that the asset refers to.
TextList WriteCSScriptMeta(const std::string& name);

}  // namespace game::Commonfun
