/*
 * Hands out shared assets by address, backed by a content store and a map from type and serving
 * file to what is loaded. A load tries the map first, then reads the store, builds the object
 * through the kind's function pointers and notes the current period. The map holds an asset
 * weakly, and strongly too for kinds that stay loaded; ending a period drops strong holds that
 * nobody else shares. Queued loads wait for the per-frame call.
 */
#include "engine/assets/assets.h"

#include <algorithm>

#include "engine/assets/content_store.h"
#include "engine/assets/xml.h"
#include "engine/base/global.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Few enough for a loading screen to keep moving. It is a count, not a time, so that every run is the same.
constexpr size_t kLoadsPerFrame = 8;

}  // namespace

Node AssetFile::xml() const {
    return parseXml(bytes, path);
}

std::shared_ptr<TextAsset> TextAsset::load(const AssetFile& file) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const size_t start = file.bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    return std::make_shared<TextAsset>(
        TextAsset{std::filesystem::path(file.path).stem().string(), file.bytes.substr(start)});
}

Assets::Assets() : store_(std::make_unique<ContentStore>(CONTENT_FOLDER)) {}

Assets::~Assets() = default;

void Assets::open(const std::filesystem::path& contentFolder) {
    store_ = std::make_unique<ContentStore>(contentFolder);
    forgetLoaded();
}

void Assets::finishLoads() {
    // The count is fixed before the loop, so a load that queues another leaves it for a later
    // frame. With 11 pending, 8 run now and 3 in the next frame.
    for (size_t due = std::min(pending_.size(), kLoadsPerFrame); due > 0; --due) {
        const Action<> load = std::move(pending_.front());
        pending_.pop_front();
        contain("loading", load);
    }
}

bool Assets::exists(std::string_view address) const {
    return store_->exists(address);
}

std::string Assets::read(std::string_view address) const {
    auto bytes = store_->read(address);
    if (!bytes) failMissing(address);
    return std::move(*bytes);
}

std::vector<std::string> Assets::list(std::string_view folder) const {
    return store_->list(folder);
}

std::vector<std::string> Assets::withLabel(std::string_view name) const {
    // Labels may share a name; an address under two of their folders is listed twice.
    std::vector<std::string> addresses;
    for (const ContentLabel& label : store_->catalog().labels) {
        if (label.name == name) std::ranges::move(list(label.folder), std::back_inserter(addresses));
    }
    return addresses;
}

size_t Assets::loadedCount() const {
    return std::ranges::count_if(loaded_, [](const auto& entry) { return !entry.second.asset.expired(); });
}

void Assets::forgetLoaded() {
    // The map is already empty when the old entries are destroyed, so a destructor that gets back
    // here finds no half-cleared map.
    std::exchange(loaded_, {}).clear();
}

void Assets::letGoOfUnasked(int keptPeriods, std::string_view keptFolder) {
    // In period 5 with two kept periods this is 4: assets asked for in 4 or 5 stay, one last asked
    // for in 3 may go.
    const int oldest = period_ - keptPeriods + 1;
    ++period_;
    // A template holds its pictures, so what one lets go of may be free to go in the next round.
    for (bool freed = true; freed;) {
        freed = false;
        for (auto entry = loaded_.begin(); entry != loaded_.end();) {
            Entry& held = entry->second;
            const bool inKeptFolder = !keptFolder.empty() && entry->first.second.starts_with(keptFolder);
            if (held.kept && held.kept.use_count() == 1 && held.askedIn < oldest && !inKeptFolder) {
                held.kept.reset();
                freed = true;
            }
            entry = held.asset.expired() ? loaded_.erase(entry) : std::next(entry);
        }
    }
}

std::shared_ptr<void> Assets::loadErased(const Kind& kind, std::string_view address) {
    // The key uses the serving file, so two addresses served by one file share an asset.
    const std::pair key(kind.type, kind.locate ? kind.locate(address) : std::string(address));
    if (const auto found = loaded_.find(key); found != loaded_.end()) {
        if (auto asset = found->second.asset.lock()) {
            found->second.askedIn = period_;
            return asset;
        }
    }
    auto bytes = store_->read(key.second);
    if (!bytes) return nullptr;
    // Loading may load further assets and so change the map; the entry is therefore looked up
    // afresh afterwards.
    const auto asset = kind.load({std::string(address), key.second, std::move(*bytes)});
    loaded_[key] = {asset, kind.keepLoaded ? asset : nullptr, period_};
    return asset;
}

std::string Assets::builtInAddress(std::string_view name) {
    return fmt::format("{}{}.asset", ContentStore::kBuiltInFolder, name);
}

void Assets::failMissing(std::string_view address) {
    fail("there is no content at \"{}\"", address);
}

Assets& assets() {
    return global<Assets>();
}

}  // namespace engine
