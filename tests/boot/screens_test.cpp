/*
 * Opens and closes two test screens through the UI manager and listens on the event bus for what
 * they publish. Each event becomes a short word in one string, so a single comparison checks both
 * which events came and their order. Plain opens and closes without a tween, while Springy
 * inherits from it and adds tweens of 0.2 seconds, which lets the tests step into the middle of a
 * closing.
 */
#include "boot/asset_manager.h"
#include "boot/ui_manager.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "engine/assets/content_store.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"
#include "ui/framework/ad_offer.h"
#include "ui/framework/ui_base.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Accepts any argument but the text "no".
struct Notice : UIBase {
    // A refusal here makes the manager take the screen back at once, which the tests trigger by
    // passing "no".
    bool OnShow(const ShowArg& obj) override { return !obj.as<std::string>() || *obj.as<std::string>() != "no"; }
};

struct VideoButton : Component, AdOffer {
    // Counts the question and agrees in one expression, since the count is at least 1 after the
    // increment.
    bool AdShowLog() override { return ++asked > 0; }
    int asked = 0;
};

class ScreensTest : public SceneTest {
protected:
    ScreensTest() {
        registerComponents<Notice, VideoButton>();
        // The repeat makes two buttons, Video0 and Video1, so a test can tell whether one or both
        // are asked. Foot keeps margins of 30, the height that a banner has to exceed before Foot
        // moves.
        content.write("Test/Plain.prefab", R"(<object name="Plain" layer="UI" anchor="fill">
            <Notice UILayer="Pop" closeBtn="Close" riseUpRect="Foot"/>
            <object name="Close" size="200"><HitArea/><Button/></object>
            <object name="Foot" anchor="fill" margins="30"/>
            <object name="Video$i" repeat="2"><VideoButton/></object>
          </object>)");
        content.write("Test/Springy.prefab", R"(<object name="Springy" from="Test/Plain">
            <Notice showKind="normal" hideKind="normal" showTime="0.2"/>
          </object>)");
        assets().store().addFolder(content.path());
        GEM().AddEvent(GameEventEnum::UITopActive, this, &ScreensTest::onTop);
        GEM().AddEvent(GameEventEnum::UIBottomActive, this, &ScreensTest::onBottom);
        GEM().AddEvent(GameEventEnum::Mask_ShowOrHide, this, &ScreensTest::onMask);
        GEM().AddEvent(GameEventEnum::UIMainForceUIClose, this, &ScreensTest::hear);
    }

    void hear(const std::string& what) { heard += (heard.empty() ? "" : " ") + what; }
    void onTop(const std::shared_ptr<UITopArg>& arg) { hear(arg->thisObjIsShow ? "+top" : "-top"); }
    void onBottom(const std::shared_ptr<UIBottomArg>& arg) { hear(arg->thisObjIsShow ? "+bottom" : "-bottom"); }
    void onMask(const std::shared_ptr<UIMaskArg>& arg) { hear(arg->thisObjIsShow ? "+mask" : "-mask"); }
    // Empties the record as it reads it, so each expectation covers only what was heard since the
    // one before.
    std::string takeHeard() { return std::exchange(heard, {}); }

    // The handle is looked up right after the request. It is null while the template is still
    // loading, as in the asynchronous test.
    static Handle<UIBase> show(const std::string& name, const ShowArg& arg = {}, bool silent = false,
                               Action<> onClose = {}) {
        UIManager::Instance().ShowUI("Test/" + name, arg, silent, std::move(onClose));
        return UIManager::Instance().GetTemplete("Test/" + name + ".prefab");
    }

    TempFolder content;
    std::string heard;
};

TEST_F(ScreensTest, AScreenIsMadeOnceAndSharesTheCanvasOfItsLayer) {
    const auto plain = show("Plain");
    const auto springy = show("Springy");
    // Counted once both screens exist, so a second Plain, or another canvas for it, would raise
    // the number.
    const int objects = world().objectCount();
    plain->HideSelf();
    UIManager::Instance().ShowUI(AssetRef("Test/Plain.prefab"));

    EXPECT_EQ(world().objectCount(), objects);
    EXPECT_TRUE(plain->gameObject().activeInHierarchy());
    EXPECT_EQ(plain->gameObject().path(), "Layer/Pop0/Plain");
    EXPECT_EQ(plain->gameObject().parent(), springy->gameObject().parent());
}

