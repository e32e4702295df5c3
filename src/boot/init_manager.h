// The first code that runs. It sits in the first scene, fixes the settings of the whole process, readies the content
// and asks for the first scene change.
#pragma once

#include "core/prelude.h"

namespace game {

class InitManager : public Component {
public:
    void awake() override;
};

}  // namespace game
