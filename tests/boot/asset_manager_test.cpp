/*
 * Loads, frees and reloads two small files through the asset manager to pin down who keeps an
 * asset alive. Instances of a template go back to a pool when freed and are handed out again,
 * while plain assets are counted by reference. Loads normally end at once; behind a loading screen
 * they wait for a later frame, and the scene manager counts them until then. The files are written
 * to a temporary folder that is added to the content store, so no shipped content is involved.
 */
#include "boot/asset_manager.h"

#include "engine/assets/content_store.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class AssetManagerTest : public SceneTest {
protected:
    AssetManagerTest() {
        content.write("Test/Arrow.prefab", "<object name='Arrow'/>");
        content.write("Test/note.txt", "hello");
        assets().store().addFolder(content.path());
    }

    static AssetManager& manager() { return AssetManager::Instance(); }
    static Handle<GameObject> arrow() { return manager().LoadAsset("Test/Arrow").get(); }
    static int outstanding() { return SceneManager::Instance().outstandingLoads(); }

    // The scene load is started with nothing of its own to fetch, so the outstanding count comes
    // only from what the test asks for next.
    static void loadLikeALoadingScreen() {
        SceneManager::Instance().sceneAssetLoad({}, {});
        manager().isAsync = true;
    }

    TempFolder content;
};

TEST_F(AssetManagerTest, FreedInstancesComeBackLastFirstAndUnchanged) {
    const auto first = arrow();
    const auto second = arrow();
    const auto stranger = GameObject::create("Stranger");
    stranger->setLocalPosition(Vec2(5, 0));
    second->setParent(stranger);
    second->setName("Used");
    // The list also holds an object freed twice, one that the manager never made and an empty
    // handle. The stranger must stay active, and the double free must not put the same instance in
    // the pool twice.
    for (const auto& object : {first, second, second, stranger, Handle<GameObject>()}) manager().FreeGameObject(object);

    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    // The 5 comes from the former parent: the instance keeps its place in the world when it is
    // freed.
    EXPECT_EQ(second->position(), Vec3(5, 0, 0));
    // The reference with its file ending reaches the same pool as the plain name, and the instance
    // freed last comes out first.
    EXPECT_EQ(manager().LoadAsset(AssetRef("Test/Arrow.prefab")).get(), second);
    EXPECT_TRUE(second->activeInHierarchy());
    EXPECT_EQ(second->name(), "Used");

    // Destroys an instance while it waits in the pool. The next load must skip the dead handle and
    // make a new object, not hand out the second one, which is in use.
    first->destroyNow();
    const auto third = arrow();
    EXPECT_TRUE(third && third != second);

    manager().FreeGameObject(third);
    // This also destroys instances still in use: the second one was never freed again.
    manager().ReleaseAll();
    EXPECT_FALSE(second || third);
    EXPECT_EQ(manager().GetTemplete("Test/Arrow"), nullptr);
}

TEST_F(AssetManagerTest, APlainAssetStaysUntilItsLastReferenceIsFreed) {
    const std::string note = "Test/note.txt";
    // A weak pointer, so the test itself doesn't keep the asset alive and can see when the manager
    // lets go.
    std::weak_ptr<TextAsset> asset;
    for (int i = 0; i < 3; ++i) asset = manager().LoadAsset<TextAsset>(note).get();
    frames();
    manager().FreeAsset(note);
    manager().FreeAsset(note);
    // Three loads and two frees leave one reference, so the text is still there; the third free
    // ends it.
    EXPECT_EQ(manager().GetTemplete<TextAsset>(note)->text, "hello");
    manager().FreeAsset(note);
    EXPECT_TRUE(asset.expired());

    const auto held = manager().LoadAssetGUID<TextAsset>(guidOf(note)).get();
    // The manager forgets the asset, but the shared pointer held here keeps its text readable.
    manager().FreeAll();
    EXPECT_EQ(manager().GetTemplete<TextAsset>(note), nullptr);
    EXPECT_EQ(held->text, "hello");
}

TEST_F(AssetManagerTest, BehindALoadingScreenLoadsAreCountedAndEndInOrder) {
    loadLikeALoadingScreen();
    std::vector<std::string> arrived;
    const auto onInstance = [&](const std::string&, Handle<GameObject> instance) {
        arrived.push_back(instance->name());
    };
    manager().LoadAsset<TextAsset>(
        "Test/note.txt", [&](const std::string&, std::shared_ptr<TextAsset> note) { arrived.push_back(note->text); });
    manager().LoadAsset("Test/Arrow", onInstance);
    manager().LoadAsset("Test/Arrow", onInstance);
    EXPECT_EQ(outstanding(), 3);
    EXPECT_TRUE(arrived.empty());

    frames();
    EXPECT_EQ(outstanding(), 0);
    EXPECT_THAT(arrived, ElementsAre("hello", "Arrow", "Arrow"));
    // Two loads of one name give two separate objects in the scene.
    EXPECT_EQ(SceneManager::Instance().sceneInUse().roots().size(), 2u);
}

TEST_F(AssetManagerTest, AFailedLoadIsLoggedAndTakesItsCountBack) {
    EXPECT_EQ(manager().LoadAsset<TextAsset>("Test/none.txt").get(), nullptr);
    // After a failed load the callback must not run at all, not even with an empty handle.
    manager().LoadAsset("Test/None", [](const std::string&, Handle<GameObject>) { ADD_FAILURE(); });
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Test/None.prefab")));
    manager().LoadAsset<TextAsset>(AssetRef("Test/none.txt"));
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("don't contians GameObj: ")));

    loadLikeALoadingScreen();
    const auto missing = manager().LoadAsset<TextAsset>("Test/none.txt");
    manager().LoadAsset("Test/None");
    frames();
    // Both failed loads must leave the count, or it would never come back to 0.
    EXPECT_EQ(outstanding(), 0);
    // The result is settled with null, so code that waits on it is not left hanging.
    EXPECT_EQ(missing.get(), nullptr);
    EXPECT_THAT(takeErrors(),
                Contains("Load name = Test/none.txt tpye = TextAsset failed!  There is no file Test/none.txt"));
}

}  // namespace
}  // namespace game
