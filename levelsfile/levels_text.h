// The text form of a levels file: line-based, readable and editable, able to express every byte.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "levelsfile/levels_layout.h"
#include "levelsfile/levels_model.h"

namespace qm {

// A string in double quotes as the text form writes it: \\, \" and \xHH for bytes outside
// printable ASCII.
std::string quotedText(const std::string& s);

// The text of a file and its layout (docs/levels-text-format.md). Meant for files that pass
// checkWritable; anything else still gives text, which build then refuses.
std::string levelsToText(const LevelsFile& file, const LevelsLayout& layout);

// Parses the text form. On failure returns false, leaves the outputs untouched and sets `error`
// to "line N: what is wrong".
bool levelsFromText(std::string_view text, LevelsFile& file, LevelsLayout& layout, std::string& error);

// A levels file's bytes as text; fails on a file the reader refuses.
bool levelsBytesToText(std::span<const std::uint8_t> bytes, std::string& text, std::string& error);

// The exact inverse: the text back to the file's bytes.
bool levelsTextToBytes(std::string_view text, std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace qm
