/*
 * Serves content by address from two layers: slices of the bundles that the catalog in use names,
 * and below them loose files in a list of folders. `use` swaps the catalog and rebuilds the
 * address index with it, since the slices refer to bundles by their position in that catalog. For
 * an update, `openUpdates` names the folder first, then the bundles are installed one by one, and
 * the catalog that lists them comes last. Bundle files are named by hash, so those of two catalogs
 * can lie side by side until the switch.
 */
#include "engine/assets/content_store.h"

#include "engine/assets/asset_ref.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBundleSuffix = ".bundle";

}  // namespace

// The index of bundles is still empty here, so `read` can find the catalog only as a loose file in
// the folder just set. A folder without one leaves an empty catalog, and all content is then
// loose.
ContentStore::ContentStore(const fs::path& contentFolder) : folders_{fs::absolute(contentFolder)} {
    if (const auto text = read(kCatalogFile)) use(Catalog::parse(*text, std::string(kCatalogFile)));
}

void ContentStore::addFolder(fs::path folder) {
    // The newest folder is searched first. The shipped folder has to stay at the back, where
    // `runtimePath` takes it from.
    folders_.insert(folders_.begin(), std::move(folder));
}

bool ContentStore::exists(std::string_view address) const {
    return address == kLookupTable || bundled_.contains(address) || loosePath(address);
}

std::optional<std::string> ContentStore::read(std::string_view address) const {
    if (address == kLookupTable) return lookupTable();
    // A bundled file hides a loose one at the same address, which is how an update replaces
    // shipped content.
    if (const auto found = bundled_.find(address); found != bundled_.end()) return readSlice(found->second);
    const auto path = loosePath(address);
    return path ? tryReadFile(*path) : std::nullopt;
}

std::vector<std::string> ContentStore::list(std::string_view folder) const {
    if (!folder.empty() && !isContainedKey(folder)) return {};
    std::set<std::string> addresses;
    for (const auto& [address, slice] : bundled_)
        if (address.starts_with(folder)) addresses.insert(address);
    // The set gives an address found in several places once, and in sorted order. A root that
    // lacks the folder is passed over, because the error code turns the failure into an empty
    // walk.
    for (const fs::path& root : folders_) {
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent))
            if (entry.is_regular_file()) addresses.insert(entry.path().lexically_relative(root).generic_string());
    }
    return {addresses.begin(), addresses.end()};
}

std::string ContentStore::resolve(const ContentLocation& location) const {
    return rewrite_ ? rewrite_(location) : location.internalId;
}

std::string ContentStore::resolve(const Bundle& bundle) const {
    return resolve(ContentLocation{bundle.id, bundle.name, true});
}

bool ContentStore::openUpdates(fs::path folder) {
    // Kept even if no usable update lies there, since `acceptsUpdates` and later installs go by
    // it. The check of the bundles below looks in it too.
    updateFolder_ = std::move(folder);
    const fs::path path = updateFolder_ / kCatalogFile;
    const auto text = tryReadFile(path);
    if (!text) return false;
    try {
        Catalog installed = Catalog::parse(*text, path.string());
        // Has to come before `use`: when it throws, the catalog in use has not been touched.
        requireBundles(installed);
        use(std::move(installed));
        return true;
    } catch (const Error& error) {
        logWarning("The installed content update is set aside: {}", error.what());
        return false;
    }
}

bool ContentStore::has(const Bundle& bundle) const {
    // Reads and checks the whole file on each call, so a damaged copy counts as absent, and large
    // bundles make this slow.
    const auto bytes = tryReadFile(pathOf(bundle));
    return bytes && bundle.matches(*bytes);
}

void ContentStore::install(const Bundle& bundle, std::string_view bytes) {
    if (!bundle.matches(bytes)) fail("the bundle \"{}\" does not match its hash", bundle.name);
    writeFileAtomically(installedPath(bundle), bytes);
}

