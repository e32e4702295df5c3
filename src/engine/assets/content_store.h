// Where the bytes of content come from: the bundles of the installed catalog, and beneath them the
// files that ship in the content folder.
#pragma once

#include "engine/assets/catalog.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A place that the asset system is about to read from: a bundle, or the remote catalog.
struct ContentLocation {
    std::string internalId;
    std::string primaryKey;
    bool isBundle = false;
};

// Gives the id to use in place of a location's own.
using LocationRewrite = std::function<std::string(const ContentLocation&)>;

class ContentStore {
public:
    // Content here is part of the app, and no update replaces it.
    static constexpr std::string_view kBuiltInFolder = "Resources/";
    // A JSON object from GUID to address. It is generated from the content in use, so it cannot
    // go stale.
    static constexpr std::string_view kLookupTable = "AssetLookupTable/assetLookupTable.json";
    static constexpr std::string_view kCatalogFile = "catalog.xml";

    explicit ContentStore(const std::filesystem::path& contentFolder);

    // Lays another folder of loose files over the shipped ones.
    void addFolder(std::filesystem::path folder);

    bool exists(std::string_view address) const;
    std::optional<std::string> read(std::string_view address) const;
    std::vector<std::string> list(std::string_view folder) const;

    // The folder that holds what ships with the app.
    const std::filesystem::path& runtimePath() const { return folders_.back(); }
    void setLocationRewrite(LocationRewrite rewrite) { rewrite_ = std::move(rewrite); }
    std::string resolve(const ContentLocation& location) const;
    std::string resolve(const Bundle& bundle) const;

    const Catalog& catalog() const { return catalog_; }
    // Names the folder for updates, and switches to the one that an earlier run installed there if it is whole.
    // Returns whether it switched.
    bool openUpdates(std::filesystem::path folder);
    bool acceptsUpdates() const { return !updateFolder_.empty(); }
    // Whether a sound copy of the bundle is on this device.
    bool has(const Bundle& bundle) const;
    // Refuses bytes that are not the bundle.
    void install(const Bundle& bundle, std::string_view bytes);
    // Refuses a catalog that lacks a bundle; the catalog in use then goes on serving.
    void install(const Catalog& catalog);

private:
    struct Slice {
        size_t bundle;
        int64_t offset;
        int64_t size;
    };

    void use(Catalog catalog);
    void requireBundles(const Catalog& catalog) const;
    void removeUnusedBundles() const;
    std::filesystem::path installedPath(const Bundle& bundle) const;
    std::filesystem::path pathOf(const Bundle& bundle) const;
    std::optional<std::filesystem::path> loosePath(std::string_view address) const;
    std::string readSlice(const Slice& slice) const;
    std::string lookupTable() const;

    std::vector<std::filesystem::path> folders_;  // the topmost first
    std::filesystem::path updateFolder_;
    Catalog catalog_;
    std::map<std::string, Slice, std::less<>> bundled_;
    LocationRewrite rewrite_;
};

inline bool isRemoteId(std::string_view id) {
    return id.starts_with("http");
}

}  // namespace engine
