/*
 * Packs a content folder into a release: one bundle for each top-level folder, plus a catalog that
 * lists them. Addresses are grouped first, then each group's files are joined, hashed and written
 * under a name taken from the hash.
 */
#include "engine/assets/content_packer.h"

#include "engine/assets/content_store.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"

#include <fmt/format.h>
#include <map>

namespace engine {

Catalog packContent(const std::filesystem::path& content, const std::filesystem::path& release,
                    const std::string& baseUrl) {
    const ContentStore source(content);
    std::map<std::string, std::vector<std::string>> folders;
    // "Art/Heroes/a.png" goes to "Art"; a file outside any folder becomes a group of its own.
    for (const std::string& address : source.list(""))
        if (address != ContentStore::kCatalogFile && !address.starts_with(ContentStore::kBuiltInFolder))
            folders[address.substr(0, address.find('/'))].push_back(address);

    Catalog catalog;
    catalog.remote = fmt::format("{}/{}", baseUrl, ContentStore::kCatalogFile);
    catalog.labels = source.catalog().labels;
    for (const auto& [folder, addresses] : folders) {
        Bundle& bundle = catalog.bundles.emplace_back();
        std::string bytes;
        for (const std::string& address : addresses) {
            const std::string file = source.read(address).value();
            // Sizes are listed in the order the bytes are joined, which is what locates a file
            // inside the bundle.
            bundle.files.push_back({address, std::ssize(file)});
            bytes += file;
        }
        bundle.hash = sha256Hex(bytes);
        bundle.name = fmt::format("{}_{:.8}.bundle", folder, bundle.hash);
        bundle.id = fmt::format("{}/{}", baseUrl, bundle.name);
        writeFileAtomically(release / bundle.name, bytes);
    }
    // Written last, so the bundles it names are already in place.
    writeFileAtomically(release / ContentStore::kCatalogFile, catalog.toXml());
    return catalog;
}

}  // namespace engine