TEST_F(ScreensTest, AskingAgainForAScreenThatIsStillLoadingFailsButItStillArrives) {
    AssetManager::Instance().isAsync = true;
    EXPECT_FALSE(show("Plain"));
    // The second request throws and logs one error, but it does not cancel the first, which opens
    // the screen once frames run.
    EXPECT_THROW(show("Plain"), Error);
    EXPECT_THAT(takeErrors(), ElementsAre("错误：uiBase为空"));
    frames();
    EXPECT_THAT(StaticData::Instance().OpenUI, ElementsAre("Plain"));
}

TEST_F(ScreensTest, OpeningPushesAndTheCloseButtonPops) {
    const auto screen = show("Plain", {}, false, [this] { hear("callback"); });
    EXPECT_EQ(takeHeard(), "+top +bottom +mask");
    EXPECT_EQ(screen->gameObject().find<VideoButton>("Video0")->asked, 1);
    // Video0 has already agreed, so Video1 is not asked.
    EXPECT_EQ(screen->gameObject().find<VideoButton>("Video1")->asked, 0);

    screen->closeBtn->onClick();
    // The callback runs after the mask, top and bottom requests are withdrawn. The closing event
    // comes last and carries the type name Notice, not the object name Plain.
    EXPECT_EQ(takeHeard(), "-mask -top -bottom callback Notice");
    EXPECT_THAT(StaticData::Instance().OpenUI, IsEmpty());
    screen->HideSelf();
    // Hiding a hidden screen sends the closing event again, but withdraws nothing and does not
    // repeat the callback.
    EXPECT_EQ(takeHeard(), "Notice");

    show("Plain", "no");
    // The top and bottom requests go out before OnShow is asked and the mask only after it agrees,
    // so a refusal withdraws two requests and no mask.
    EXPECT_EQ(takeHeard(), "+top +bottom -top -bottom Notice");
    show("Plain", {}, true)->HideSelf();
    // A silent showing requests nothing, yet hiding it still sends the mask's withdrawal.
    EXPECT_EQ(takeHeard(), "-mask Notice");
}

TEST_F(ScreensTest, ShowingAgainWithdrawsTheEarlierRequestsFirst) {
    const auto screen = show("Springy");
    screen->HideSelf();
    takeHeard();
    // Comes while the closing tween still runs. The full second that follows gives an abandoned
    // closing time to do harm: it must neither send its event nor switch the screen off.
    show("Springy");
    seconds(1);
    EXPECT_EQ(takeHeard(), "-mask -top -bottom +top +bottom +mask");
    EXPECT_TRUE(screen->gameObject().activeSelf());

    show("Springy", "no");
    seconds(1);
    EXPECT_EQ(takeHeard(), "-mask -top -bottom +top +bottom -top -bottom Notice");
}

TEST_F(ScreensTest, TweensIgnoreTheTimeScaleAndAClosingScreenTakesNoTaps) {
    const Vec2 centre(540, 960);
    // With the scale at 0, scaled time stands still, so only tweens on unscaled time can finish
    // below.
    Time::setScale(0);
    // The second round reuses the hidden instance, which has to start from scale 0 again.
    for (int round = 0; round < 2; ++round) {
        const auto screen = show("Springy");
        EXPECT_EQ(screen->gameObject().localScale(), Vec3(0));
        seconds(0.3);
        EXPECT_EQ(screen->gameObject().localScale(), Vec3(1));
        EXPECT_EQ(raycastAll(centre).size(), 1u);

        screen->HideSelf();
        frames(2);
        EXPECT_TRUE(screen->gameObject().activeSelf());
        // Two frames into the 0.2-second closing the screen is still active, but it must no longer
        // be hit.
        EXPECT_THAT(raycastAll(centre), IsEmpty());
        seconds(0.3);
        EXPECT_FALSE(screen->gameObject().activeSelf());
    }
}

TEST_F(ScreensTest, TheFootRisesOnlyAboveATallerBanner) {
    const auto screen = show("Plain");
    frames();
    // A banner of 150 exceeds the margin of 30, so the foot rises to 150 and its side margin goes
    // to 0. A banner of 20 does not, and as it follows the first case it also shows that both
    // margins come back.
    for (const auto& [banner, offset] : {std::pair(150.f, Vec2(0, 150)), std::pair(20.f, Vec2(30, 30))}) {
        StaticData::Instance().m_bannerSize = {1080, banner};
        GEM().OnEvent(GameEventEnum::RiseBottom);
        EXPECT_EQ(screen->riseUpRect->offsetMin(), offset);
    }
}

}  // namespace
}  // namespace game
