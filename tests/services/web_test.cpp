// The time and tuning requests, against a real server on the loopback address.
#include "boot/app_config.h"
#include "boot/update_aa.h"
#include "core/event_bus.h"
#include "core/records/wait_arg.h"
#include "core/time_thread.h"
#include "data/switches.h"
#include "engine/base/crypto.h"
#include "engine/platform/device.h"
#include "services/remote_fix_value.h"
#include "services/services_test.h"
#include "services/web_tools.h"
#include "services/wifi_check.h"
#include "support/loopback_server.h"
#include "util/aes.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Points the game at a local server whose answers each test sets by path. Requests cross a real
// socket, so tests can't count frames to know when an answer is in; they pump until a condition
// holds.
class WebTest : public ServicesTest {
protected:
    // The base constructor has already launched a host without a server, so this replaces it. The
    // server is a member and is built before this body runs, which is why its port is known here.
    // The player isn't loaded again.
    WebTest() { launch(fmt::format("127.0.0.1:{}", server.port())); }

    // Frames that take no time, so that the game's clocks stand still however slow the network is.
    void pump(const std::function<bool()>& done) {
        pumpUntil(done, [this] { host->engine().frame(0); });
    }

    LoopbackServer server;
};

class TimeRequestTest : public WebTest {
protected:
    static constexpr const char* kPath = "/api/levelData/getTime";

    // Sends one time request and gives its outcome, checking on the way that the shared state
    // reads wait while the request is open and agrees with the callback afterwards. The callback
    // writes to a local by reference, so ask() must not return before it has run.
    webRequestState ask() {
        auto result = webRequestState::wait;
        webTools::Instance().getTime([&](webRequestState state) { result = state; });
        EXPECT_EQ(webTools::Instance().dataRequestState(), webRequestState::wait);
        pump([&] { return result != webRequestState::wait; });
        EXPECT_EQ(webTools::Instance().dataRequestState(), result);
        return result;
    }
    static std::int64_t clock() { return TimeThread::Instance().crr_Time; }
};

