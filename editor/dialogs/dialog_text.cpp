// Checks of what the user types into the dialogs, with messages that name the field.
#include "editor/dialogs/dialog_text.h"

#include <charconv>

#include "common/file_io.h"
#include "levelsfile/levels_model.h"

namespace qm {

// Trims spaces and tabs at both ends and drops one leading plus, which std::from_chars would
// refuse; the rest must parse to its very end. Example: "  +42 " with 1..58 becomes "42" and
// yields 42, while "4x" stops before the x and yields nothing.
std::optional<int> wholeNumberIn(std::string_view text, int low, int high) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Parsed as long long so that a number beyond int range is compared with low and high instead
    // of being cut down to int.
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high) return std::nullopt;
    return int(value);
}

std::string notANumberMessage(std::string_view field, std::string_view text, int low, int high) {
    return std::string(field) + " \"" + escapeForMessage(text) + "\" is not a whole number from " +
           std::to_string(low) + " to " + std::to_string(high) + ".";
}

bool fitsShortString(std::string_view text) { return text.size() <= std::size_t(kMaxShortString); }

std::string tooLongMessage(std::string_view field, std::size_t length) {
    return std::string(field) + " is " + std::to_string(length) + " characters long; a levels file keeps at most " +
           std::to_string(kMaxShortString) + ".";
}

}  // namespace qm
