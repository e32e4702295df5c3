// Logging in and buying, through the shell.
#include "core/event_bus.h"
#include "core/static_data.h"
#include "engine/platform/settings.h"
#include "services/android_tools.h"
#include "services/aw_sdk.h"
#include "services/iap_message.h"
#include "services/ro_dadiv.h"
#include "services/services_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Purchases in this fixture stay open until a test answers them itself: pay() begins one and notes
// how it ends, and answer() plays the shell's part. The tests compare what was noted in outcomes,
// or the requests that the shell received.
class PurchaseTest : public ServicesTest {
protected:
    PurchaseTest() { shell().purchase = Shell::Purchase::Unanswered; }

    // An outcome reads "gems succ order1" or "gems fail". The order id isn't passed to the
    // callback. It is read from StaticData when the callback runs, so it shows what was stored
    // there by then, and only for a success.
    void pay(const std::string& product) {
        // The product is captured by value because the callback runs long after pay() has
        // returned.
        IAPMessage::Instance().Pay(product, [this, product](payState state) {
            const std::string order = state == payState::succ ? " " + StaticData::Instance().googleOrderId : "";
            outcomes.push_back(fmt::format("{} {}{}", product, enumName(state), order));
        });
    }
    // tell() posts the message and runs one frame, so the outcome can be checked on the next line.
    void answer(const std::string& method, const std::string& text) { tell("GoogleIAP", method, text); }

    std::vector<std::string> outcomes;
};

TEST_F(PurchaseTest, TheFirstLoginStoresItsIdAndLetsLoadingGoOn) {
    int goAheads = 0;
    GEM().AddEvent(GameEventEnum::BeginLoadIngGame, Action<>([&] { ++goAheads; }));
    awSdk& sdk = awSdk::Instance();
    sdk.enterMainGame();
    sdk.firstLoginRequese();
    // The login doesn't raise the event from within the call; the frames that follow bring it.
    EXPECT_EQ(goAheads, 0);
    frames(3);
    EXPECT_EQ(goAheads, 1);
    EXPECT_NE(settings().getString("gamePlayId"), "");
    EXPECT_THAT(takeEvents(), ElementsAre("SDK_Login"));

    // The test calls enterMainGame three times in all, and the shell may hear of just one.
    sdk.enterMainGame();
    settings().setInt("firstLogin", 2);
    sdk.enterMainGame();
    EXPECT_EQ(timesCalled("enterMainGame"), 1);
}

TEST_F(PurchaseTest, NothingReachesTheShellBeforeItIsBound) {
    // A second launch replaces the host that the constructor prepared. Without loadPlayer() after
    // it, initSdk() has not run on the new one.
    launch();
    awSdk::Instance().firstLoginRequese();
    EXPECT_FALSE(awSdk::Instance().getAdReadly());
    EXPECT_THAT(shell().calls(), IsEmpty());
}

TEST_F(PurchaseTest, TheShellsOtherDoorsOnlyPassTheirWordsOn) {
    awSdk& sdk = awSdk::Instance();
    sdk.toFb();
    sdk.showLog("44444");
    sdk.sendEvent("level", "3");
    androidTools::CallAndroid("vibrate", {"20"});
    ASSERT_THAT(shell().calls(), SizeIs(4));
    EXPECT_EQ(shell().calls()[0].method, "callFb");
    EXPECT_THAT(shell().calls()[1].args, ElementsAre("44444"));
    EXPECT_THAT(shell().calls()[2].args, ElementsAre("level", "3"));
    EXPECT_THAT(shell().calls()[3].args, ElementsAre("20"));

    RODadiv::Initialize();
    std::vector<std::string> heard;
    RODadiv::Delegate().OnATTTrackDelegate = [&](const std::string& allowed) { heard.push_back(allowed); };
    tell("RODadiv", "TrackATT", "1");
    EXPECT_THAT(heard, ElementsAre("1"));
    // The desktop's shell has no JSON objects of its own.
    EXPECT_EQ(RODadiv::ConvertDictionaryToJsonObject(Json::object({{"a", 1}})), nullptr);
    // The null result comes with one reported error, which is taken here.
    EXPECT_THAT(errors.take(), SizeIs(1));
}

TEST_F(PurchaseTest, TheRequestDescribesTheProductIfTheTableKnowsIt) {
    settings().setString("gamePlayId", "me");
    // The fixture's PayConfig has a row for "gems" with 4.99 and Pouch, and these fill the
    // request.
    pay("gems");
    EXPECT_THAT(
        shell().calls().back().args,
        ElementsAre(
            R"({"productId":"gems","userAccountId":"me","price":"4.99","goodsName":"Pouch","isConsumable":true})"));
    // The lookup minds upper and lower case: "GEMS" finds no row, yet the request still goes out,
    // with nulls for the price and the name.
    pay("GEMS");
    EXPECT_THAT(
        shell().calls().back().args,
        ElementsAre(R"({"productId":"GEMS","userAccountId":"me","price":null,"goodsName":null,"isConsumable":true})"));
}

TEST_F(PurchaseTest, EachOutcomeIsToldOnce) {
    const std::pair<const char*, const char*> answers[] = {
        {"ProductBuyComplete", "gems|order1"},
        {"ProductBuyComplete", "gems"},
        {"ProductBuyFailed", R"({"productId":"gems","error":"declined"})"},
        {"ProductBuyCancled", "gems"},
    };
    // Eight messages make four outcomes, since the repeat finds no purchase waiting. The second
    // case carries no order id, and its outcome still shows order1, which the first case left in
    // StaticData.
    for (const auto& [method, text] : answers) {
        pay("gems");
        answer(method, text);
        answer(method, text);
    }
    EXPECT_THAT(outcomes, ElementsAre("gems succ order1", "gems succ order1", "gems fail", "gems cancel"));
}

TEST_F(PurchaseTest, StrayAndMalformedAnswersGrantNothingAndLeaveThePurchaseWaiting) {
    // The purchase of gems takes the place of the one of coins, so the answers for coins below
    // match nothing that waits.
    pay("coins");
    pay("gems");
    answer("ProductBuyComplete", "coins|order1");
    answer("ProductBuyCancled", "coins");
    answer("ProductBuyCancled", "");
    EXPECT_THAT(errors.take(), IsEmpty());
    // These four are malformed, not merely stray, and each reports an error: no product, an order
    // without a product, a failure that isn't JSON, and JSON that breaks off. The three answers
    // before them were passed over silently.
    answer("ProductBuyComplete", "");
    answer("ProductBuyComplete", "|order2");
    answer("ProductBuyFailed", "gems");
    answer("RecieveProductInfos", "{");
    EXPECT_THAT(errors.take(), SizeIs(4));
    EXPECT_THAT(outcomes, IsEmpty());

    answer("ProductBuyComplete", "gems|order3");
    EXPECT_THAT(outcomes, ElementsAre("gems succ order3"));
}

TEST_F(PurchaseTest, APurchaseBegunInsideAnAnswerIsAnsweredToo) {
    // The callback begins the next purchase while the first answer is still being handled. If the
    // waiting purchase were cleared after the callback instead of before it, coins would be wiped
    // out and its answer lost.
    IAPMessage::Instance().Pay("gems", [this](payState) { pay("coins"); });
    answer("ProductBuyComplete", "gems|order1");
    answer("ProductBuyComplete", "coins|order2");
    EXPECT_THAT(outcomes, ElementsAre("coins succ order2"));
}

}  // namespace
}  // namespace game
