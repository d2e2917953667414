/*
 * Wraps OpenSSL's digests, random source and AES-256-GCM. Sealing takes a fresh nonce and the
 * password's key, which a cache shared by the process's threads holds, and joins mark, nonce,
 * cipher text and tag; unsealing cuts the string at the same places and gives the text back only
 * if the tag agrees. A failing library call throws, while bytes that can't be unsealed give an
 * empty optional.
 */
#include "platform/storage/Crypto.h"

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace platform {
namespace {

// Sealed bytes are the mark, a nonce, the cipher text and its tag.
constexpr std::string_view FormatMark = "TVS1";
constexpr size_t NonceSize = 12;
constexpr size_t TagSize = 16;
constexpr size_t KeySize = 32;
constexpr std::string_view KeySalt = "tarnowvale saves";
constexpr int KeyRounds = 10'000;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

// OpenSSL reports success as 1 and failure as 0 or a negative number, so a test for non-zero would
// let some failures through.
void Check(int status) {
    if (status != 1) throw std::runtime_error("The cipher library failed");
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(static_cast<size_t>(EVP_MD_get_size(kind)), '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr));
    return digest;
}

// Deriving is slow by design, so each password pays once a run. Sealed on the writer thread and unsealed on the main
// one; kept to the end of the process, which may still be writing.
const std::string& KeyOf(std::string_view password) {
    static std::mutex mutex;
    static auto& keys = *new std::map<std::string, std::string, std::less<>>;
    // Held through the derivation too: a second caller with the same password waits here and then
    // finds the key.
    const std::lock_guard lock(mutex);
    if (const auto known = keys.find(password); known != keys.end()) return known->second;
    std::string key(KeySize, '\0');
    Check(PKCS5_PBKDF2_HMAC(password.data(), Length(password), In(KeySalt), Length(KeySalt), KeyRounds, EVP_sha256(),
                            Length(key), Out(key)));
    // A map's elements stay in place as others are added, and none is erased here, so the
    // reference outlives the lock.
    return keys.emplace(password, key).first->second;
}

Cipher StartCipher(Direction direction, std::string_view password, std::string_view nonce) {
    Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Check(cipher != nullptr);
    Check(EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, In(KeyOf(password)), In(nonce),
                            direction == Direction::Encrypt));
    return cipher;
}

// Empty when decrypting finds the tag wrong.
std::optional<std::string> RunCipher(const Cipher& cipher, std::string_view input) {
    std::string output(input.size(), '\0');
    int written = 0;
    if (!input.empty()) Check(EVP_CipherUpdate(cipher.get(), Out(output), &written, In(input), Length(input)));
    // GCM's output is as long as its input and this call adds no bytes, so nothing needs trimming.
    // When decrypting, the tag is compared here, before any of the output is handed out.
    if (EVP_CipherFinal_ex(cipher.get(), Out(output) + written, &written) != 1) return std::nullopt;
    return output;
}

} // namespace

std::string Crypto::Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string Crypto::Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Crypto::ToHex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes) hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return hex;
}

std::string Crypto::RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Out(bytes), Length(bytes)));
    return bytes;
}

std::string Crypto::NewGuid() {
    std::string bytes = RandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40); // Version 4, "random".
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80); // The standard variant.
    std::string guid = ToHex(bytes);
    // Each position counts the hyphens already put in, so the order must ascend: 32 digits become
    // groups of 8, 4, 4, 4 and 12.
    for (const size_t hyphen : {8u, 13u, 18u, 23u}) guid.insert(hyphen, "-");
    return guid;
}

std::string Crypto::Seal(std::string_view plain, std::string_view password) {
    const std::string nonce = RandomBytes(NonceSize);
    const Cipher cipher = StartCipher(Direction::Encrypt, password, nonce);
    const std::string secret = RunCipher(cipher, plain).value();
    std::string tag(TagSize, '\0');
    // The tag exists only once RunCipher has finished encrypting.
    Check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_AEAD_GET_TAG, Length(tag), tag.data()));
    return std::string(FormatMark) + nonce + secret + tag;
}

void Crypto::DeriveKeyAhead(std::string_view password) {
    // Never waited for here: the first seal or unseal waits on the key itself.
    static auto& ahead = *new std::vector<std::future<void>>;
    // The future is kept because destroying one from std::async waits for its thread. An exception
    // stays in it unread; no key is cached then, and the next KeyOf derives again.
    ahead.push_back(std::async(std::launch::async, [password = std::string(password)] { KeyOf(password); }));
}

std::optional<std::string> Crypto::Unseal(std::string_view sealed, std::string_view password) {
    // An empty text seals to 4 + 12 + 0 + 16 = 32 bytes, the least that the cuts below can work
    // on.
    if (!sealed.starts_with(FormatMark) || sealed.size() < FormatMark.size() + NonceSize + TagSize) return std::nullopt;
    sealed.remove_prefix(FormatMark.size());
    const Cipher cipher = StartCipher(Direction::Decrypt, password, sealed.substr(0, NonceSize));
    std::string tag(sealed.substr(sealed.size() - TagSize));
    Check(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_AEAD_SET_TAG, Length(tag), tag.data()));
    // Without its mark, a sealed text of 5 bytes has 33: the nonce at 0 to 11, the cipher text at
    // 12 to 16, the tag at 17 to 32.
    return RunCipher(cipher, sealed.substr(NonceSize, sealed.size() - NonceSize - TagSize));
}

} // namespace platform
