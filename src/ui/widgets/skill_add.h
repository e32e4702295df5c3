// The icon of a skill picked in battle, in the frame of its grade.
#pragma once

#include "core/prelude.h"
#include "core/records/skill_rouge.h"

namespace engine {
class Image;
}

namespace game {

class skillAdd : public Component {
public:
    void fields(Fields& f) override;
    void initBySkillId(const game::skillRouge& pick);

    Handle<Image> di_img;  // the frame
    Handle<Image> iconImg;
    game::skillRouge skillRouge;
};

}  // namespace game
