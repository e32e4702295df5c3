/*
 * Checks how XML templates become objects: includes, parameters, overrides, references, error
 * messages and dormant scenes. The fixture writes a Post template into a temporary content folder,
 * and tests include it from XML strings that are parsed and instantiated. A small Lamp component
 * receives the fields and records what it could see when it woke, which shows whether references
 * were filled in time.
 */
#include "engine/assets/template.h"

#include "engine/assets/content_store.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Lamp : Component {
    void fields(Fields& f) override {
        f("watts", watts);
        f("label", label);
        f("step", steps);
        // Takes the name of an object and resolves to the Lamp on it.
        f("wiredTo", wiredTo);
        f("spare", spare);
    }
    // Reads through the reference at once, so the result depends on both the wiring and the other
    // lamp's fields being complete before any awake().
    void awake() override { wattsOfOtherOnWaking = wiredTo ? wiredTo->watts : 0; }

    int watts = 0;
    std::string label = "unset";
    std::vector<int> steps;
    Handle<Lamp> wiredTo;
    AssetRef spare;
    // Stays at -1 until awake() has run, which sets it apart from the 0 of a lamp wired to
    // nothing.
    int wattsOfOtherOnWaking = -1;
};

// Adds nothing of its own; it exists to stand in for a Lamp through extends.
struct Floodlight : Lamp {};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        registerComponents<Lamp>();
        assets().store().addFolder(content.path());
        content.write("Test/Post.prefab", R"(<object name="Post" tag="post">
            <params watts="40" label=""/>
            <Lamp watts="1" wiredTo="Bulb"><step value="1"/><step value="2"/></Lamp>
            <object name="Head"><object name="Bulb"><Lamp watts="$watts" label="$label"/></object></object>
            <object name="Sign"/>
          </object>)");
    }

    // The given name is what error messages quote as the file.
    static Handle<GameObject> make(std::string_view xml) { return Template::parse(xml, "test.prefab")->instantiate(); }

    static std::vector<std::string> childNames(const Handle<GameObject>& object) {
        std::vector<std::string> names;
        for (const auto& child : object->children()) names.push_back(child->name());
        return names;
    }

    TempFolder content;
};

TEST_F(TemplateTest, AComponentThatExtendsAnIncludedOneTakesItsPlaceAndItsFields) {
    registerComponents<Floodlight>();
    const auto post = make(R"(<object from="Test/Post"><Floodlight extends="Lamp" label="bright"/></object>)");
    // A Floodlight is also a Lamp, so a count of one proves that the included Lamp was replaced,
    // not joined. Its 1 watt carries over.
    EXPECT_EQ(post->getAll<Lamp>().size(), 1u);
    EXPECT_EQ(post->get<Floodlight>()->watts, 1);
    EXPECT_EQ(post->get<Floodlight>()->label, "bright");
    EXPECT_THAT([] { make(R"(<object name="Bare"><Floodlight extends="Lamp"/></object>)"); },
                ThrowsMessage<Error>(HasSubstr("has no Lamp")));
}

TEST_F(TemplateTest, IncludesTakeParametersAndOverrides) {
    // The second include overrides the first's content: the Lamp element merges into the existing
    // Lamp, and the at element finds Bulb although it lies below Head. In the label, "$$" stands
    // for one dollar sign, and "$0" is left alone because it names no parameter.
    const auto street = make(R"(<object name="Street" layer="UI" rotation="30">
        <object from="Test/Post"/>
        <object name="Tall" from="Test/Post.prefab" watts="100" label="$$5 or $0.99" size="10 20">
          <Lamp label="merged"><step value="7"/></Lamp>
          <at path="Bulb" active="false" Lamp.spare="Test/Post"><object name="Moth"/></at>
          <remove path="Sign"/>
          <object name="Foot" index="0"/>
        </object>
      </object>)");

    EXPECT_EQ(street->localEulerAngles(), Vec3(0, 0, 30));
    EXPECT_EQ(street->find<Lamp>("Post/Head/Bulb")->watts, 40);
    EXPECT_EQ(street->find<Lamp>("Post/Head/Bulb")->label, "unset");

    const auto tall = street->find("Tall");
    EXPECT_EQ(tall->tag(), "post");
    EXPECT_EQ(tall->get<RectTransform>()->size(), Vec2(10, 20));
    // Sign was removed, and index 0 puts Foot ahead of the included Head.
    EXPECT_THAT(childNames(tall), ElementsAre("Foot", "Head"));
    ASSERT_EQ(tall->getAll<Lamp>().size(), 1u);
    EXPECT_EQ(tall->get<Lamp>()->watts, 1);
    EXPECT_EQ(tall->get<Lamp>()->label, "merged");
    // A given list replaces the included one, so 1 and 2 are gone.
    EXPECT_THAT(tall->get<Lamp>()->steps, ElementsAre(7));

    const auto bulb = tall->find("Head/Bulb");
    EXPECT_FALSE(bulb->activeSelf());
    EXPECT_EQ(bulb->get<Lamp>()->label, "$5 or $0.99");
    EXPECT_EQ(bulb->get<Lamp>()->spare.address(), "Test/Post.prefab");
    // Moth states no layer and takes the one set on Street, three objects further up.
    EXPECT_EQ(bulb->find("Moth")->layer(), layerOf("UI"));
}

