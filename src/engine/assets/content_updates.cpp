/*
 * Takes an update through its stages, with two optional catalogs as the state. The check fills
 * `offered_`, `updateCatalogs` moves that to `pending_`, and `download` fetches the bundles that
 * are wanted and missing. `installIfComplete` runs after both of the later steps and hands the
 * pending catalog to the store once the last bundle is there. An `Error` on the way is logged and
 * becomes an empty result, or a download that simply ends.
 */
#include "engine/assets/content_updates.h"

#include <algorithm>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/content_store.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"

namespace engine {
namespace {

constexpr float kCatalogTimeout = 10;
constexpr float kBundleTimeout = 300;

void warn(const std::exception& error) {
    logWarning("The content update failed: {}", error.what());
}

// Looks at the transfer once a frame and turns its failure into an `Error`. The pointer is taken
// by value so that the transfer outlives the waits.
Task<> completion(std::shared_ptr<HttpTransfer> transfer) {
    while (!transfer->done()) co_await nextFrame();
    if (!transfer->succeeded()) fail("{}: {}", transfer->request.url, transfer->error);
}

std::shared_ptr<HttpTransfer> get(std::string url, float timeout,
                                  std::optional<std::size_t> maxBodySize = std::nullopt) {
    return http().send({.url = std::move(url), .timeoutSeconds = timeout, .maxBodySize = maxBodySize});
}

}  // namespace

int64_t ContentUpdates::Download::downloadedBytes() const {
    const double share = current_ ? current_->progress : 0;
    // With 1000 bytes finished and a bundle of 400 a quarter done, this gives 1100.
    return finishedBytes_ + static_cast<int64_t>(share * static_cast<double>(currentSize_));
}

Future<> ContentUpdates::initialize() {
    const Promise<> promise;
    assets().later([promise] {
        contain("content updates", [] {
            const auto& saveFolder = appInfo().saveFolder;
            // Assets loaded before the switch came from the old catalog and have to be dropped.
            // Without a save folder the store gets no update folder, and the check then reports
            // nothing new.
            if (!saveFolder.empty() && assets().store().openUpdates(saveFolder / "content")) assets().forgetLoaded();
        });
        promise.resolve();
    });
    return promise.future();
}

Task<std::optional<ContentUpdates::Names>> ContentUpdates::checkForCatalogUpdates() {
    const ContentStore& store = assets().store();
    const std::string name(ContentStore::kCatalogFile);
    // Cleared first, so that a check that fails or finds nothing leaves no earlier offer for
    // `updateCatalogs` to take.
    offered_.reset();
    // An empty list means that there is nothing to update; no value at all means that the check
    // failed.
    if (store.catalog().remote.empty() || !store.acceptsUpdates()) co_return Names();
    try {
        const auto transfer = get(store.resolve(ContentLocation{store.catalog().remote, name}), kCatalogTimeout);
        co_await completion(transfer);
        Catalog remote = Catalog::parse(transfer->body, transfer->request.url);
        // Both sides are written out anew, so a mere difference in the layout of the file does not
        // count as an update.
        if (remote.toXml() == store.catalog().toXml()) co_return Names();
        offered_ = std::move(remote);
        co_return Names(1, name);
    } catch (const Error& error) {
        warn(error);
        co_return std::nullopt;
    }
}

std::optional<ContentUpdates::Names> ContentUpdates::updateCatalogs() {
    // Replaces whatever was pending, even with nothing: a second call without a new check in
    // between gives no value.
    pending_ = std::exchange(offered_, std::nullopt);
    if (!pending_) return std::nullopt;
    // Gathered before the install below, which may clear `pending_`.
    Names keys;
    for (const ContentLabel& label : pending_->labels) keys.push_back(label.name);
    for (const Bundle& bundle : pending_->bundles) {
        for (const BundledFile& file : bundle.files) keys.push_back(file.address);
    }
    try {
        // If the device has all the bundles already, the switch happens here and no download is
        // needed.
        installIfComplete();
    } catch (const Error& error) {
        warn(error);
        return std::nullopt;
    }
    return keys;
}

std::optional<int64_t> ContentUpdates::downloadSize(const Names& keys) const {
    try {
        int64_t total = 0;
        for (const Bundle& bundle : missingBundles(keys)) total += bundle.size();
        return total;
    } catch (const Error& error) {
        warn(error);
        return std::nullopt;
    }
}

std::shared_ptr<const ContentUpdates::Download> ContentUpdates::download(const Names& keys) {
    const auto download = std::make_shared<Download>();
    // The coroutine holds its own copy of the keys and a share in the download, so it runs on if
    // the caller drops the result.
    spawn(fetch(keys, download));
    return download;
}

ContentUpdates::Names ContentUpdates::keys() const {
    Names keys = assets().list("");
    for (const ContentLabel& label : assets().store().catalog().labels) keys.push_back(label.name);
    return keys;
}

std::vector<Bundle> ContentUpdates::missingBundles(const Names& keys) const {
    if (!pending_) return {};
    const std::set<std::string_view> wanted(keys.begin(), keys.end());
    // A file is wanted by its own address or through a label over its folder: the key "menus"
    // wants "UI/title.png" if that label has the folder "UI/".
    const auto isWanted = [&](const BundledFile& file) {
        const auto covers = [&](const ContentLabel& label) {
            return wanted.contains(label.name) && file.address.starts_with(label.folder);
        };
        return wanted.contains(file.address) || std::ranges::any_of(pending_->labels, covers);
    };
    std::vector<Bundle> missing;
    for (const Bundle& bundle : pending_->bundles) {
        // One wanted file brings in the whole bundle. `has` reads the file from disk, so it is
        // asked last.
        if (std::ranges::any_of(bundle.files, isWanted) && !assets().store().has(bundle)) missing.push_back(bundle);
    }
    return missing;
}

Task<> ContentUpdates::fetch(Names keys, std::shared_ptr<Download> download) {
    ContentStore& store = assets().store();
    try {
        // The list holds copies, so the loop stays valid if `pending_` changes during a wait.
        for (const Bundle& bundle : missingBundles(keys)) {
            download->currentSize_ = bundle.size();
            // The catalog names the bundle's size, so that an answer which goes past it is given up there.
            download->current_ = get(store.resolve(bundle), kBundleTimeout, static_cast<std::size_t>(bundle.size()));
            co_await completion(download->current_);
            // `current_` is emptied before the finished bytes grow, or the bundle would count
            // twice. Bytes that do not match throw here; the bundles stored before them stay, and
            // a later download skips them.
            store.install(bundle, std::exchange(download->current_, nullptr)->body);
            download->finishedBytes_ += bundle.size();
        }
        installIfComplete();
    } catch (const Error& error) {
        warn(error);
    }
    // Set after a failure too, so `done` says that the work has ended, not that it succeeded.
    download->done_ = true;
}

void ContentUpdates::installIfComplete() {
    ContentStore& store = assets().store();
    const auto isHere = [&](const Bundle& bundle) { return store.has(bundle); };
    // Asks for all bundles of the catalog, not just those of the keys last downloaded. `pending_`
    // may be empty because another download has already finished the update.
    if (!pending_ || !std::ranges::all_of(pending_->bundles, isHere)) return;
    // If this throws, `pending_` is kept and can be tried again. Loaded assets are forgotten last,
    // so that what is loaded next comes from the new catalog.
    store.install(*pending_);
    pending_.reset();
    assets().forgetLoaded();
}

}  // namespace engine
