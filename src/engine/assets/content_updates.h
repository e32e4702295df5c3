// Brings the content up to date from the server that the catalog names: check, fetch the new catalog, download the
// bundles that this device lacks. The new catalog serves loads only once all its bundles are here and verified. Until
// then the old one does, and the next check finds the update again.
//
// A server that is away or sends rubbish is no fault of the game: that is logged as a warning and gives no result.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/catalog.h"
#include "engine/scene/task.h"

namespace engine {

struct HttpTransfer;

// Reached as `global<ContentUpdates>()`.
class ContentUpdates {
public:
    using Names = std::vector<std::string>;

    class Download {
    public:
        bool done() const { return done_; }
        int64_t downloadedBytes() const;

    private:
        friend class ContentUpdates;
        bool done_ = false;
        int64_t finishedBytes_ = 0;
        int64_t currentSize_ = 0;
        std::shared_ptr<HttpTransfer> current_;
    };

    // Takes up the update that an earlier run installed in the save folder. Ends in a later frame.
    Future<> initialize();

    // The catalogs that have a newer version.
    Task<std::optional<Names>> checkForCatalogUpdates();
    // Takes on what the check found, and gives the keys (addresses and labels) of the new catalog.
    std::optional<Names> updateCatalogs();
    // The bytes of the bundles that these keys need and this device lacks.
    std::optional<int64_t> downloadSize(const Names& keys) const;
    std::shared_ptr<const Download> download(const Names& keys);

    // Every address and label that can be loaded now.
    Names keys() const;

private:
    std::vector<Bundle> missingBundles(const Names& keys) const;
    Task<> fetch(Names keys, std::shared_ptr<Download> download);
    void installIfComplete();

    std::optional<Catalog> offered_;  // found by the check
    std::optional<Catalog> pending_;  // taken on, and waiting for its bundles
};

}  // namespace engine
