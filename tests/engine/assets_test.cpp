/*
 * Checks how assets are found, shared, kept and dropped, using a small content folder written
 * afresh for each test. Assets refer to one another by address, so loading one brings in those it
 * names, and the tests follow their lives through shared and weak pointers and the count of loaded
 * assets. Ordinary assets go with their last holder, while kept ones go only after enough periods
 * in which nobody asked for them. The catalog's parser is tested apart, on text alone.
 */
#include "engine/assets/assets.h"

#include "engine/assets/catalog.h"
#include "engine/assets/content_store.h"
#include "engine/base/json.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// An ordinary asset: `fields` ties each attribute to a member, and a shared pointer is filled by
// loading the address in the attribute.
struct Tuning {
    int speed = 0;
    std::shared_ptr<TextAsset> story;

    void fields(auto& f) {
        f("speed", speed);
        f("story", story);
    }
};

// Like a template, which holds its pictures.
struct Keeper {
    // Makes the asset store hold on to a loaded Keeper even when no one else does.
    static constexpr bool kKeepLoaded = true;
    std::string text;
    std::shared_ptr<Keeper> next;

    void fields(auto& f) {
        f("text", text);
        f("next", next);
    }
};

class AssetsTest : public EngineTest {
protected:
    AssetsTest() {
        // Lies beside the content folder, as a target that no address may reach.
        folder.write("secret.txt", "outside");
        folder.write("content/catalog.xml", "<catalog><label name='tales' folder='Tales/'/></catalog>");
        // The text starts with a UTF-8 byte order mark, which the loaded "bee" must not contain.
        // The literal is split because b and e are hex digits and would otherwise be read as part
        // of the last escape.
        folder.write("content/Tales/b.txt",
                     "\xEF\xBB\xBF"
                     "bee");
        folder.write("content/Tales/Old/a.txt", "ant");
        folder.write("content/Resources/Tuning.asset", "<Tuning speed='3' story='Tales/b.txt'/>");
        folder.write("content/Keep/first.asset", "<Keeper text='first' next='Keep/second.asset'/>");
        for (const char* name : {"second", "again", "held"})
            folder.write(fmt::format("content/Keep/{}.asset", name), fmt::format("<Keeper text='{}'/>", name));
        assets().open(folder.path() / "content");
    }

    TempFolder folder;
};

TEST_F(AssetsTest, AssetsAreSharedWhileHeld) {
    auto tuning = assets().builtIn<Tuning>("Tuning");
    EXPECT_EQ(tuning->speed, 3);
    EXPECT_EQ(tuning->story->text, "bee");
    // The same pointer, not just the same text: a second load must find the story that the tuning
    // holds.
    EXPECT_EQ(tuning->story, assets().load<TextAsset>("Tales/b.txt"));
    // The tuning and its story. Only the tuning holds the story, so letting go of one frees both.
    EXPECT_EQ(assets().loadedCount(), 2u);
    tuning.reset();
    EXPECT_EQ(assets().loadedCount(), 0u);
}

TEST_F(AssetsTest, KeptAssetsThatNobodyAsksForAreLetGoAfterTheirPeriods) {
    // Weak pointers watch these assets without holding them, so that the store alone keeps them
    // loaded.
    const std::weak_ptr<Keeper> first = assets().load<Keeper>("Keep/first.asset");
    const std::weak_ptr<Keeper> second = first.lock()->next;
    const std::weak_ptr<Keeper> again = assets().load<Keeper>("Keep/again.asset");
    const auto held = assets().load<Keeper>("Keep/held.asset");
    EXPECT_EQ(assets().loadedCount(), 4u);

    // An asset goes when it has been unasked for more than the given number of periods, so two
    // passes with 2 drop nothing. Asking for "again" in between restarts its count, and the third
    // pass drops "first" but not "again".
    assets().letGoOfUnasked(2);
    assets().letGoOfUnasked(2);
    EXPECT_EQ(assets().loadedCount(), 4u);
    EXPECT_EQ(assets().load<Keeper>("Keep/again.asset"), again.lock());

    // What only a let-go asset held goes with it.
    assets().letGoOfUnasked(2);
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());
    EXPECT_FALSE(again.expired());
    // "again" remains because it was asked for, and "held" because the test has a pointer to it.
    EXPECT_EQ(assets().loadedCount(), 2u);

    const auto reloaded = assets().load<Keeper>("Keep/first.asset");
    EXPECT_EQ(reloaded->text, "first");
    EXPECT_EQ(reloaded->next->text, "second");
    // Now "again" goes, as nobody has asked for it since. "held", "first" and "second" are left,
    // for an asset in use outlasts any number of periods.
    for (int period = 0; period < 3; ++period) assets().letGoOfUnasked(1);
    EXPECT_EQ(held->text, "held");
    EXPECT_EQ(assets().loadedCount(), 3u);
}

