/*
 * Checks the tween components by running them to a known time and comparing with values worked out
 * by hand. A static Create puts a tween on its target, and the frames then move it along; the
 * shared timing lasts one second, so two quarter-second frames bring it to the middle. Further
 * tests cover stopping, redirecting and restarting a tween, and what its callback sees. The last
 * one checks the number formatting for labels.
 */
#include "core/delay_function.h"
#include "core/tweens/color_tweens.h"
#include "core/tweens/move_tweens.h"
#include "core/tweens/rotate_tweens.h"
#include "core/tweens/scale_tweens.h"
#include "core/tweens/tween_functions.h"
#include "core/tweens/widget_tweens.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/material.h"
#include "engine/ui/scroll_rect.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Object = Handle<GameObject>;

class AniTweensTest : public EngineTest {
protected:
    AniTweensTest() { GameObject::create("Scheduler")->add<DelayFunction>(); }
    void halfSecond() { frames(2, 0.25); }

    Object object = GameObject::create("Object");
    int ends = 0;
    // Counts finished tweens, so a test can also tell that one was stopped or destroyed before its
    // end.
    AniTiming second{.dur = 1, .callBack = [this] { ++ends; }};
};

TEST_F(AniTweensTest, EachTransformTweenIsHalfwayAtHalfTime) {
    // Each works on a child at (1, 0, 0), turned by 90 degrees, of a parent at (10, 0, 0) that is scaled by 2.
    using Read = Vec3 (*)(const GameObject&);
    const Read world = [](const GameObject& o) { return o.position(); };
    const Read local = [](const GameObject& o) { return o.localPosition(); };
    const Read angles = [](const GameObject& o) { return o.eulerAngles(); };
    const Read scale = [](const GameObject& o) { return o.localScale(); };
    // The child starts at 10 + 2 * 1 = 12 on the world's x axis. A move to (0, 4, 0) is therefore
    // at (6, 2, 0) halfway. The drop curves from height 0 by way of 4 to -4, which gives 0.5 * 4 -
    // 0.25 * 4 = 1. AniTranslate moves along the child's own x axis, which points up after the
    // turn. AniLocalRat does not take the short way: 90 to 450 passes 270. AniScaleGlobal divides
    // by the parent's 2, so its goal is (3, 5, 1).
    const struct {
        std::function<void(Object)> create;
        Read read;
        Vec3 halfway;
    } cases[] = {
        {[&](Object o) {
             Ani2Pos::Create(o, {0, 4, 0}, second);
         },
         world,
         {6, 2, 0}},
        {[&](Object o) {
             // With the flag set, half the time covers only a quarter of the way: 12 * 0.75 = 9.
             Ani2Pos::Create(o, {0, 0, 0}, second, true);
         },
         world,
         {9, 0, 0}},
        {[&](Object o) {
             AniBezierLeftAndRight::Create(o, {9, 9, 9}, {0, 4, 0}, second);
         },
         world,
         {6, 2, 0}},
        {[&](Object o) { AniBezierDrop::Create(o, 4, -4, 0, second); }, world, {12, 1, 0}},
        {[&](Object o) { AniTr2Tr::Create(o, o->parent(), second); }, world, {11, 0, 0}},
        {[&](Object o) { AniLp2Lp::Create(o, 0, 0, 0, 2, 4, 6, second); }, local, {1, 2, 3}},
        {[&](Object o) { AniOffect::Create(o, 2, 0, 0, second); }, local, {2, 0, 0}},
        {[&](Object o) { AniTranslate::Create(o, 2, 0, 0, second); }, world, {12, 1, 0}},
        {[&](Object o) { AniLocalRat::Create(o, 0, 0, 450, second); }, angles, {0, 0, 270}},
        {[&](Object o) { AniLocalRat2Rat::Create(o, 0, 0, 10, 0, 0, 30, second); }, angles, {0, 0, 20}},
        {[&](Object o) { AniRat::Create(o, 0, 0, 0, second); }, angles, {0, 0, 45}},
        {[&](Object o) { AniRotate::Create(o, 0, 0, 10, second); }, angles, {0, 0, 50}},
        {[&](Object o) { AniRatAngle::Create(o, 0, 0, 30, second); }, angles, {0, 0, 60}},
        {[&](Object o) { AniScale::Create(o, 2, 4, second); }, scale, {3, 3, 3}},
        {[&](Object o) { AniScaleX::Create(o, 2, 4, second); }, scale, {3, 1, 1}},
        {[&](Object o) { AniScaleY::Create(o, 2, 4, second); }, scale, {1, 3, 1}},
        {[&](Object o) { AniScaleGlobal::Create(o, 6, 10, 2, second); }, scale, {2, 3, 1}},
    };
    object->setLocalPosition(Vec3(10, 0, 0));
    object->setLocalScale(2);
    for (const auto& tween : cases) {
        // A new child for each case keeps one tween's result out of the next. It is destroyed at
        // half time, so no callback runs.
        const Object child = GameObject::create("Child", object);
        child->setLocalPosition(Vec3(1, 0, 0));
        child->setLocalRotation(90);
        tween.create(child);
        halfSecond();
        EXPECT_LT(glm::distance(tween.read(*child), tween.halfway), 1e-4f) << "case " << &tween - cases;
        child->destroyNow();
    }
    EXPECT_EQ(ends, 0);
}

