/*
 * Decides where content is read from and fetches newer content during loading. init() installs the
 * path rewrite, prepares the content system and then calls back. CheckUpdate() is a loading step
 * that starts runCheck() beside itself and polls it through `updateProgress` and `updateFinished`.
 * Inside runCheck, updateCatalogs() leaves the keys to fetch in `_updateKeys`, and download() runs
 * only if there are any.
 */
#include "boot/update_aa.h"

#include "boot/app_config.h"
#include "boot/load_manager.h"
#include "data/switches.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_store.h"
#include "engine/assets/content_updates.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"

namespace game {
namespace {

constexpr int kNoContentVersion = -1;

std::string shippedPath(const std::string& bundle) {
    // Refused before joining, since a key with parent folders could otherwise point outside the
    // content folder.
    if (!isContainedKey(bundle)) fail("the bundle \"{}\" leaves the content folder", bundle);
    return (assets().store().runtimePath() / AppConfig::Instance().platform / bundle).string();
}

// The shipped bundle that is the same as this one but for the build suffix after the last "_".
std::string shippedTwin(const std::string& bundle) {
    // For "ui_ab12" and the list "core_11,ui_cd34,fx_7", the suffix starts at 2, "ui" is found at
    // 8 and the next comma at 15, which gives "ui_cd34". A miss at one stage is handed on as npos
    // to the check below. A name needs a comma after it to be found.
    const std::string& shipped = AppConfig::Instance().initBundleName;
    const std::size_t suffix = bundle.rfind('_');
    const std::size_t begin = suffix == std::string::npos ? suffix : shipped.find(bundle.substr(0, suffix));
    const std::size_t end = begin == std::string::npos ? begin : shipped.find(',', begin + suffix);
    if (end == std::string::npos) fail("no bundle like \"{}\" ships with the app", bundle);
    return shipped.substr(begin, end - begin);
}

}  // namespace

void UpdateAA::init(Action<> act) {
    startRoutine(initialize(std::move(act)));
}

Task<> UpdateAA::initialize(Action<> act) {
    // The rewrite goes in first: an installed update is taken up only if its shipped bundles are found.
    OnLoadMethod();
    // `act` waits for this, so the first scene is requested only once content can be located.
    co_await global<ContentUpdates>().initialize();
    act();
}

void UpdateAA::OnLoadMethod() {
    assets().store().setLocationRewrite(&InternalIdTransformFunc);
}

std::string UpdateAA::InternalIdTransformFunc(const ContentLocation& location) {
    std::string id = location.internalId;
    // Done before the bundle test, so locations that aren't bundles get their version too. Without
    // a version the placeholder stays.
    if (DB::RemoteFix() != kNoContentVersion)
        id = replaceAll(id, kVersionPlaceholder, std::to_string(DB::RemoteFixToVersion()));
    if (!location.isBundle) return id;

    // A shipped bundle with a remote id is read from the app instead of being downloaded; one that
    // isn't shipped keeps its remote id. A local id stays as it is if the bundle ships, and
    // otherwise is pointed at the shipped bundle of the same name with another suffix.
    const bool isShipped = contains(AppConfig::Instance().initBundleName, location.primaryKey);
    if (isRemoteId(id)) {
        if (isShipped) return shippedPath(location.primaryKey);
        logInfo("{}使用url路径", location.primaryKey);
        return id;
    }
    if (isShipped) return id;
    id = shippedPath(shippedTwin(location.primaryKey));
    logInfo("本地bundle文件重新修改路径：{}", id);
    return id;
}

StepRoutine UpdateAA::CheckUpdate() {
    co_yield 0;
    // Reset before the routine starts, because it may finish without ever waiting. Resetting it
    // afterwards would erase that result and leave the loop below running forever.
    updateFinished = false;
    startRoutine(runCheck());
    while (!updateFinished) co_yield updateProgress;
    co_yield 0.99f;
    co_yield 1;
}

// An error is logged and goes no further, so `updateFinished` is set in any case and the loading
// step can end. Clearing the keys keeps a later check that finds no new catalog from downloading
// this set again.
Task<> UpdateAA::runCheck() {
    try {
        co_await updateCatalogs();
        if (_updateKeys) co_await download();
    } catch (const std::exception& error) {
        logException("content check", error);
    }
    updateFinished = true;
    _updateKeys.reset();
}

Task<> UpdateAA::updateCatalogs() {
    ContentUpdates& updates = global<ContentUpdates>();
    const auto catalogs = co_await updates.checkForCatalogUpdates();
    logInfo("check catalog status {}", toText(catalogs.has_value()));
    // No value means that the check itself failed, an empty list that nothing is new. Both leave
    // `_updateKeys` empty, so no download follows.
    if (!catalogs) co_return;
    if (catalogs->empty()) {
        logInfo("dont need update catalogs");
        co_return;
    }
    for (const std::string& name : *catalogs) logInfo("catalog  {}", name);
    logInfo("download catalog start ");
    _updateKeys = updates.updateCatalogs();
    logInfo("download catalog finish {}", _updateKeys ? "Succeeded" : "Failed");
}

Task<> UpdateAA::download() {
    ContentUpdates& updates = global<ContentUpdates>();
    const std::optional<std::int64_t> size = updates.downloadSize(*_updateKeys);
    if (!size) co_return;
    logInfo("start download size :{}", *size);
    // Also keeps the division below from having a zero total.
    if (*size <= 0) co_return;

    LoadManager::Instance().SetInfo("Loading..." + GetLoadSizeInfo(0, *size));
    const auto transfer = updates.download(*_updateKeys);
    while (!transfer->done()) {
        co_await endOfFrame();
        const std::int64_t bytes = transfer->downloadedBytes();
        logInfo("{}", bytes);
        // CheckUpdate yields this as its own progress: 5 of 20 million bytes give 0.25.
        updateProgress = static_cast<float>(bytes) / static_cast<float>(*size);
        LoadManager::Instance().SetInfo(GetLoadSizeInfo(bytes, *size));
    }
}

std::string UpdateAA::Size2String(std::int64_t size) {
    constexpr std::int64_t kLargestInKilobytes = 10 * 1024 * 1024;
    const float kilobytes = static_cast<float>(size) / 1024;
    // The limit itself still counts in kilobytes: 10,485,760 bytes are 10240 KB, while 20,971,520
    // bytes are 20 MB.
    return size > kLargestInKilobytes ? formatText("{0:.##}MB", kilobytes / 1024) : formatText("{0:.##}KB", kilobytes);
}

std::string UpdateAA::GetLoadSizeInfo(std::int64_t loaded, std::int64_t total) {
    return Size2String(loaded) + "/" + Size2String(total);
}

// Only writes the known keys and their number to the log; it starts no check and no download.
void UpdateAA::HotUpdate() {
    const auto keys = global<ContentUpdates>().keys();
    for (const std::string& key : keys) logInfo("Key:{}", key);
    logInfo("Keys:{}", keys.size());
}

}  // namespace game
