// Ciphers, digests and encodings. Raw bytes travel in strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// AES in ECB mode with PKCS #7 padding. The key's length (16, 24 or 32 bytes) picks the strength.
// Both throw for any other length, and decrypting throws for a wrong key or damaged bytes.
std::string aesEcbEncrypt(std::string_view plain, std::string_view key);
std::string aesEcbDecrypt(std::string_view cipher, std::string_view key);

// The digests as bytes, and as lower-case hexadecimal.
std::string md5(std::string_view bytes);
std::string sha256(std::string_view bytes);
std::string toHex(std::string_view bytes);
inline std::string md5Hex(std::string_view bytes) {
    return toHex(md5(bytes));
}
inline std::string sha256Hex(std::string_view bytes) {
    return toHex(sha256(bytes));
}

std::string base64Encode(std::string_view bytes);
// Skips blanks; throws for anything else that isn't well-formed Base64.
std::string base64Decode(std::string_view text);

// A random identifier such as "0f8fad5b-d9cb-469f-a165-70867728950e". It follows an injected seed.
std::string newGuid();

}  // namespace engine
