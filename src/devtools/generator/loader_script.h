// The source text of `LoadContent`, a class with a method for each asset index to load. "Wirth" is "write".
#pragma once

#include "devtools/generator/source_text.h"

namespace game::Commonfun {

// The head of the class; the caller closes it.
TextList WirthLoadContent1();
// One method, named after the folders of `assetPath`, which is relative to the data folder. Its call is appended to
// `callList`.
TextList WirthLoadContent2(const std::string& resultClass, const std::string& assetPath, TextList& callList);

}  // namespace game::Commonfun
