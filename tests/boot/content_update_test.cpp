/*
 * Plays whole content updates against a local server: a release is published, the check downloads
 * it, and the tests compare the requests made and the text then served. The app folder holds the
 * shipped files and the save folder the downloaded ones. Both outlast a relaunch, so a launch
 * after a check shows what was really kept on disk. The last tests cover how locations are
 * rewritten and how sizes are worded.
 */
#include "boot/app_config.h"
#include "boot/load_manager.h"
#include "boot/update_aa.h"
#include "core/event_bus.h"
#include "data/switches.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_packer.h"
#include "engine/assets/content_store.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class ContentUpdateTest : public EngineTest {
protected:
    ContentUpdateTest() {
        app.write("catalog.xml", fmt::format("<catalog remote='{}'/>", server.url("/{version}/catalog.xml")));
        app.write("Resources/AppConfig.asset", "<AppConfig platform='Here' initBundleName='ui_aa.bundle,a.c_bb,'/>");
        app.write("Csv/prices.csv", "shipped");
        app.write("Sound/tune.txt", "shipped");
        launch();
    }

    // Starts the game afresh on the same two folders. The save folder is set before the content is
    // opened and the updater starts, since installed updates lie there.
    void launch() {
        restart();
        appInfo().saveFolder = save.path();
        assets().open(app.path());
        UpdateAA::Instance().init(nullptr);
        frames();
    }

    // Puts a release on the server, and gives its catalog.
    Catalog publish(int version, const std::string& prices, const std::string& tune) {
        // Both folders are gone when this returns, so every file is read into an answer of the
        // server first. Publishing a version again replaces its answers.
        const TempFolder content, release;
        content.write("Csv/prices.csv", prices);
        content.write("Sound/tune.txt", tune);
        const Catalog catalog = packContent(content.path(), release.path(), server.url("/{version}"));
        for (const auto& file : std::filesystem::directory_iterator(release.path()))
            server.answer(fmt::format("/{}/{}", version, file.path().filename().string()), release.read(file));
        return catalog;
    }

    // Runs the check, and gives what it asked the server for.
    std::vector<std::string> check(int version) {
        // The server keeps every request since its start, so the count before the check marks
        // where the new ones begin.
        const std::size_t before = server.requests().size();
        DB::setRemoteFix(version);
        bool finished = false;
        LoadManager::Instance().CreateLoadProcess(UpdateAA::Instance().CheckUpdate()).OnFinishCallBack = [&] {
            finished = true;
        };
        // Real network traffic has to arrive, so frames are run with tiny time steps until the
        // process reports its end.
        pumpUntil([&] { return finished; }, [&] { frames(1, 0.001); });
        std::vector<std::string> targets;
        for (const auto& request : server.requests()) targets.push_back(request.target);
        return {targets.begin() + before, targets.end()};
    }

    // Reads one file as a loaded asset and the other as raw text, so both ways must see the
    // update.
    static std::string served() {
        return assets().load<TextAsset>("Csv/prices.csv")->text + " " + assets().read("Sound/tune.txt");
    }

    LoopbackServer server;
    TempFolder app, save;
};

TEST_F(ContentUpdateTest, OnlyChangedContentIsDownloadedAndItIsServedFromThenOn) {
    // Holding the shipped asset through the update checks that a later load gives the new text,
    // not the copy still in memory.
    const auto heldFromBefore = assets().load<TextAsset>("Csv/prices.csv");
    std::vector<std::string> captions;
    GEM().AddEvent(GameEventEnum::LoadInfoUpdated,
                   Action<const std::string&>([&](const std::string& text) { captions.push_back(text); }));
    // With the three letters of "one" this makes 2048 bytes, exactly the 2KB of the captions.
    const std::string longTune(2045, 't');
    publish(1, "one", longTune);
    // The catalog and two bundles. The next check of the same release asks for the catalog alone.
    EXPECT_EQ(check(1).size(), 3u);
    EXPECT_EQ(served(), "one " + longTune);
    EXPECT_EQ(captions.front(), "Loading...KB/2KB");
    EXPECT_EQ(captions.back(), "2KB/2KB");
    EXPECT_THAT(check(1), ElementsAre("/1/catalog.xml"));

    const Catalog second = publish(2, "two", longTune);
    // The tune did not change between the releases, so only the bundle with the prices is fetched.
    EXPECT_THAT(check(2), ElementsAre("/2/catalog.xml", "/2/" + second.bundles[0].name));
    launch();
    EXPECT_EQ(served(), "two " + longTune);
}

