// The list of a content release: its bundles, its labels and where its successor will be
// published. A bundle is the bytes of its files, one after another; the catalog holds their
// addresses and sizes, and the hash of the whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BundledFile {
    std::string address;
    int64_t size = 0;
};

struct Bundle {
    std::string name;
    std::string id;    // a URL, or the path of a bundle that ships with the app
    std::string hash;  // SHA-256 in hexadecimal
    std::vector<BundledFile> files;

    int64_t size() const;
    // Whether `bytes` are exactly this bundle.
    bool matches(std::string_view bytes) const;
};

// Gives a name to all the content in a folder.
struct ContentLabel {
    std::string name;
    std::string folder;
};

struct Catalog {
    std::string remote;  // where to look for a newer catalog; empty for nowhere
    std::vector<ContentLabel> labels;
    std::vector<Bundle> bundles;

    // A malformed catalog, or one whose keys would leave the content folder, is an error with
    // file and line.
    static Catalog parse(std::string_view text, const std::string& file);
    std::string toXml() const;
};

// Whether a key stays inside the folder that it is appended to.
bool isContainedKey(std::string_view key);

}  // namespace engine
