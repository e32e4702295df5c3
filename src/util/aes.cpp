/*
 * Turns the part of an address after its question mark into cipher text, then Base64, then percent
 * escapes, and reverses the first two steps for a reply. The key is shared state: setAESKey must
 * run before EncryptURL or AesDecrypt, which both read it, whereas AesEncrypt uses the key it is
 * given.
 */
#include "util/aes.h"

#include <utility>

#include "core/prelude.h"
#include "engine/base/crypto.h"

namespace game::AES {
namespace {

struct KeySetting {
    std::string key;
};

}  // namespace

const std::string& AESKey() {
    return global<KeySetting>().key;
}

void setAESKey(std::string key) {
    global<KeySetting>().key = std::move(key);
}

std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key) {
    if (str.empty()) return std::nullopt;
    return base64Encode(aesEcbEncrypt(str, key));
}

std::optional<std::string> AesDecrypt(std::string_view str) {
    if (str.empty()) return std::nullopt;
    return aesEcbDecrypt(base64Decode(str), AESKey());
}

std::string UrlEncode(std::string_view str) {
    std::string escaped;
    // An unsigned byte keeps values above 127 from being formatted as negative. "A" becomes %41
    // and "=" becomes %3d.
    for (const unsigned char byte : str) escaped += fmt::format("%{:x}", byte);
    return escaped;
}

std::string EncryptURL(std::string_view str) {
    const auto mark = str.find('?');
    if (mark == str.npos || mark == 0) return std::string(str);
    const auto cipher = AesEncrypt(str.substr(mark + 1), AESKey());
    // Reached when nothing follows the question mark.
    if (!cipher) return std::string(str);
    return fmt::format("{}?Encrypt=1&data={}", str.substr(0, mark), UrlEncode(*cipher));
}

}  // namespace game::AES
