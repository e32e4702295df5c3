// The components that the battle lends to the skill framework.
#include "battle/components.h"
#include "battle/skill_parts/fire_out_movers.h"
#include "battle/skill_parts/skill_status_bar.h"
#include "engine/assets/template.h"
#include "support/engine_test.h"

namespace game {
namespace {

// The templates below name battle components as elements, so these must be registered before a
// template is parsed.
class SkillPartsTest : public EngineTest {
protected:
    SkillPartsTest() { registerBattleComponents(); }
};

// Two icons of width 100 centred on 0 stand at -50 and 50. One is unavailable, and the cover with
// the same index as the last shown icon, Off1, lies at the same 50.
TEST_F(SkillPartsTest, TheBarCentresItsIconsAndCoversTheUnavailable) {
    const Handle<GameObject> object = Template::parse(R"(<object name="Bar">
        <SkillStatusBar _enableSkillList="On0, On1, On2" _disabledSkillList="Off0, Off1, Off2"
                        _isKeepHorizontalCenter="true" _itemWidth="100"/>
        <object name="On$i" repeat="3"/> <object name="Off$i" repeat="3"/>
    </object>)")
                                          ->instantiate();
    SkillStatusBar& bar = *object->get<SkillStatusBar>();
    bar.setCurrentShowCount(2);
    bar.setCurrentDisableCount(1);
    std::vector<std::string> shown;
    // Children are visited in the order of the template, so all On icons come before the Off ones
    // in the result.
    for (const GameObject* icon : object->childList()) {
        if (icon->activeSelf()) shown.push_back(fmt::format("{} {:.0f}", icon->name(), icon->localPosition().x));
    }
    EXPECT_THAT(shown, testing::ElementsAre("On0 -50", "On1 50", "Off1 50"));
}

TEST_F(SkillPartsTest, AHomingShotSetsOutAwayFromItsTargetAndThenFindsIt) {
    const Handle<GameObject> target = GameObject::create("Target");
    const Handle<GameObject> shot = Template::parse(R"(<object name="Shot" position="2 0">
        <FireOutMoveToTarget _initalMoveSpeed="1" _finalMoveSpeed="3" _moveSpeedAccelerateDuration="0.2"
                             _initalAngularSpeed="200" _angularAccelerationSpeed="400"/>
    </object>)")
                                        ->instantiate();
    shot->get<FireOutMoveToTarget>()->setTarget(target);
    seconds(0.2);
    // The target stands at 0 and the shot starts at 2, so a larger x means it flies away. Speed 1
    // alone would reach only 2.2 in 0.2 seconds; passing that shows the acceleration at work too.
    EXPECT_GT(shot->position().x, 2.2f);

    target->setPosition(Vec2(0, 2));
    // The shot never has to stop at its target, so the smallest distance over all frames is kept
    // instead of the last one.
    float nearest = 100;
    for (int i = 0; i < 240; ++i)
        frames(), nearest = std::min(nearest, glm::distance(shot->position(), target->position()));
    EXPECT_LT(nearest, 0.2f);
}

TEST_F(SkillPartsTest, AWandererTurnsAfterEachStretchAndHeedsThePause) {
    const Handle<GameObject> shot = Template::parse(R"(<object name="Shot">
        <FireOutRandomMove _moveSpeed="1" _xDirectionRandomRange="1 1" _moveDistanceSwitchDirection="2"/>
    </object>)")
                                        ->instantiate();
    FireOutRandomMove& mover = *shot->get<FireOutRandomMove>();
    // The first stretch still goes right, and the new range counts from the next turn. A range
    // with equal ends leaves nothing to chance.
    mover._xDirectionRandomRange = {-1, -1};
    seconds(2.5);
    mover.OnGamePause();
    seconds(1);
    // At speed 1 the shot goes 2 to the right and 0.5 back, which makes 1.5. Without the pause,
    // the extra second would have brought it to 0.5.
    EXPECT_NEAR(shot->position().x, 1.5, 0.05);
}

}  // namespace
}  // namespace game