TEST_F(ContentUpdateTest, ABadDownloadLeavesTheInstalledContentWorkingAndIsTriedAgain) {
    publish(1, "one", "first");
    check(1);
    const std::string tune = "/2/" + publish(2, "two", "second").bundles[1].name;
    // In turn: a body cut short, one of the right length but with other letters, a server error
    // and a broken catalog.
    const std::tuple<std::string, const char*, int> faults[] = {
        {tune, "sec", 200}, {tune, "SECOND", 200}, {tune, "", 500}, {"/2/catalog.xml", "<catalog", 200}};
    for (const auto& [path, body, status] : faults) {
        server.answer(path, body, status);
        check(2);
        EXPECT_EQ(served(), "one first") << body;
        // The content must be the old pair both right after the failure and after a restart, so
        // nothing half-installed may be left behind.
        launch();
        EXPECT_EQ(served(), "one first") << body;
    }

    publish(2, "two", "second");
    // The prices bundle is not asked for again, as it arrived whole in an earlier attempt. It was
    // not served until the tune was there too.
    EXPECT_THAT(check(2), ElementsAre("/2/catalog.xml", tune));
    EXPECT_EQ(served(), "two second");
}

TEST_F(ContentUpdateTest, ADownloadIsGivenUpOnceItPassesTheSizeThatItsCatalogNames) {
    publish(1, "one", "first");
    check(1);
    const std::string tune = "/2/" + publish(2, "two", "second").bundles[1].name;
    // The server offers 64 MiB where the catalog names 6 bytes, the length of "second".
    server.flood(tune, 64 << 20);
    std::vector<std::string> warnings;
    global<Log>().onMessage.add([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Warning) warnings.push_back(text);
    });
    check(2);
    EXPECT_EQ(served(), "one first");
    // Whatever the buffers between the two ends held, it is far from the whole flood.
    EXPECT_LT(server.flooded(), 16u << 20);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("too large: over 6 bytes")));
}

TEST_F(ContentUpdateTest, AnUpdateDamagedOnDiskGivesWayToTheShippedContent) {
    const Catalog catalog = publish(1, "one", "first");
    check(1);
    // The damaged text is as long as the original, so its size alone does not give it away.
    save.write("content/" + catalog.bundles[0].hash + ".bundle", "eno");
    launch();
    // One bad bundle turns the whole update down: the tune was intact but also falls back to its
    // shipped text.
    EXPECT_EQ(served(), "shipped shipped");
    check(1);
    EXPECT_EQ(served(), "one first");
}

TEST_F(ContentUpdateTest, LocationsGetTheVersionAndPreferShippedBundles) {
    const auto rewritten = [](const char* id, const char* bundle) {
        return UpdateAA::InternalIdTransformFunc({id, bundle, *bundle != '\0'});
    };
    DB::setRemoteFix(-1);
    // With -1 there is no version to fill in, and the placeholder stays.
    EXPECT_EQ(rewritten("http://x/{version}/c", ""), "http://x/{version}/c");
    DB::setRemoteFix(7);
    EXPECT_EQ(rewritten("http://x/{version}/art_1", "art_1"), "http://x/7/art_1");
    // This bundle is listed in initBundleName of the settings, so the copy in the app folder wins
    // over the remote address.
    EXPECT_EQ(rewritten("http://x/ui_aa.bundle", "ui_aa.bundle"), (app.path() / "Here/ui_aa.bundle").string());
    EXPECT_EQ(rewritten("Here/ui_aa.bundle", "ui_aa.bundle"), "Here/ui_aa.bundle");
    // ui_zz.bundle is not listed, and the shipped ui_aa.bundle takes its place.
    EXPECT_THAT(rewritten("Here/ui_zz.bundle", "ui_zz.bundle"), EndsWith("/Here/ui_aa.bundle"));
    // art_1 passed above with a remote location; with a local one and no shipped bundle to stand
    // in, it is an error.
    for (const char* unknown : {"nosuffix", "art_1", "u._1"})
        EXPECT_THROW(rewritten("Here/x", unknown), Error) << unknown;
}

TEST(DownloadSizeTest, SwitchesToMegabytesAboveTenOfThem) {
    // 10'485'760 is exactly ten megabytes and still shown in KB; one byte more switches to MB.
    // Half a kilobyte is written without its leading zero, and 15'990'784 / 1'048'576 gives 15.25.
    EXPECT_EQ(UpdateAA::GetLoadSizeInfo(512, 10'485'760), ".5KB/10240KB");
    EXPECT_EQ(UpdateAA::GetLoadSizeInfo(10'485'761, 15'990'784), "10MB/15.25MB");
}

}  // namespace
}  // namespace game
