/*
 * Checks the engine's links to the outside: HTTP transfers against a server on the same machine,
 * messages posted to objects by name, and analytics records. All three depend on frames or on the
 * clock. A transfer is sent and then watched while frames run, a message waits for a later frame,
 * and an event's timer measures simulated time.
 */
#include "engine/platform/analytics.h"
#include "engine/platform/bridge.h"
#include "engine/platform/http.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HttpTest : public EngineTest {
protected:
    // Runs frames until the transfer is done and gives back a copy of it. Even a request that is
    // bound to fail must not be done right after sending, so callers can still attach themselves
    // to it.
    HttpTransfer fetch(HttpRequest request) {
        const auto transfer = http().send(std::move(request));
        EXPECT_FALSE(transfer->done());
        pumpUntil([&] { return transfer->done(); }, [this] { frames(); });
        return *transfer;
    }

    LoopbackServer server;
};

TEST_F(HttpTest, SendsMethodHeadersAndBodyAndBringsBackTheAnswer) {
    // The length is given because the zero byte in the middle would otherwise end the string after
    // the first letter.
    const std::string bytes("a\0b", 3);
    server.answer("/echo", bytes + std::string(300'000, 'x'));
    for (const std::string method : {"GET", "POST", "PUT", "DELETE"}) {
        const std::string body = method == "GET" ? "" : bytes;
        const auto transfer =
            fetch({.method = method, .url = server.url("/echo?q=%2B"), .headers = {{"Tag", "7"}}, .body = body});
        EXPECT_TRUE(transfer.succeeded());
        EXPECT_EQ(transfer.body.size(), 300'003u);

        const auto seen = server.requests().back();
        EXPECT_EQ(std::tie(seen.method, seen.body), std::tie(method, body));
        // The escaped plus sign must arrive as it was written, neither decoded nor escaped a
        // second time.
        EXPECT_EQ(seen.target, "/echo?q=%2B");
        EXPECT_EQ(seen.headers.at("Tag"), "7");
    }
}

TEST_F(HttpTest, TellsAnErrorStatusFromAFailedConnection) {
    server.answer("/broken", "sorry", 503);
    const auto broken = fetch({.url = server.url("/broken")});
    EXPECT_EQ(broken.result, HttpResult::ProtocolError);
    EXPECT_EQ(broken.status, 503);

    server.stall("/slow");
    // Running out of time counts as a failed connection, as do a refused one, another scheme and
    // an empty address; only an answer with an error status is a protocol error.
    EXPECT_EQ(fetch({.url = server.url("/slow"), .timeoutSeconds = 0.1f}).result, HttpResult::ConnectionError);
    for (const char* url : {"http://127.0.0.1:1/", "file:///etc/passwd", ""}) {
        EXPECT_EQ(fetch({.url = url}).result, HttpResult::ConnectionError) << url;
    }
}

TEST_F(HttpTest, AnAnswerPastTheRequestsLimitIsGivenUpThere) {
    constexpr std::size_t kLimit = 1000;
    server.answer("/fits", std::string(kLimit, 'x'));
    server.answer("/over", std::string(kLimit + 1, 'x'));
    server.answer("/empty", "");
    server.flood("/endless", 64 << 20);
    // The limit itself still fits, one byte more does not. Zero is a real limit that lets only an
    // empty answer through, and does not mean unlimited.
    const std::tuple<const char*, std::size_t, HttpResult> cases[] = {
        {"/fits", kLimit, HttpResult::Success},
        {"/over", kLimit, HttpResult::DataProcessingError},
        {"/endless", kLimit, HttpResult::DataProcessingError},
        {"/empty", 0, HttpResult::Success},
        {"/fits", 0, HttpResult::DataProcessingError},
    };
    for (const auto& [path, limit, result] : cases) {
        const auto transfer = fetch({.url = server.url(path), .maxBodySize = limit});
        EXPECT_EQ(transfer.result, result) << path << " " << limit;
        if (result == HttpResult::Success) continue;
        EXPECT_EQ(transfer.error, fmt::format("The answer is too large: over {} bytes", limit)) << path;
        // The part that had arrived before the limit is not handed out.
        EXPECT_EQ(transfer.body, "");
    }
    // Whatever the buffers between the two ends held, it is far from the whole flood.
    EXPECT_LT(server.flooded(), 16u << 20);
}

TEST_F(HttpTest, AStalledOrAbandonedRequestHoldsNothingUp) {
    server.stall("/slow");
    server.answer("/quick", "yes");
    const auto stalled = http().send({.url = server.url("/slow")});
    // Nobody keeps this transfer, so it is abandoned while under way. Neither it nor the stalled
    // one may keep the next request from finishing.
    std::ignore = http().send({.url = server.url("/quick")});
    EXPECT_EQ(fetch({.url = server.url("/quick")}).body, "yes");
    EXPECT_FALSE(stalled->done());
}

// Keeps the texts it gets. A bad one fails before it is stored, and the first one posts a reply
// while the messages are still being handed out.
struct Inbox : Component {
    bool receive(std::string_view, const std::string& text) override {
        if (text == "bad") fail("choked");
        if (text == "first") bridge().post("inbox", "Say", "reply");
        texts.push_back(text);
        return true;
    }
    std::vector<std::string> texts;
};

using PlatformTest = EngineTest;

TEST_F(PlatformTest, AMessageArrivesOnceInALaterFrameWhateverBecomesOfTheOthers) {
    const auto inbox = GameObject::create("inbox")->add<Inbox>();
    // With game time standing still, messages must arrive all the same.
    Time::setScale(0);
    bridge().post("nobody", "Say", "lost");
    for (const char* text : {"first", "bad", "last"}) bridge().post("inbox", "Say", text);
    EXPECT_TRUE(inbox->texts.empty());
    // One frame delivers what was posted before it. The reply was posted during that delivery and
    // so waits for a later frame, and the message to nobody leaves no error behind.
    frames();
    EXPECT_THAT(inbox->texts, ElementsAre("first", "last"));
    frames(2);
    EXPECT_THAT(inbox->texts, ElementsAre("first", "last", "reply"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("choked")));
}

TEST_F(PlatformTest, AnAnalyticsEventGetsItsTimerOnceAndTheCommonProperties) {
    wallClock().simulate(DateTime(2025, 1, 1));
    std::vector<std::string> records;
    analytics().onRecord.add([&](const Json& record) { records.push_back(record.at("properties").dump()); });
    // Comes before the start and leaves no record, as the three expected ones show.
    analytics().track("too early", Json::object());

    analytics().start({.autoTrack = false});
    analytics().setDynamicSuperProperties([] { return Json::object({{"level", 1}, {"gold", 5}}); });
    analytics().timeEvent("won");
    // Six quarter-second frames make the duration of 1.5.
    frames(6, 0.25);
    // The event's own level of 2 wins over the common level of 1. This call also uses up the
    // timer, so the second event has no duration, and the user property gets none of the common
    // ones.
    analytics().track("won", Json::object({{"level", 2}}));
    analytics().track("won", Json::object());
    analytics().userAdd("wins", 1);
    EXPECT_THAT(records,
                ElementsAre(R"({"level":2,"gold":5,"#duration":1.5})", R"({"level":1,"gold":5})", R"({"wins":1})"));
}

}  // namespace
}  // namespace engine