TEST_F(TemplateTest, ReferencesMeanTheNearestObjectAndAreFilledBeforeAnyHook) {
    // The root refers to an object written after it, so wiring has to wait until the whole tree
    // exists. "1$i" joins text, giving Post2's bulb 12 watts.
    const auto street = Template::parse(R"(<object name="Street" Lamp.wiredTo="Post2/Bulb">
        <define name="Shed"><params to=""/><Lamp wiredTo="$to" enabled="false"/></define>
        <object name="Post$i" from="Test/Post" repeat="3" watts="1$i"/>
        <object name="A" from="#Shed" to=".."/>
        <object name="B" from="#Shed" to="A"/>
      </object>)");
    // The first copy is still in the world when the second is made, so references must stay within
    // their own copy.
    for (int instance = 0; instance < 2; ++instance) {
        const auto root = street->instantiate();
        EXPECT_EQ(root->get<Lamp>()->wattsOfOtherOnWaking, 12);
        // Three posts have a Bulb, and each post's lamp must find its own.
        EXPECT_EQ(root->find<Lamp>("Post1")->wiredTo, root->find<Lamp>("Post1/Head/Bulb"));
        EXPECT_EQ(root->find<Lamp>("A")->wiredTo, root->get<Lamp>());
        EXPECT_EQ(root->find<Lamp>("B")->wiredTo, root->find<Lamp>("A"));
        EXPECT_FALSE(root->find<Lamp>("B")->enabled());
    }
}

TEST_F(TemplateTest, AFaultNamesItsFileAndLineAndLeavesNothingBehind) {
    content.write("Test/Loop.prefab", "<object>\n<object from='Test/Loop'/></object>");
    content.write("Test/Odd.prefab", "<object>\n<Lamp volts='1'/></object>");
    const std::pair<const char*, const char*> cases[] = {
        {"<Lamp watts='1'", "test.prefab:2: "},
        {"<Torch/>", "test.prefab:2: there is no component Torch"},
        {"<Lamp volts='1'/>", "test.prefab:2: Lamp.volts"},
        {"<Lamp watts='1' watts='2'/>", "test.prefab:2: the attribute \"watts\" is given twice"},
        {"<Lamp wiredTo='Moon'/>", "test.prefab:2: Lamp.wiredTo: there is no object \"Moon\""},
        {"<Lamp spare='Test/None'/>", "test.prefab:2: Lamp.spare: there is no content"},
        {"<Lamp label='$who'/>", "test.prefab:2: unknown parameter $who"},
        {"<object from='Test/None'/>", "test.prefab:2: there is no template"},
        {"<object from='Test/Post' volts='1'/>", "test.prefab:2: object.volts"},
        {"<object from='Test/Post' Lamp.watts='many'/>", "test.prefab:2: Lamp.watts"},
        // A value written in one file and used in another names where it was written.
        {"<object from='Test/Post' watts='many'/>", "test.prefab:2: Lamp.watts (used at Test/Post.prefab:4)"},
        {"<object from='Test/Odd' Lamp.watts='2'/>", "Test/Odd.prefab:2: Lamp.volts (used at test.prefab:2)"},
        {"<at path='Moon'/>", "test.prefab:2: \"Root\" has no child \"Moon\""},
        {"<object index='5'/>", "test.prefab:2: index"},
        {"<object from='Test/Loop'/>", "Test/Loop.prefab:2: \"Test/Loop\" includes itself"},
    };
    for (const auto& [line, message] : cases) {
        const std::string xml = fmt::format("<object name='Root'>\n{}</object>", line);
        EXPECT_THAT([&] { make(xml); }, ThrowsMessage<Error>(HasSubstr(message)));
        // A failed template must not leave a half-built tree in the world.
        EXPECT_EQ(world().objectCount(), 0) << line;
    }
}

TEST_F(TemplateTest, AScenesObjectsSleepUntilItIsActivated) {
    // Neither object has a Lamp element: the dotted attributes alone add the component.
    content.write("Test/town.scene", R"(<scene>
        <object name="First" position="1 2" Lamp.wiredTo="Second"/>
        <object name="Second" Lamp.watts="60"/>
      </scene>)");
    const Handle<Scene> scene = loadSceneDormant("Test/town.scene");
    // Frames pass before activation to prove that stepping the engine doesn't wake the objects.
    frames(2);
    ASSERT_EQ(world().objectCount(), 2);
    const auto first = scene->roots().at(0);
    EXPECT_EQ(scene->name(), "town");
    EXPECT_EQ(first->position(), Vec3(1, 2, 0));
    EXPECT_EQ(first->get<Lamp>()->wattsOfOtherOnWaking, -1);

    activateScene(*scene);
    EXPECT_EQ(first->get<Lamp>()->wattsOfOtherOnWaking, 60);
}

}  // namespace
}  // namespace engine