TEST_F(AssetsTest, AKeptFolderStaysWithWhatItHoldsUntilTheContentIsForgotten) {
    folder.write("content/Screens/menu.asset", "<Keeper text='menu' next='Keep/second.asset'/>");
    const std::weak_ptr<Keeper> menu = assets().load<Keeper>("Screens/menu.asset");
    const std::weak_ptr<Keeper> first = assets().load<Keeper>("Keep/first.asset");
    // Assets under the given folder are exempt, and so is what they hold: "second" stays through
    // the menu even though "first", which also named it, is dropped.
    for (int period = 0; period < 4; ++period) assets().letGoOfUnasked(1, "Screens/");
    EXPECT_TRUE(first.expired());
    ASSERT_FALSE(menu.expired());
    EXPECT_EQ(menu.lock()->next->text, "second");
    EXPECT_EQ(assets().load<Keeper>("Screens/menu.asset"), menu.lock());
    EXPECT_EQ(assets().loadedCount(), 2u);

    // Content that has changed is read anew once the loaded is forgotten, as after an update.
    folder.write("content/Screens/menu.asset", "<Keeper text='new menu'/>");
    assets().forgetLoaded();
    EXPECT_TRUE(menu.expired());
    EXPECT_EQ(assets().load<Keeper>("Screens/menu.asset")->text, "new menu");
}

TEST_F(AssetsTest, ContentIsFoundByLabelAndGuidButNotOutsideItsFolder) {
    // A label's folder includes its subfolders, and the addresses come in byte order, where "O"
    // sorts before "b".
    EXPECT_THAT(assets().withLabel("tales"), ElementsAre("Tales/Old/a.txt", "Tales/b.txt"));
    const Json table = Json::parse(assets().read(ContentStore::kLookupTable));
    EXPECT_EQ(table.at(AssetRef("Tales/b.txt").guid()).asString(), "Tales/b.txt");

    // A folder, a way out from the root, a way out through an existing folder and an absolute path
    // all give null and do not throw.
    for (const std::string& address : {std::string("Tales"), std::string("../secret.txt"),
                                       std::string("Tales/../../secret.txt"), (folder.path() / "secret.txt").string()})
        EXPECT_EQ(assets().tryLoad<TextAsset>(address), nullptr) << address;
}

TEST_F(AssetsTest, LaterLoadsEndInOrderInLaterFrames) {
    std::vector<int> order;
    // Queued work must not run within the call, so `order` is still empty before the first frame.
    // Each job copies its own i but refers to the shared list.
    for (int i = 0; i < 20; ++i) assets().later([&order, i] { order.push_back(i); });
    const auto missing = assets().loadLater<TextAsset>("Tales/none.txt");
    const auto last = assets().loadLater<TextAsset>("Tales/b.txt");
    EXPECT_TRUE(order.empty());

    frames(5);
    EXPECT_EQ(order.size(), 20u);
    EXPECT_TRUE(std::ranges::is_sorted(order));
    EXPECT_EQ(last.get()->text, "bee");
    // The failed load throws from its own future and is logged once, yet the load queued behind it
    // still succeeds.
    EXPECT_THROW(missing.get(), Error);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Tales/none.txt")));
}

TEST(CatalogTest, RefusesWhatIsMalformedOrLeavesTheContentFolder) {
    // Has the form of a real hash, so that the cases using it are refused for their other fault.
    const std::string hash(64, 'a');
    const std::pair<std::string, const char*> cases[] = {
        {"<bundle name='../x' id='x' hash='" + hash + "'/>", "leaves the content folder"},
        {"<bundle name='x' id='x' hash='../../x'/>", "is not a SHA-256 hash"},
        {"<bundle name='x' id='x' hash='" + hash + "'><file address='/etc/x' size='1'/></bundle>", "leaves"},
        {"<bundle name='x' id='x' hash='" + hash + "'><file address='x' size='-1'/></bundle>", "is not a size"},
        {"<bundle name='x'/>", "needs \"id\""},
    };
    for (const auto& [line, message] : cases) {
        const std::string xml = "<catalog>\n" + line + "</catalog>";
        EXPECT_THAT([&] { Catalog::parse(xml, "c.xml"); },
                    ThrowsMessage<Error>(testing::AllOf(HasSubstr("c.xml:2: "), HasSubstr(message))));
    }
}

}  // namespace
}  // namespace engine
