/*
 * Turns an account into a short label with its email or name partly starred out.
 * GetUserDisplayInfo chooses the provider and hands the email to MaskEmail or the name to
 * MaskDisplayName. Both measure decoded characters, so a multi-byte letter is never cut in half.
 */
#include "games/watersort/account/AccountMask.h"

#include <vector>

#include "engine/core/text/Strings.h"

namespace CoreKavo {
namespace {

// Keeps empty pieces and returns at least one, so callers may read the first without a test.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

// Characters, not bytes.
std::string Take(const std::u32string& text, size_t from, size_t count) {
    return EncodeUtf8(std::u32string_view(text).substr(from, count));
}

} // namespace

std::string MaskEmail(std::string_view email) {
    if (email.empty() || email.find('@') == std::string_view::npos) return std::string(email);
    const std::vector<std::string> pieces = Split(email, '@');
    const std::u32string local = DecodeUtf8(pieces[0]);
    std::string masked;
    // "sample" becomes "sam***le" and "four" becomes "fo***r".
    if (local.size() >= 5) {
        masked = Take(local, 0, 3) + "***" + Take(local, local.size() - 2, 2);
    } else if (local.size() >= 3) {
        masked = Take(local, 0, 2) + "***" + Take(local, local.size() - 1, 1);
    } else {
        masked = pieces[0] + "***";
    }
    const std::vector<std::string> labels = Split(pieces[1], '.');
    const std::u32string first = DecodeUtf8(labels[0]);
    // Only the first label is masked: "mail", "co" and "uk" give "m***.co.uk".
    std::string domain = (first.size() > 1 ? Take(first, 0, 1) : labels[0]) + "***";
    for (size_t k = 1; k < labels.size(); ++k) domain += "." + labels[k];
    return masked + "@" + domain;
}

std::string MaskDisplayName(std::string_view name) {
    if (name.empty()) return "Player";
    const std::u32string letters = DecodeUtf8(name);
    // "abc" becomes "a***", while "Player" becomes "Pl***r".
    if (letters.size() <= 3) return Take(letters, 0, 1) + "***";
    return Take(letters, 0, 2) + "***" + Take(letters, letters.size() - 1, 1);
}

std::string GetUserDisplayInfo(const AccountInfo* user) {
    if (!user) return "Not logged in";
    const std::string name = user->displayName.empty() ? "Player" : user->displayName;
    const bool hasEmail = !user->email.empty();
    // The order decides when several providers are linked. The first three need an email; without
    // one the choice falls through to those shown by name.
    if (user->emailLinked && hasEmail) return "Email\n" + MaskEmail(user->email);
    if (user->googleLinked && hasEmail) return "Google\n" + MaskEmail(user->email);
    if (user->appleLinked && hasEmail) return "Apple\n" + MaskEmail(user->email);
    if (user->playGamesLinked) return "Play Games\n" + MaskDisplayName(name);
    if (user->gameCenterLinked) return "Game Center\n" + MaskDisplayName(name);
    return "Signed in with unknown provider";
}

} // namespace CoreKavo