void ContentStore::install(const Catalog& catalog) {
    requireBundles(catalog);
    // The order matters. The catalog is written once its bundles are known to be here, and the
    // switch follows the write, so a failed write leaves the old one serving. The sweep goes by
    // `catalog_` and must come after the switch, or it would delete the new bundles.
    writeFileAtomically(updateFolder_ / kCatalogFile, catalog.toXml());
    use(catalog);
    removeUnusedBundles();
}

void ContentStore::use(Catalog catalog) {
    catalog_ = std::move(catalog);
    bundled_.clear();
    for (size_t index = 0; index < catalog_.bundles.size(); ++index) {
        int64_t offset = 0;
        for (const BundledFile& file : catalog_.bundles[index].files) {
            // A built-in file gets no entry but still moves the offset, as its bytes take up room
            // in the bundle. With a built-in file of 100 bytes and then one of 40, the second is
            // the slice at 100. An address in two bundles goes to the later one.
            if (!file.address.starts_with(kBuiltInFolder)) bundled_[file.address] = {index, offset, file.size};
            offset += file.size;
        }
    }
}

void ContentStore::requireBundles(const Catalog& catalog) const {
    for (const Bundle& bundle : catalog.bundles)
        if (!has(bundle)) fail("the bundle \"{}\" is missing or damaged", bundle.name);
}

void ContentStore::removeUnusedBundles() const {
    std::error_code ignored;  // a bundle left behind only takes up room
    for (const auto& entry : fs::directory_iterator(updateFolder_, ignored)) {
        const auto isThis = [&](const Bundle& bundle) { return entry == installedPath(bundle); };
        if (entry.path().extension() == kBundleSuffix && std::ranges::none_of(catalog_.bundles, isThis))
            fs::remove(entry, ignored);
    }
}

fs::path ContentStore::installedPath(const Bundle& bundle) const {
    return updateFolder_ / (bundle.hash + std::string(kBundleSuffix));
}

// The hash comes first: the rewritten address of an installed bundle changes with every version.
fs::path ContentStore::pathOf(const Bundle& bundle) const {
    const fs::path installed = installedPath(bundle);
    if (std::error_code absent; fs::exists(installed, absent)) return installed;
    const std::string id = resolve(bundle);
    // A remote bundle has no shipped copy, so the answer is the place where it will be installed,
    // though no file is there yet.
    if (isRemoteId(id)) return installed;
    const fs::path root = runtimePath().lexically_normal();
    const fs::path shipped = (root / id).lexically_normal();
    // Checks the joined and normalised path instead of the id, so "a/../b" is judged as "b", and
    // an absolute id, which replaces the root when joined, is judged by where it leads.
    if (!isContainedKey(shipped.lexically_relative(root).generic_string()))
        fail("the bundle \"{}\" lies outside the content folder", bundle.name);
    return shipped;
}

std::optional<fs::path> ContentStore::loosePath(std::string_view address) const {
    if (!isContainedKey(address)) return std::nullopt;
    for (const fs::path& folder : folders_)
        if (std::error_code absent; fs::is_regular_file(folder / address, absent)) return folder / address;
    return std::nullopt;
}

std::string ContentStore::readSlice(const Slice& slice) const {
    const Bundle& bundle = catalog_.bundles[slice.bundle];
    std::ifstream file(pathOf(bundle), std::ios::binary);
    std::string bytes(static_cast<size_t>(slice.size), '\0');
    // A missing file, or one that ends before the slice does, fails here instead of giving a text
    // padded with zeros.
    if (!file.seekg(slice.offset).read(bytes.data(), slice.size)) fail("the bundle \"{}\" cannot be read", bundle.name);
    return bytes;
}

std::string ContentStore::lookupTable() const {
    std::map<std::string, std::string> table;
    for (const std::string& address : list("")) table[guidOf(address)] = address;
    return toJsonText(table);
}

}  // namespace engine
