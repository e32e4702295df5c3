/*
 * Drives the desktop host through its shell calls, its local web answers and the record files
 * beside the save. The fixture replaces the game's two message receivers with an Inbox of the same
 * name, so after a call such as showAd or callPay the player taps or waits, and the shell's answer
 * lands as text in messages. Answers may take a frame or more, so the tests run frames before they
 * read them.
 */
#include "desktop/game_host.h"
#include "desktop/recorders.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_store.h"
#include "engine/platform/analytics.h"
#include "engine/platform/http.h"
#include "engine/platform/notifications.h"
#include "engine/platform/settings.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "playtest/player.h"
#include "services/aw_sdk.h"
#include "services/iap_message.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Takes the shell's messages in place of the game's receivers.
struct Inbox : Component {
    bool receive(std::string_view message, const std::string& text) override {
        messages->push_back(fmt::format("{} {}", message, text));
        return true;
    }
    std::vector<std::string>* messages = nullptr;
};

// The order of the members matters: they are destroyed from last to first, so the host goes before
// the messages that its Inboxes point to and before the folder that holds its save.
class DesktopTest : public testing::Test {
protected:
    DesktopTest() {
        errors.listen();
        for (const std::string_view name : {awSdk::kObjectName, IAPMessage::kObjectName}) {
            // Messages find their receiver by its object's name, so the game's own must be gone
            // before an Inbox takes that name.
            world().find(name)->destroyNow();
            GameObject::create(std::string(name))->add<Inbox>()->messages = &messages;
        }
    }

    void offer(const char* price = "4.99") {
        BuyProductData product{.productId = "gems", .goodsName = "Pouch"};
        if (price) product.price = price;
        host.shell().call("callPay", {toJsonText(product)});
    }

    TempFolder save;
    ErrorWatch errors;
    std::vector<std::string> messages;
    GameHost host{{.saveFolder = save.path(), .date = DateTime(2026, 3, 10), .firstScene = ""}};
    playtest::Player player{host.engine()};
};

TEST_F(DesktopTest, ThePracticeVideoRewardsOnlyWhoSitsThroughIt) {
    Time::setScale(0);
    host.shell().call("showAd", {"default"});
    // Game time stands still, yet the video must run out: no answer has come by 2.8 seconds, and
    // it is gone within the next 0.5.
    player.wait(2.8);
    EXPECT_THAT(messages, IsEmpty());
    player.gone("PracticeVideo", 0.5);

    host.shell().call("showAd", {"default"});
    player.tap("ShellClose");
    // Long enough for a full video, so a reward that came in spite of the tap would be caught.
    player.wait(4);
    EXPECT_THAT(messages, ElementsAre("JavaCallShowAdSucc succ", "JavaCallShowAdSucc fail"));
}

TEST_F(DesktopTest, ThePurchaseSheetShowsTheGoodsAndAnswersOnce) {
    offer();
    EXPECT_EQ(player.until("Item")->get<Label>()->text(), "Pouch");
    EXPECT_EQ(player.until("Price")->get<Label>()->text(), "$4.99");
    EXPECT_THAT(player.until("Notice")->get<Label>()->text(), HasSubstr("No money"));
    // The first sheet is still unanswered when the loop offers again, and one tap ends both: the
    // five offers in this test bring four answers.
    for (const char* button : {"ShellBuy", "ShellBuy", "ShellCancel"}) {
        offer();
        player.tap(button);
        player.gone("PurchaseSheet");
    }
    offer(nullptr);
    player.frames(2);
    ASSERT_THAT(messages, ElementsAre(StartsWith("ProductBuyComplete gems|"), StartsWith("ProductBuyComplete gems|"),
                                      "ProductBuyCancled gems", StartsWith(R"(ProductBuyFailed {"productId":"gems")")));
    // The part after the bar is the order, which must differ between two purchases of the same
    // goods.
    EXPECT_NE(messages[0], messages[1]);
}