TEST_F(TimeRequestTest, TheAnswerSetsTheClockUnlessTheDevicesIsPreferred) {
    // From now past 2038, when the seconds outgrow 32 bits, to the calendar's last second.
    const std::pair<const char*, std::int64_t> answers[] = {
        {"1800000000\n", 1'800'000'000},
        {"2147483648", 2'147'483'648},
        {"2214201600", DateTime(2040, 3, 1, 8).unixSeconds()},
        {"4294967296", 4'294'967'296},
        {"253402300799", DateTime(9999, 12, 31, 23, 59, 59).unixSeconds()},
    };
    // The first answer ends in a line break, which the parser accepts. 2147483648 is 2^31, one
    // more than a signed 32-bit number holds, and 4294967296 is 2^32, one more than an unsigned
    // one holds.
    for (const auto& [answer, seconds] : answers) {
        server.answer(kPath, answer);
        EXPECT_EQ(ask(), webRequestState::succ) << answer;
        EXPECT_EQ(clock(), seconds);
    }
    EXPECT_EQ(server.requests().at(0).headers.at("Content-Type"), "application/json;charset=utf-8");

    // The server still gives its last answer, in the year 9999, and the request still succeeds,
    // but the clock now follows the device's time.
    DB::setIsUseLocalTime(1);
    EXPECT_EQ(ask(), webRequestState::succ);
    EXPECT_EQ(clock(), DateTime::utcNow().unixSeconds());
}

TEST_F(TimeRequestTest, TheClockAsksUntilItIsAnswered) {
    int answers = 0;
    TimeThread::Instance().getTime([&] { ++answers; });
    // The path has no answer yet, so the second request to arrive shows that the clock asks again
    // by itself. The callback must stay quiet until a usable answer comes.
    pump([this] { return server.requests().size() >= 2; });
    EXPECT_EQ(answers, 0);

    server.answer(kPath, "1800000000");
    pump([&] { return answers > 0; });
    EXPECT_EQ(clock(), 1'800'000'000);
}

TEST_F(TimeRequestTest, GarbageAnErrorStatusAndSilenceFailAndLeaveTheClock) {
    const std::int64_t before = clock();
    // The year 10000 is past the calendar, and the last is past 64 bits.
    for (const char* garbage : {"<html>", "", "0", "-5", "1e9", "253402300800", "99999999999999999999"}) {
        // Each of these arrives with a good status and fails in the parsing, with one error
        // apiece. 253402300800 is one second more than the largest value accepted in the test
        // above.
        server.answer(kPath, garbage);
        EXPECT_EQ(ask(), webRequestState::fail) << garbage;
        EXPECT_THAT(errors.take(), SizeIs(1));
    }
    server.answer(kPath, "1800000000", 500);
    EXPECT_EQ(ask(), webRequestState::fail);
    // The server takes the request and stays silent. The frames take no time, so the request has
    // to give up without help from the game's clock.
    server.stall(kPath);
    EXPECT_EQ(ask(), webRequestState::fail);
    EXPECT_EQ(clock(), before);
}

// Far more than any buffers between the two ends hold, so that what was read shows in what was sent.
constexpr std::size_t kFlood = 64 << 20;
// A quarter of the flood. The client stops at 65536 bytes, and the rest of the 16 MiB leaves room
// for what the buffers on the way swallow before the server notices.
constexpr std::size_t kReadAtMost = 16 << 20;

TEST_F(TimeRequestTest, AnAnswerWithoutEndIsCutOffAsTooLarge) {
    const std::int64_t before = clock();
    server.flood(kPath, kFlood);
    // The error quotes an empty answer: nothing of the part that did arrive is passed on to the
    // parser.
    EXPECT_EQ(ask(), webRequestState::fail);
    EXPECT_THAT(errors.take(), ElementsAre(AllOf(HasSubstr("The server's answer is no time: \"\""),
                                                 HasSubstr("too large: over 65536 bytes"))));
    EXPECT_LT(server.flooded(), kReadAtMost);
    EXPECT_EQ(clock(), before);
}

TEST_F(WebTest, PostPutAndDeleteReportTheirOutcome) {
    server.answer("/thing", "");
    webTools& web = webTools::Instance();
    std::vector<webRequestState> results;
    // Runs one request to its end before the next begins, so the results and the server's list
    // keep the order of the calls.
    const auto run = [&](Task<> request) {
        const Routine routine = web.startRoutine(std::move(request));
        pump([&] { return !routine.running(); });
    };
    const webTools::Callback note = [&](webRequestState state) { results.push_back(state); };
    // The form is escaped: the space in "a b" becomes %20 and the & in "1&2" becomes %26, so
    // neither can be taken for a separator. An empty value keeps its name, as in "c=".
    run(web.Post(server.url("/thing"), {{"a b", "1&2"}, {"c", ""}}, note));
    run(web.Put(server.url("/thing"), "天", note));
    // No answer was set for this path, which makes the request fail.
    run(web.Delete(server.url("/nothing"), note));

    std::vector<std::string> seen;
    for (const auto& request : server.requests()) seen.push_back(request.method + " " + request.body);
    EXPECT_THAT(seen, ElementsAre("POST a%20b=1%262&c=", "PUT 天", "DELETE "));
    EXPECT_THAT(results, ElementsAre(webRequestState::succ, webRequestState::succ, webRequestState::fail));
    // The last request failed and the state still reads succ, so a failed Delete doesn't write its
    // outcome here.
    EXPECT_EQ(web.dataRequestState(), webRequestState::succ);
}

TEST_F(WebTest, TheNetworkWatchTellsEachChangeOnce) {
    std::vector<std::string> heard;
    GEM().AddEvent(GameEventEnum::OpenUINetWork, Action<waitArg>([&](waitArg) { heard.push_back("lost"); }));
    GEM().AddEvent(GameEventEnum::CloseUINetWork, Action<waitArg>([&](waitArg) { heard.push_back("back"); }));
    wifiCheck::Instance().joinGame();
    // Carrier data is a connection, so the first round says nothing. The second tells the loss and
    // the third the return. Three frames pass in each state, so a watch that told the state and
    // not the change would be heard more often.
    for (const auto state : {Reachability::CarrierData, Reachability::NotReachable, Reachability::LocalNetwork}) {
        device().reachability = state;
        frames(3);
    }
    EXPECT_THAT(heard, ElementsAre("lost", "back"));
}

// Covers the start-up step that asks for a content revision and may begin an update. An answer
// names it as in Bramblegate_1.0_3: a fixed name, the app version it is meant for, and the
// revision, joined by underscores.
class TuningRequestTest : public WebTest {
protected:
    TuningRequestTest() {
        // The address carries a query of its own, because the step has to encrypt it before
        // sending.
        AppConfig::Instance().remoteFixURL = server.url("/tuning?app=1&lang=en");
        // The middle part of an answer is compared with this: 1.0 in Bramblegate_1.0_3 matches,
        // while 2.0 counts as another version.
        appInfo().version = "1.0";
    }

    static std::string naming(const std::string& remoteFix) {
        return Json::object({{"config", Json::object({{"RemoteFix", remoteFix}})}}).dump();
    }
    // Wraps an answer as the server would: encrypted with the game's own key, then in base64 under
    // "data", with "Encrypt" set to mark it.
    static std::string encrypted(const std::string& answer) {
        return Json::object({{"Encrypt", 1}, {"data", base64Encode(aesEcbEncrypt(answer, AES::AESKey()))}}).dump();
    }

    // Runs the step against that answer; gives whether it started the content update.
    bool check(const std::string& answer, int status = 200) {
        server.answer("/tuning", answer, status);
        return check();
    }
    // Steps the routine until it has nothing more to do, then looks whether an update manager
    // exists, which is the sign that an update began.
    bool check() {
        StepRoutine step = RemoteFixValue::getRemoteFixData(LoadStepWatch());
        pump([&] { return !step.advance(); });

        // Nothing else loads, so the update is all that can wake its manager.
        const Handle<UpdateAA> updater = UpdateAA::InstanceNotInit();
        // Noted before the frames run, since the manager may be gone after them. For the same
        // reason the handle is tested again before it is used.
        const bool updating = static_cast<bool>(updater);
        frames(30);
        // The manager must not outlive the check, or the next one would find it and report an
        // update that never started.
        if (updater) updater->gameObject().destroyNow();
        return updating;
    }
};

TEST_F(TuningRequestTest, TheQueryIsEncryptedAndAnEncryptedAnswerSetsTheRevision) {
    // The parts after the revision don't matter: Bramblegate_1.0_3_ignored gives revision 3.
    EXPECT_TRUE(check(encrypted(naming("Bramblegate_1.0_3_ignored"))));
    EXPECT_EQ(DB::RemoteFix(), 3);
    EXPECT_THAT(takeEvents(), IsEmpty());

    const std::string prefix = "/tuning?Encrypt=1&data=";
    const std::string target = server.requests().at(0).target;
    ASSERT_TRUE(target.starts_with(prefix)) << target;
    // Undoes the steps in reverse, from URL escapes to base64 to the cipher, and must arrive at
    // the query as it stood in the configured address.
    EXPECT_EQ(aesEcbDecrypt(base64Decode(unescapeUrl(target.substr(prefix.size()))), AES::AESKey()), "app=1&lang=en");

    // The word Encrypt stands here as a mere value in a plain answer. Searching the text for it,
    // instead of reading the field, would try to decrypt this and lose revision 4.
    EXPECT_TRUE(check(R"({"note":"Encrypt","config":{"RemoteFix":"Bramblegate_1.0_4"}})"));
    EXPECT_EQ(DB::RemoteFix(), 4);
}

TEST_F(TuningRequestTest, OtherAnswersChangeNothingAndOnlyGarbageIsAnError) {
    // The number is how many errors the answer reports. Answers that are empty, name nothing, name
    // something else or lack a revision are ordinary and silent. A revision that isn't a number,
    // text that isn't JSON and data that can't be decrypted are errors. "AAAA" is proper base64,
    // but its three bytes are less than one 16-byte cipher block.
    const std::pair<std::string, std::size_t> cases[] = {
        {R"({"config":{}})", 0},
        {R"({"config":{"RemoteFix":null}})", 0},
        {"", 0},
        {naming("Other_1.0_3"), 0},
        {naming("Bramblegate_1.0"), 0},
        {naming("Bramblegate_1.0_three"), 1},
        {"<html>", 1},
        {R"({"Encrypt":1,"data":"***"})", 1},
        {R"({"Encrypt":1,"data":"AAAA"})", 1},
        {encrypted("not json"), 1},
    };
    for (const auto& [answer, errorCount] : cases) {
        EXPECT_FALSE(check(answer)) << answer;
        EXPECT_THAT(errors.take(), SizeIs(errorCount)) << answer;
    }
    // -1 stands for no revision taken, so none of the answers above was stored.
    EXPECT_EQ(DB::RemoteFix(), -1);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(TuningRequestTest, AFailureOrAnotherVersionIsReportedAndUpdatesOnlyForDevelopers) {
    for (const int developer : {0, 1}) {
        DB::setGMRemoteFix(developer);
        // A 503 starts no update for a player, but does for a developer. The report names
        // ProtocolError and leaves the remote version empty, as no answer was read.
        EXPECT_EQ(check("", 503), developer == 1);
        EXPECT_EQ(
            lastEvent("Check_Patch").dump(),
            R"({"Success":false,"Result_Info":"ProtocolError","Local_Version":"-1","Remote_Version":"","Download_Size":0})");
        // The request itself went well, so the report says Success, but an answer for 2.0 doesn't
        // fit app version 1.0 and its revision 3 is reported as -1.
        EXPECT_EQ(check(naming("Bramblegate_2.0_3")), developer == 1);
        EXPECT_EQ(
            lastEvent("Check_Patch").dump(),
            R"({"Success":true,"Result_Info":"Success","Local_Version":"-1","Remote_Version":"-1","Download_Size":0})");
    }
}

TEST_F(TuningRequestTest, AnAnswerWithoutEndIsCutOffAsTooLarge) {
    server.flood("/tuning", kFlood);
    EXPECT_FALSE(check());
    EXPECT_LT(server.flooded(), kReadAtMost);
    // Cutting off the answer is reported apart from a bad status, which gives ProtocolError.
    EXPECT_EQ(lastEvent("Check_Patch").at("Result_Info").asString(), "DataProcessingError");
}

TEST_F(TuningRequestTest, StartUpGoesOnAfterFiveSilentSecondsAndAtOnceWhenOffline) {
    server.stall("/tuning");
    StepRoutine silent = RemoteFixValue::getRemoteFixData(LoadStepWatch());
    int quarters = 0;
    // The frame comes before the step, so the first advance() happens after one quarter. The step
    // ends on its 21st call, with 20 quarters, or five seconds, between the two. The cap of 100
    // ends the loop if the step never does.
    do host->engine().frame(0.25);
    while (++quarters < 100 && silent.advance());
    EXPECT_EQ(quarters, 21);
    EXPECT_THAT(takeEvents(), IsEmpty());

    device().reachability = Reachability::NotReachable;
    // Offline, the very first advance() says it is finished, without a frame in between.
    EXPECT_FALSE(RemoteFixValue::getRemoteFixData(LoadStepWatch()).advance());
}

}  // namespace
}  // namespace game
