/*
 * Gives addresses their one spelling, derives GUIDs from them, and reads references from text.
 */
#include "engine/assets/asset_ref.h"

#include "engine/assets/assets.h"
#include "engine/base/crypto.h"
#include "engine/base/error.h"

namespace engine {

std::string templateAddress(std::string_view address) {
    // Only a dot after the last slash makes an ending: "a.b/c" becomes "a.b/c.prefab", while
    // "a/b.png" stays as it is.
    const size_t last = address.find_last_of("./");
    const bool hasEnding = last != std::string_view::npos && address[last] == '.';
    return hasEnding ? std::string(address) : std::string(address) + ".prefab";
}

std::string guidOf(std::string_view address) {
    return md5Hex(address);
}

void fromText(std::string_view text, AssetRef& value) {
    value = AssetRef(text);
    if (value && !assets().exists(value.address())) fail("there is no content at \"{}\"", value.address());
}

}  // namespace engine
