/*
 * Checks the helpers that work on live objects: cloning, searching, progress bars, screen
 * positions, grey images, animation callbacks and touch gestures. The fixture builds a small tree
 * from a template for each test. That tree has two objects called "Title", one inside the card and
 * one beside it, so a search shows by its result which way it went. Behaviour that takes time is
 * driven by running a number of frames before the result is read.
 */
#include "engine/anim/clip_player.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "support/engine_test.h"
#include "util/commonfun/device_queries.h"
#include "util/commonfun/object_groups.h"
#include "util/commonfun/screen_positions.h"
#include "util/commonfun/widget_setters.h"
#include "util/engine_anima_tool.h"
#include "util/touch_component.h"
#include "util/ui_gray_scale_image.h"

namespace game::Commonfun {
namespace {

using testing::ElementsAre;

class CommonSceneTest : public EngineTest {
protected:
    std::shared_ptr<Template> source = Template::parse(R"(
        <object name="Root">
          <object name="Card" size="300 200" pos="40 50" scale="2" rotation="30">
            <ScrollRect content="Title" viewport="Frame" wheelStep="7"/>
            <object name="Title" size="100 20" active="false"><Label text="Hello"/></object>
          </object>
          <object name="Frame" size="10 10"/>
          <object name="Title" size="10 10"><Label text="Outer"/></object>
          <object name="Last"/>
        </object>)");
    Handle<GameObject> root = source->instantiate();
    Handle<GameObject> card = root->find("Card");
};

TEST_F(CommonSceneTest, ACloneRefersToItsOwnPartsAndSharesTheRest) {
    // The card is changed after it was built, so the copy has to come from the live object and not
    // from the template.
    card->get<RectTransform>()->setSizeDelta({310, 210});
    CreateGameObject("Added", card);
    const Handle<ScrollRect> copy = CloneGameObject(card->get<ScrollRect>(), card);

    GameObject& object = copy->gameObject();
    EXPECT_EQ(object.path(), "Root/Card/Card");
    // "Title" and "Added" make two. The copy is placed under the card it was made from and must
    // not contain itself.
    EXPECT_EQ(object.childCount(), 2);
    EXPECT_EQ(copy->wheelStep, 7);
    EXPECT_EQ(&copy->content->gameObject(), object.find("Title").get());
    EXPECT_EQ(&copy->viewport->gameObject(), root->find("Frame").get());
    EXPECT_FALSE(object.find("Title")->activeSelf());
    EXPECT_EQ(GetComponentInChildren<Label>(object)->text(), "Hello");
    EXPECT_EQ(object.get<RectTransform>()->size(), Vec2(310, 210));
    // Position, scale and rotation start afresh under the new parent, while the changed size is
    // kept.
    EXPECT_EQ(std::tuple(object.localPosition(), object.localScale(), object.localRotation()),
              std::tuple(Vec3(0), Vec3(1), 0.0f));
}

TEST_F(CommonSceneTest, SearchesGoDepthFirstAndThenOutward) {
    EXPECT_EQ(Find(root, "Title")->parent(), card);
    EXPECT_FALSE(Find(root, "Root"));
    // Just the outer label counts, as the card's label lies one level deeper.
    EXPECT_EQ(GetComponentsInChildrenDeep1<Label>(root).size(), 1u);
    // Nothing lies below "Last", so the search moves out to its parent and goes depth first from
    // there, reaching the card's title before the outer one.
    const Handle<Label> title = GetComponentsByName<Label>(root->find("Last"), "Title");
    SetLabel(title, 1.5f);
    EXPECT_EQ(card->find<Label>("Title")->text(), "1.5");
    EXPECT_THAT(Recycle<Label>({nullptr, title}), ElementsAre(title));
}

TEST_F(CommonSceneTest, SegmentsOfABarShowByProgress) {
    const ObjectList segments = root->children();
    // With four segments, 0.49 is 1.96 segments and lights one, while 0.5 lights two. The second
    // function hides segments from the front and rounds up: 0.51 is 2.04, so three are hidden.
    const std::tuple<void (*)(const ObjectList&, float), float, const char*> cases[] = {
        {SetObjcetProgress, 0.5f, "1100"},  {SetObjcetProgress, 0.49f, "1000"},  {SetObjcetProgress, 1.7f, "1111"},
        {SetObjcetProgress2, 0.5f, "0011"}, {SetObjcetProgress2, 0.51f, "0001"},
    };
    for (const auto& [show, progress, expected] : cases) {
        show(segments, progress);
        std::string shown;
        for (const Handle<GameObject>& segment : segments) shown += segment->activeSelf() ? '1' : '0';
        EXPECT_EQ(shown, expected) << progress;
    }
}

TEST_F(CommonSceneTest, WhatIsBehindTheCameraIsPutOffTheCanvas) {
    GameObject::create("Eye")->add<Camera>();
    root->setPosition(Vec3(0, 2.5f, 10));
    EXPECT_EQ(Pos3DToScreenPosition(root), Vec3(540, 1440, 0));
    root->setPosition(Vec3(0, 0, -10));
    EXPECT_EQ(Pos3DToScreenPosition(root).x, -1'000'000);
}

TEST_F(CommonSceneTest, TheNetworkIsOpenOnEitherKindOfConnection) {
    device().reachability = Reachability::CarrierData;
    EXPECT_TRUE(GetNetWorkIsOpen());
    device().reachability = Reachability::NotReachable;
    EXPECT_FALSE(GetNetWorkIsOpen());
}

TEST_F(CommonSceneTest, AGreyImageGivesItsOwnMaterialBack) {
    const auto image = card->add<UIGrayScaleImage>();
    // The image's own material uses the grey shader too, so the shader can't tell the two apart;
    // the test compares the pointers.
    const MaterialPtr own = image->material = Material::make(Material::kGreyShader);
    image->setGrayscale(true);
    image->setAmount(0.5f);
    EXPECT_NE(image->material, own);
    EXPECT_EQ(image->material->getFloat("_EffectAmount"), 0.5f);
    // The field is set without its setter, so the change is picked up in the next frame and not at
    // once.
    image->_grayscale = false;
    frames(1);
    EXPECT_EQ(image->material, own);
}

TEST_F(CommonSceneTest, AnEndCallbackMayReplaceItselfAndItsReplayIsForgotten) {
    const auto clip = std::make_shared<AnimationClip>();
    clip->length = 0.25f;
    const auto driver = root->add<engineAnimaTool>();
    driver->anima = root->add<Animation>();
    driver->anima->addClip(clip, "open");

    std::string heard;
    // The callback replaces itself while it runs and reads its captured word afterwards. That
    // works only if the running function outlives its entry in the table. The long word makes use
    // of freed memory more likely to show.
    driver->addNoFrameAct("open", [&, word = std::string("a text too long to be stored inline")] {
        driver->addNoFrameAct("open", [&] { heard = "again"; });
        driver->Play("open");
        heard = word;
    });
    driver->Play("open");
    frames(60);
    // The replacement never ran, or the text would be "again". Both the callback and the replay
    // are forgotten when the first end has been handled.
    EXPECT_EQ(heard, "a text too long to be stored inline");
    EXPECT_EQ(driver->nowPlayName, std::nullopt);
    EXPECT_TRUE(driver->NoFrameActDic.empty());
}

TEST_F(CommonSceneTest, EachGestureIsReportedOnce) {
    root->add<TouchComponent>();
    std::string heard;
    global<Log>().onMessage.add(root, [&](LogLevel, const std::string& message) { heard += message; });
    // The frames that the pointer is down and up, in turn.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{3, 8}, ""}, {{3, 3}, "双击"}, {{3, 30}, "单点"}, {{3, 3, 30, 30}, "双击"}, {{30, 30}, "长按"},
    };
    for (const auto& [lengths, expected] : cases) {
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            PointerEvent event;
            sendPointerEvent(root, i % 2 == 0 ? PointerKind::Down : PointerKind::Up, event);
            frames(lengths[i]);
        }
        // Emptying the text here keeps one case's reports out of the next.
        EXPECT_EQ(std::exchange(heard, ""), expected);
    }
}

}  // namespace
}  // namespace game::Commonfun
