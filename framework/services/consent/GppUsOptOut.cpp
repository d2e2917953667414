/*
 * Finds out whether a US section of the privacy string carries an opt-out. IsOptedOut pairs each
 * section id with its segment, SectionOptsOut picks the bit positions that matter for that id, and
 * ReadBits unpacks them from the base64url text. Errors travel up as exceptions and are caught in
 * IsOptedOut.
 */
#include "framework/services/consent/GppUsOptOut.h"

#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"

namespace zelto::GppUsOptOut {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr size_t BitsPerCharacter = 6;
constexpr size_t FieldBits = 2;
constexpr size_t OptedOut = 1;

// Gives the bit positions where the two-bit opt-out fields start. An id outside the known range
// gives none, so its section never counts as an opt-out and its text isn't read.
std::vector<size_t> OptOutOffsets(int sectionId) {
    constexpr int National = 7;
    constexpr int LastState = 23;
    if (sectionId < National || sectionId > LastState) return {};
    if (sectionId == National) return {18, 20, 22};
    if (sectionId == 11 || sectionId == 18) return {14, 16};
    return {12, 14};
}

size_t ReadBits(std::string_view text, size_t start, size_t count) {
    size_t bits = 0;
    for (size_t bit = start; bit < start + count; ++bit) {
        if (bit / BitsPerCharacter >= text.size()) throw std::runtime_error("a section is too short");
        const char character = text[bit / BitsPerCharacter];
        const size_t digit = Alphabet.find(character);
        if (digit == std::string_view::npos) throw std::runtime_error(fmt::format("'{}' is not base64url", character));
        // The highest bit of a character comes first. In "BVQ", bits 12 and 13 are the top two of
        // 'Q', which is 16 or 010000, so they read 01, the value of OptedOut.
        bits = bits << 1 | (digit >> (BitsPerCharacter - 1 - bit % BitsPerCharacter) & 1);
    }
    return bits;
}

bool SectionOptsOut(std::string_view id, std::string_view segment) {
    const std::optional<int> sectionId = ParseInt(id);
    if (!sectionId) throw std::runtime_error(fmt::format("'{}' is not a section id", id));
    // Anything after the first '.' is a further part of the section and is ignored; the offsets
    // hold for the core alone.
    const std::string_view core = segment.substr(0, segment.find('.'));
    return std::ranges::any_of(OptOutOffsets(*sectionId),
                               [&](size_t offset) { return ReadBits(core, offset, FieldBits) == OptedOut; });
}

} // namespace

bool IsOptedOut(std::string_view gppString, std::string_view sectionIds) {
    if (gppString.empty() || sectionIds.empty()) return false;
    // The first segment is the header.
    const std::vector<std::string> segments = Split(gppString, '~');
    const std::vector<std::string> ids = Split(sectionIds, '_');
    try {
        // Ids run one place behind the segments because of the header: for "7_8" and "H~A~B", 7
        // reads A and 8 reads B. Surplus ids or segments are skipped.
        for (size_t i = 0; i < ids.size() && i + 1 < segments.size(); ++i) {
            if (SectionOptsOut(ids[i], segments[i + 1])) return true;
        }
    } catch (const std::runtime_error& error) {
        Log::Warning("[Consent] GPP string unreadable, treating as not opted out: {}", error.what());
    }
    return false;
}

} // namespace zelto::GppUsOptOut