TEST_F(DesktopTest, ADamagedSheetIsReportedOnceAndAnsweredAsRefused) {
    const TempFolder damaged;
    damaged.write("UI/Shell/PracticeVideo.prefab", "<object name=\"PracticeVideo\"");
    damaged.write("UI/Shell/PurchaseSheet.prefab", "");
    assets().store().addFolder(damaged.path());
    for (int time = 0; time < 3; ++time) {
        host.shell().call("showAd", {"default"});
        offer();
    }
    player.frames(2);
    // Three rounds ask for both broken templates three times, but each is reported once, while all
    // six requests still get an answer.
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("UI/Shell/PracticeVideo"), HasSubstr("UI/Shell/PurchaseSheet")));
    ASSERT_EQ(messages.size(), 6);
    for (std::size_t at = 0; at < messages.size(); at += 2) {
        EXPECT_EQ(messages[at], "JavaCallShowAdSucc fail");
        EXPECT_THAT(messages[at + 1], StartsWith("ProductBuyFailed"));
    }
    // So the game tells the player that there is no video, and does not ask for one.
    EXPECT_FALSE(nativeCast<bool>(host.shell().call("checkAdReadlly", {})));
}

TEST_F(DesktopTest, TheSheetNamesTheGoodsInThePlayersLanguage) {
    localization().setLocale("zh-CN");
    const BuyProductData pack{.productId = "bramblegate.first_2", .price = "2.99", .goodsName = "Defender pack"};
    host.shell().call("callPay", {toJsonText(pack)});
    EXPECT_EQ(player.until("Item")->get<Label>()->text(), "守卫礼包");
}

TEST_F(DesktopTest, TheLocalServerTellsTheDevicesTimeAndKnowsNoOtherHost) {
    const auto time = http().send({.url = "http://127.0.0.1:8081/api/levelData/getTime"});
    // Names under .invalid are reserved and lead nowhere, so this 404 can come only from the
    // host's own answer.
    const auto other = http().send({.url = "https://example.invalid/catalog.xml"});
    EXPECT_FALSE(time->done());
    player.frames(1);
    EXPECT_EQ(time->body, std::to_string(DateTime(2026, 3, 10).unixSeconds()));
    EXPECT_EQ(other->status, 404);
}

TEST_F(DesktopTest, TheRecordsBesideTheSaveStayBounded) {
    analytics().start({});
    const std::string filler(10'000, 'x');
    // 350 records of over 10,000 bytes come to more than 3.5 million; whatever is dropped to keep
    // within the limits, record 349 must still end the recent file.
    for (int number = 0; number < 350; ++number) {
        analytics().track("Filler", Json::object({{"number", number}, {"filler", filler}}));
    }
    const std::string recent = save.read("analytics.jsonl");
    EXPECT_LE(recent.size(), kAnalyticsFileLimit);
    EXPECT_LE(save.read("analytics.old.jsonl").size(), kAnalyticsFileLimit);
    EXPECT_EQ(Json::parse(split(recent, '\n', EmptyPieces::Drop).back()).at("properties").at("number"), 349);

    notifications().registerChannel({.id = "channel"});
    notifications().schedule({.channel = "channel", .title = "Come back"});
    EXPECT_THAT(save.read("notifications.json"), HasSubstr("Come back"));
    notifications().cancelAll();
    EXPECT_EQ(save.read("notifications.json"), "[]\n");
}

TEST(GameHost, RefusesAHeldSaveAndABadServer) {
    const TempFolder save;
    // Holds the save for as long as it lives, so it must outlast the host's attempt below.
    Settings otherCopy;
    otherCopy.open(save.path());
    EXPECT_THROW(GameHost({.saveFolder = save.path(), .firstScene = ""}), SaveInUse);
    // A scheme, a port that is no number, a port above 65535 and a missing host are each refused.
    for (const char* server : {"http://host", "host:port", "host:70000", ":80"}) {
        EXPECT_THROW(GameHost({.server = server, .firstScene = ""}), Error) << server;
    }
}

}  // namespace
}  // namespace game
