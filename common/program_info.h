// The version, build and licence every program of Quillmoor prints, and the options every one of
// them answers.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace qm {

// The version of this build, as the project sets it ("0.1.0").
const char* quillmoorVersion();
// The commit the build was made from (12 hex digits), or "unknown" outside a clone.
const char* buildCommit();
// The day of the build, "YYYY-MM-DD" (the day SOURCE_DATE_EPOCH names, when the build set it).
const char* buildDate();
// The licence of the whole project, as an SPDX expression: "GPL-3.0-or-later".
const char* licenceName();
// The makers ("The Quillmoor developers"), their web site and their mail address.
const char* developersName();
const char* websiteAddress();
const char* contactAddress();

// What --version prints first: "levtool (Quillmoor) 0.1.0".
std::string versionLine(const std::string& program);
// The build: "Quillmoor 0.1.0, commit 0123456789ab, built 2026-12-14".
std::string buildLine();
// "Licence: GPL-3.0-or-later (GNU GPL version 3 or later); free software with NO WARRANTY."
std::string licenceLine();
// All that --version prints: the version line, the build line, the makers and the licence, each
// line ending with a line feed.
std::string versionText(const std::string& program);

enum class InfoRequest { None, Help, Version };

// --help (or -h) or --version given as the only argument; anything else is for the program's own
// option reading.
InfoRequest infoRequest(const std::vector<std::string>& args);

// Answers an info request: prints `helpText` or the version text of `program` to `out` and
// returns true, after which the program ends; returns false, printing nothing, for any other
// arguments.
bool answerInfoRequest(const std::vector<std::string>& args, const std::string& program, const std::string& helpText,
                       std::FILE* out = stdout);

}  // namespace qm
