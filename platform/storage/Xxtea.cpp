/*
 * Encrypts and decrypts byte strings under a 16-byte key, optionally wrapped in Base64. Bytes are
 * packed into 32-bit words, the plain length is appended as one more word, and cycles of mixing
 * then change each word in place from its neighbours. Decrypt runs the same steps backwards and
 * uses the length word both to check the result and to cut off the padding.
 */
#include "platform/storage/Xxtea.h"

#include "engine/core/text/Base64.h"

namespace platform::Xxtea {
namespace {

using Words = std::vector<uint32_t>;

constexpr uint32_t Delta = 0x9E3779B9;
constexpr size_t WordBytes = 4;
constexpr size_t KeyWords = 4;

// Rounds up: 5 bytes need (5 + 3) / 4 = 2 words.
size_t WordsFor(size_t bytes) {
    return (bytes + WordBytes - 1) / WordBytes;
}

// Bytes past `count` words are dropped and missing ones stay zero, which is what fits a key of
// another length to 16 bytes.
Words Pack(std::string_view bytes, size_t count) {
    Words words(count);
    for (size_t i = 0; i < std::min(bytes.size(), count * WordBytes); ++i) {
        words[i / WordBytes] |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * (i % WordBytes));
    }
    return words;
}

std::string Unpack(const Words& words, size_t length) {
    std::string bytes(length, '\0');
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(words[i / WordBytes] >> (8 * (i % WordBytes)));
    return bytes;
}

// Shorter messages get more cycles: 3 words get 6 + 52 / 3 = 23. The count includes the length
// word, so both directions agree on it.
uint32_t Cycles(const Words& words) {
    return static_cast<uint32_t>(6 + 52 / words.size());
}

// What a cycle adds to the word at `place`, from its two neighbours in the ring.
uint32_t Mix(const Words& words, size_t place, uint32_t sum, const Words& key) {
    const uint32_t before = words[(place + words.size() - 1) % words.size()];
    const uint32_t after = words[(place + 1) % words.size()];
    const uint32_t keyWord = key[(place ^ (sum >> 2)) % KeyWords];
    return ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4)) ^ ((sum ^ after) + (keyWord ^ before));
}

} // namespace

std::string Encrypt(std::string_view plain, std::string_view key) {
    if (plain.empty()) return {};
    const Words keyWords = Pack(key, KeyWords);
    Words words = Pack(plain, WordsFor(plain.size()));
    words.push_back(static_cast<uint32_t>(plain.size()));
    for (uint32_t cycle = 1; cycle <= Cycles(words); ++cycle) {
        // Each word is mixed with a neighbour already changed in this cycle, so the order of
        // places is part of the cipher. The product with Delta wraps at 32 bits, as it does in
        // Decrypt.
        for (size_t place = 0; place < words.size(); ++place)
            words[place] += Mix(words, place, cycle * Delta, keyWords);
    }
    return Unpack(words, words.size() * WordBytes);
}

std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key) {
    if (cipher.empty()) return "";
    // The shortest cipher is one word of text and the length word.
    if (cipher.size() % WordBytes != 0 || cipher.size() < 2 * WordBytes) return std::nullopt;
    const Words keyWords = Pack(key, KeyWords);
    Words words = Pack(cipher, WordsFor(cipher.size()));
    for (uint32_t cycle = Cycles(words); cycle > 0; --cycle) {
        // Last place first, so that each word sees the same neighbours as when it was encrypted.
        for (size_t place = words.size(); place-- > 0;) words[place] -= Mix(words, place, cycle * Delta, keyWords);
    }
    const size_t length = words.back();
    // A length of 5 needs 2 words, so it fits only a cipher of 3.
    if (WordsFor(length) != words.size() - 1) return std::nullopt;
    return Unpack(words, length);
}

std::string EncryptToBase64(std::string_view plain, std::string_view key) {
    return EncodeBase64(Encrypt(plain, key));
}

std::optional<std::string> DecryptBase64(std::string_view text, std::string_view key) {
    const std::optional<std::string> cipher = DecodeBase64(text);
    return cipher ? Decrypt(*cipher, key) : std::nullopt;
}

} // namespace platform::Xxtea
