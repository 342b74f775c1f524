// The version every program of Quillmoor prints, and the options every one of them answers.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace qm {

// The version of this build, as the project sets it ("0.1.0").
const char* quillmoorVersion();

// What --version prints: "levtool (Quillmoor) 0.1.0".
std::string versionLine(const std::string& program);

enum class InfoRequest { None, Help, Version };

// --help (or -h) or --version given as the only argument; anything else is for the program's own
// option reading.
InfoRequest infoRequest(const std::vector<std::string>& args);

// Answers an info request: prints `helpText` or the version line of `program` to `out` and returns
// true, after which the program ends; returns false, printing nothing, for any other arguments.
bool answerInfoRequest(const std::vector<std::string>& args, const std::string& program, const std::string& helpText,
                       std::FILE* out = stdout);

}  // namespace qm
