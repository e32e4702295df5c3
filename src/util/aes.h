// Hides the query of the remote tuning request, and opens the reply. The format is the game server's: AES-256 in ECB
// mode, as Base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::AES {

// The 32 characters shared with the server. It is a setting: never put it in the source or in the log.
const std::string& AESKey();
void setAESKey(std::string key);

// Both give none for an empty text, and throw for a key of the wrong length. Decrypting also throws for damaged data.
std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key);
std::optional<std::string> AesDecrypt(std::string_view str);

// Escapes every byte, letters and digits too.
std::string UrlEncode(std::string_view str);
// Replaces the query by "Encrypt=1&data=" and its cipher text. An address without a query is left as it is.
std::string EncryptURL(std::string_view str);

}  // namespace game::AES
