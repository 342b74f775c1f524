// Checks of what the user types into the dialogs: whole numbers within a range, and texts that fit a short string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// The whole number in `text` (blanks around it allowed, a sign allowed) when it lies in
// low..high; nothing otherwise.
std::optional<int> wholeNumberIn(std::string_view text, int low, int high);

// "<field>: "<text>" is not a whole number from <low> to <high>."
std::string notANumberMessage(std::string_view field, std::string_view text, int low, int high);

// Whether a text fits the levels file's one-byte length, and the message when it does not.
bool fitsShortString(std::string_view text);
std::string tooLongMessage(std::string_view field, std::size_t length);

}  // namespace qm