TEST_F(AniTweensTest, SynchronisedTurnsFollowTheGameClockWheneverTheyBegan) {
    const Object late = GameObject::create("Late");
    AniRatAngleSync::Create(object, 0, 0, 100, {.dur = 5000});
    frames(1, 0.25);
    // The duration of 1 asked for here does not show: the late object is expected at exactly the
    // angle of the first.
    AniRatAngleSync::Create(late, 0, 0, 100, {.dur = 1});
    // At double scale the next quarter counts as half a second, which brings the game clock's
    // advance to 0.75 seconds.
    Time::setScale(2);
    frames(1, 0.25);
    // The swing starts at the far end and takes 2,500 seconds to come back.
    EXPECT_NEAR(object->eulerAngles().z, 100 * (1 - 0.75f / 2500), 1e-3f);
    EXPECT_EQ(late->eulerAngles(), object->eulerAngles());
}

TEST_F(AniTweensTest, FadesWhitenSpritesButKeepASkeletonsTint) {
    const auto sprite = object->add<SpriteRenderer>();
    const auto skeleton = object->add<SkeletonAnimation>();
    const auto image = GameObject::create("Image")->add<Image>();
    const auto group = image->gameObject().add<CanvasGroup>();
    const auto material = Material::make();
    // All start red, so the checks can tell a tween that resets the colour to white from one that
    // changes only the alpha.
    sprite->color = skeleton->color = image->color = kRed;
    AniAlphaImage::Create(image, 1, 0, second);
    AniAlphaCanvasGroup::Create(group, 0, 0.5f, second);
    AniMatColor::Create(object, material, "_Tint", kBlack, kWhite, second);
    AniAlphaSprite::Create(sprite, 1, 0, second);
    AniAlphaSkeleton::Create(skeleton, 1, 0, second);
    halfSecond();
    EXPECT_EQ(sprite->color, kWhite.withAlpha(0.5f));
    EXPECT_EQ(image->color, kWhite.withAlpha(0.5f));
    EXPECT_EQ(skeleton->color, kRed.withAlpha(0.5f));
    EXPECT_EQ(group->alpha, 0.25f);
    EXPECT_EQ(material->getVector("_Tint"), Vec4(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(AniTweensTest, WidgetsFollowTheirTweens) {
    const auto image = object->add<Image>();
    const auto label = GameObject::create("Label")->add<Label>();
    const auto scroll = GameObject::create("Scroll")->add<ScrollRect>();
    scroll->content = GameObject::create("Content", scroll->gameObject())->add<RectTransform>();
    // The content needs a size of its own to give the scroll view something to scroll over.
    scroll->content->setSizeDelta({500, 500});
    // Remembered to show that the horizontal tween leaves the other axis alone.
    const float vertical = scroll->verticalNormalizedPosition();
    AniImageFill::Create(image, 0, 0.5f, second);
    AniColor::Create(image, kBlack, kWhite, second);
    AniSize::Create(object, 0, 0, 40, 80, second);
    AniRollInt::Create(label, 0, 4001, second);
    AniScrollRectHor::Create(scroll, 0, 0.5f, second);
    halfSecond();
    EXPECT_EQ(image->fillAmount(), 0.25f);
    EXPECT_EQ(image->color, kGrey);
    EXPECT_EQ(image->rectTransform().sizeDelta(), Vec2(20, 40));
    // Halfway is 2000.5; the integer roll drops the fraction, while the float roll below shows it
    // as "2,000.50".
    EXPECT_EQ(label->text(), "2,000");
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.25f, 1e-4f);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), vertical);

    // Lets the first tweens finish, so that the integer roll does not write to the same label as
    // the float roll.
    halfSecond();
    AniRollFloat::Create(label, 0, 4001, second);
    AniScrollRectVer::Create(scroll, 1, 0.5f, second);
    halfSecond();
    EXPECT_EQ(label->text(), "2,000.50");
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);
}

