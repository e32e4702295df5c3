/*
 * Converts the catalog between XML and its structures, and checks bundles and keys against it.
 * Parsing descends from the root to labels, bundles and files, and each level fails with file and
 * line on the first thing that is missing or malformed. Keys that serve as paths are checked on
 * the way in, so code that gets a parsed catalog can append them to a folder. Writing uses the
 * same element and attribute names, which must stay in step with the parser.
 */
#include "engine/assets/catalog.h"

#include "engine/assets/xml.h"
#include "engine/base/crypto.h"
#include "engine/base/error.h"

#include <fmt/format.h>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>

namespace engine {
namespace {

constexpr size_t kHashDigits = 64;

// An attribute that is present but empty passes. The reference points into the node and lives no
// longer than it.
const std::string& required(const Node& node, std::string_view name) {
    const std::string* value = attributeOf(node, name);
    if (!value) failAt(node, fmt::format("<{}> needs \"{}\"", node.name, name));
    return *value;
}

const std::string& requiredKey(const Node& node, std::string_view name) {
    const std::string& key = required(node, name);
    if (!isContainedKey(key)) failAt(node, fmt::format("\"{}\" leaves the content folder", key));
    return key;
}

void expectElement(const Node& node, std::string_view name) {
    if (node.name != name) failAt(node, fmt::format("expected <{}>, found <{}>", name, node.name));
}

BundledFile readFile(const Node& node) {
    expectElement(node, "file");
    const std::string& text = required(node, "size");
    uint32_t size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // Parsing must consume the whole text, so "12kb" fails; so do "-1" and anything above
    // 4294967295, the most that 32 bits hold.
    if (error != std::errc() || end != text.data() + text.size())
        failAt(node, fmt::format("\"{}\" is not a size", text));
    return {requiredKey(node, "address"), size};
}

Bundle readBundle(const Node& node) {
    expectElement(node, "bundle");
    Bundle bundle{requiredKey(node, "name"), required(node, "id"), required(node, "hash"), {}};
    // The hash names the installed file.
    if (bundle.hash.size() != kHashDigits || bundle.hash.find_first_not_of("0123456789abcdef") != std::string::npos)
        failAt(node, fmt::format("\"{}\" is not a SHA-256 hash", bundle.hash));
    for (const Node& file : node.children) bundle.files.push_back(readFile(file));
    return bundle;
}

}  // namespace

int64_t Bundle::size() const {
    // Each size fits 32 bits but their sum may not, hence the wider total.
    int64_t total = 0;
    for (const BundledFile& file : files) total += file.size;
    return total;
}

bool Bundle::matches(std::string_view bytes) const {
    // Comparing lengths first spares the hashing of an incomplete bundle.
    return std::ssize(bytes) == size() && sha256Hex(bytes) == hash;
}

Catalog Catalog::parse(std::string_view text, const std::string& file) {
    const Node root = parseXml(text, file);
    expectElement(root, "catalog");
    Catalog catalog;
    if (const std::string* remote = attributeOf(root, "remote")) catalog.remote = *remote;
    for (const Node& node : root.children) {
        if (node.name == "label")
            catalog.labels.push_back({required(node, "name"), requiredKey(node, "folder")});
        else
            catalog.bundles.push_back(readBundle(node));
    }
    return catalog;
}

std::string Catalog::toXml() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("catalog");
    root.append_attribute("remote") = remote.c_str();
    for (const ContentLabel& label : labels) {
        pugi::xml_node node = root.append_child("label");
        node.append_attribute("name") = label.name.c_str();
        node.append_attribute("folder") = label.folder.c_str();
    }
    for (const Bundle& bundle : bundles) {
        pugi::xml_node node = root.append_child("bundle");
        node.append_attribute("name") = bundle.name.c_str();
        node.append_attribute("id") = bundle.id.c_str();
        node.append_attribute("hash") = bundle.hash.c_str();
        for (const BundledFile& file : bundle.files) {
            pugi::xml_node entry = node.append_child("file");
            entry.append_attribute("address") = file.address.c_str();
            entry.append_attribute("size") = file.size;
        }
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

bool isContainedKey(std::string_view key) {
    // The explicit length keeps the null character, at which the literal would otherwise end.
    constexpr std::string_view kForbidden("\\:\0", 3);
    // The added slashes let one search find ".." at the start, middle or end: "a/.." becomes
    // "/a/../" and is refused, while "a..b/c" passes.
    return !key.empty() && key.front() != '/' && key.find_first_of(kForbidden) == std::string_view::npos &&
           fmt::format("/{}/", key).find("/../") == std::string::npos;
}

}  // namespace engine
