/*
 * Wraps OpenSSL for AES, digests and Base64, and adds hexadecimal text and GUIDs. Encryption and
 * decryption share one routine that a flag switches, and both digests share another. Output
 * strings get their size before OpenSSL writes into them, and are cut afterwards where padding
 * made them too long.
 */
#include "engine/base/crypto.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

constexpr std::size_t kAesBlockSize = 16;
constexpr std::string_view kBase64Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const EVP_CIPHER* cipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_ecb();
        case 24: return EVP_aes_192_ecb();
        case 32: return EVP_aes_256_ecb();
        default: fail("an AES key has 16, 24 or 32 bytes, not {}", key.size());
    }
}

std::string runAes(std::string_view input, std::string_view key, bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Encrypting adds 1 to 16 bytes of padding: 5 bytes become 16, and 16 become 32. One spare
    // block covers both.
    std::string output(input.size() + kAesBlockSize, '\0');
    int bulk = 0;
    int tail = 0;
    // A bad key length throws from cipherFor before OpenSSL reads the key. ECB takes no
    // initialization vector, hence the null. Update writes whole blocks and Final puts the last
    // one behind them; when decrypting, Final is also where bad padding shows.
    if (!context || !EVP_CipherInit_ex(context.get(), cipherFor(key), nullptr, bytesOf(key), nullptr, encrypt) ||
        !EVP_CipherUpdate(context.get(), writableBytesOf(output), &bulk, bytesOf(input),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), writableBytesOf(output) + bulk, &tail)) {
        fail("AES failed: the key is wrong or the data is damaged");
    }
    output.resize(bulk + tail);
    return output;
}

std::string digest(std::string_view bytes, const EVP_MD* algorithm) {
    std::string result(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), writableBytesOf(result), nullptr, algorithm, nullptr)) {
        fail("the digest {} is not available", EVP_MD_get0_name(algorithm));
    }
    return result;
}

}  // namespace

std::string aesEcbEncrypt(std::string_view plain, std::string_view key) {
    return runAes(plain, key, true);
}

std::string aesEcbDecrypt(std::string_view cipher, std::string_view key) {
    return runAes(cipher, key, false);
}

std::string md5(std::string_view bytes) {
    return digest(bytes, EVP_md5());
}

std::string sha256(std::string_view bytes) {
    return digest(bytes, EVP_sha256());
}

std::string toHex(std::string_view bytes) {
    // The bytes must be unsigned, so that 0xFF prints as "ff" and not as a negative number; the
    // width keeps the zero in "0a".
    return fmt::format("{:02x}", fmt::join(bytesOf(bytes), bytesOf(bytes) + bytes.size(), ""));
}

std::string base64Encode(std::string_view bytes) {
    // Four letters for each group of 3 bytes begun: 1 byte gives 4 letters, 4 bytes give 8. The
    // zero that EVP_EncodeBlock appends lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(writableBytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string base64Decode(std::string_view text) {
    const std::string packed = join(splitAny(text, kBlanks), "");
    const std::string letters = trimEnd(packed, "=");
    const std::size_t padding = packed.size() - letters.size();
    // An "=" before the end is still in `letters`, so the letter check rejects it.
    if (packed.size() % 4 != 0 || padding > 2 || letters.find_first_not_of(kBase64Letters) != letters.npos) {
        fail("the text is not Base64");
    }
    std::string bytes(packed.size() / 4 * 3, '\0');
    EVP_DecodeBlock(writableBytesOf(bytes), bytesOf(packed), static_cast<int>(packed.size()));
    // EVP_DecodeBlock turns padding into zero bytes: "TQ==" gives 3 bytes, of which 2 are cut to
    // leave "M".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string newGuid() {
    Random random = makeRandom();
    // The order of the draws decides which GUID a seed gives. The fourth group takes the top 14
    // bits of `low`, so it lies between 8000 and bfff.
    const std::uint64_t high = random.next();
    const std::uint64_t low = random.next();
    // The "4" and the two top bits of the fourth group mark a random GUID.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       low >> 50 | 0x8000, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace engine
