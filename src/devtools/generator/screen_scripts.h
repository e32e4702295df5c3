// The starting source texts of a new screen, whose class is split over several files.
#pragma once

#include "devtools/generator/source_text.h"

namespace game::Commonfun {

// How each of them begins, up to the class's opening brace.
TextList CSPathOne(const std::string& name);

// Making its one instance, and destroying it.
TextList WriteDemoCSScriptMain(const std::string& name);
TextList WriteDeleteInstance(const std::string& name);
// A component that makes the screen below itself.
TextList CreateScript1(const std::string& name);
// A sample of a subscription, and the close button.
TextList WriteDemoCSScriptEvent(const std::string& name);
TextList WriteDemoCSScriptBtn(const std::string& name);

}  // namespace game::Commonfun
