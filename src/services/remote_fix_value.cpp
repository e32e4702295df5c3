/*
 * Fetches the tuning answer during loading and decides whether to start a content update. A
 * finished request goes through `useRequestData`, which decrypts and parses the answer, to
 * `OnAllConfig`, which compares it with the running app. The paths without a usable revision for
 * this version mostly end in `GMTest`, where the developers' switch can still start the update.
 * The revision kept in `DB` is what the reports quote.
 */
#include "services/remote_fix_value.h"

#include "boot/app_config.h"
#include "boot/load_manager.h"
#include "boot/update_aa.h"
#include "data/switches.h"
#include "engine/base/json.h"
#include "engine/platform/device.h"
#include "services/think_send.h"
#include "services/web_request.h"
#include "util/aes.h"

namespace game {
namespace {

void pushContentUpdate() {
    // Runs as a load process of its own; the step that asks for it doesn't wait for it.
    LoadManager::Instance().CreateLoadProcess(UpdateAA::Instance().CheckUpdate());
}

std::string storedRevision() {
    return std::to_string(DB::RemoteFix());
}

std::string decrypted(const std::string& answer) {
    // A cheap search that spares plain answers a parse. A plain answer that merely mentions the
    // word further in is caught by the key check below and returned as it came.
    if (answer.find("Encrypt", 1) == answer.npos) return answer;
    const Json envelope = Json::parse(answer);
    if (!envelope.contains("Encrypt")) return answer;
    // A failed decryption becomes an empty text, which `useRequestData` takes as no answer.
    return AES::AesDecrypt(envelope.at("data").asString()).value_or("");
}

}  // namespace

StepRoutine RemoteFixValue::getRemoteFixData(LoadStepWatch watch) {
    // Named so that it lives as long as the coroutine's body; a temporary would be gone after this
    // statement.
    const auto step = watch.NewStep("getRemoteFixData");
    LoadManager::Instance().SetInfo("Check update...");
    if (!device().online()) co_return;

    auto transfer = http().send(jsonGet(AES::EncryptURL(AppConfig::Instance().remoteFixURL)));
    // Adds up frame time between yields, so the wait never blocks the game. On a time-out the
    // transfer isn't done, so neither branch below runs and loading goes on without a report.
    for (float waited = 0; !transfer->done();) {
        waited += Time::delta();
        if (waited >= kRequestTimeOutSeconds) break;
        co_yield transfer->progress;
    }
    if (transfer->succeeded()) {
        useRequestData(transfer->body);
    } else if (transfer->done()) {
        logInfo("The tuning request failed: {}", transfer->error);
        GMTest();
        ThinkSend::Check_Patch(false, enumName(transfer->result), storedRevision(), "", 0);
    }
    // Released before the last yield, since the suspended coroutine would otherwise keep the
    // transfer alive.
    transfer.reset();
    co_yield 1;
}

void RemoteFixValue::useRequestData(const std::string& result) {
    contain("the server's tuning answer", [&] {
        const std::string text = decrypted(result);
        if (text.empty()) return GMTest();
        OnAllConfig(Json::parse(text));
    });
}

void RemoteFixValue::OnAllConfig(const Json& obj) {
    const Json* config = obj.find("config");
    const Json* remoteFix = config ? config->find("RemoteFix") : nullptr;
    if (!remoteFix || remoteFix->isNull()) return;
    const std::vector<std::string> parts = split(remoteFix->asString(), '_');
    if (parts.size() < 3 || parts[0] != appInfo().productName) return;

    // With "Game_1.4.0_12", app 1.4.0 stores 12 and starts the update. App 1.5.0 keeps its stored
    // revision and reports that one as both current and remote.
    if (parts[1] == appInfo().version) {
        DB::setRemoteFix(parseInt(parts[2]));
        pushContentUpdate();
    } else {
        GMTest();
        ThinkSend::Check_Patch(true, "Success", storedRevision(), storedRevision(), 0);
    }
}

void RemoteFixValue::GMTest() {
    if (DB::GMRemoteFix() != 1) return;
    logInfo("GM指令开启测试热更");
    pushContentUpdate();
    logInfo("3333333333333333");
}

OrderedMap<int, std::string> RemoteFixValue::splitStr(std::string_view json) {
    OrderedMap<int, std::string> pairs;
    for (const std::string& piece : split(json, '#')) {
        const std::vector<std::string> parts = split(piece, '_');
        // "1_a#2" fails at the piece "2", and the pairs read before it are dropped. Parts after
        // the second are ignored: "1_a_x" gives 1 -> "a".
        if (parts.size() < 2) fail("\"{}\" is no pair of a key and a value", piece);
        pairs.add(parseInt(parts[0]), parts[1]);
    }
    return pairs;
}

}  // namespace game