TEST_F(AniTweensTest, TheCallbackSeesTheEndValueAndMayRestartAndStopTheTween) {
    const Action<> again = [this] {
        // The frame overshoots, with 0.5 seconds gone of 0.3, but the callback must already see
        // the exact end value.
        EXPECT_EQ(object->localScale(), Vec3(0.7f));
        for (int round = 0; round < 2; ++round) {
            AniScale::Create(object, 5, 6, second);
            // Stopping a tween neither applies its end value nor runs its callback. The scale
            // stays at 0.7, and `ends` gets only the 10 from below.
            AniBase::Shop<AniScale>(object);
        }
        ends += 10;
    };
    AniScale::Create(object, 0.1f, 0.7f, {.dur = 0.3f, .callBack = again});
    frames(12, 0.25);
    EXPECT_EQ(ends, 10);
    EXPECT_EQ(object->localScale(), Vec3(0.7f));
    // The tween component is gone from the object once it is over.
    EXPECT_FALSE(object->get<AniScale>());
}

TEST_F(AniTweensTest, AMoveCanBeRedirectedOrStoppedBeforeItStarts) {
    Ani2Pos::Create(object, {4, 0, 0}, second);
    halfSecond();
    object->get<Ani2Pos>()->setEndPos({2, 6, 0});
    halfSecond();
    // The redirected move starts afresh from (2, 0, 0) with a full second ahead, so half a second
    // later it is midway to (2, 6, 0).
    EXPECT_EQ(object->position(), Vec3(2, 3, 0));
    halfSecond();
    EXPECT_EQ(ends, 1);

    Ani2Pos::Create(object, {}, {.dur = 1, .delay = 0.25f, .callBack = second.callBack});
    // The tween is still in its delay, so stopping it leaves the object where it was and `ends` at
    // 1.
    AniBase::Shop<Ani2Pos>(object);
    frames(8, 0.25);
    EXPECT_EQ(object->position(), Vec3(2, 6, 0));
    EXPECT_EQ(ends, 1);
}

TEST(TweenFunctions, NumbersAreGroupedAndHundredthsCut) {
    EXPECT_EQ(Commonfun::Num2String(999), "999");
    EXPECT_EQ(Commonfun::Num2String(1234567), "1,234,567");
    // The sign does not count as a digit, so no comma follows it.
    EXPECT_EQ(Commonfun::Num2String(-123456), "-123,456");
    EXPECT_EQ(Commonfun::Float2String(1234.5f), "1,234.50");
    // The float nearest to 2.1 lies just below it, and the rest is cut off, not rounded.
    EXPECT_EQ(Commonfun::Float2String(2.1f), "2.09");
}

}  // namespace
}  // namespace game
