// One card of a skill offer. Its value is rolled when it is filled.
#pragma once

#include "config/row.h"
#include "core/prelude.h"
#include "engine/base/decimal.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

struct SkillConfig;
struct SkillValueConfig;

// The value `share` of the way through the offer's range, cut down so that with `taken` it stays within the skill's
// cap.
Decimal skillValueAt(const SkillConfig& skill, const SkillValueConfig& offer, float share, Decimal taken);

class selectBoxRouge : public Component {
public:
    // A new offer takes no taps for this long, so that a player who was tapping the board doesn't pick by accident.
    static constexpr float kLockSeconds = 1;

    void fields(Fields& f) override;
    void init(const Row<SkillConfig>& skill, const Row<SkillValueConfig>& offer, bool clickable);

    const Row<SkillValueConfig>& offer() const { return offer_; }

private:
    void showIcon(const std::string& address);
    void unlock();

    Handle<Image> heroImg;  // the skill's icon
    Handle<Image> Diimg;    // "di": the ground plate, in the colour of the grade
    std::string groundSprite = "UI/UiRouge/img/rougeDiban{0}.png";  // the plate of each grade, {0} for the grade
    Handle<GameObject> stars;  // where the template draws the stars itself: one child a grade, shown up to this one's
    Handle<Label> skillDesText, skillNameText;
    Handle<Button> skillImgBg;
    Row<SkillValueConfig> offer_;
};

}  // namespace game
