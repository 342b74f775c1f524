// --help and --version: answered only when given alone, with the help text or the version line.
#include "common/program_info.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <regex>

namespace qm {
namespace {

// Runs answerInfoRequest into a temporary file; returns whether it answered and what it printed.
std::pair<bool, std::string> answer(const std::vector<std::string>& args) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), &std::fclose);
    const bool answered = answerInfoRequest(args, "levtool", "usage: levtool ...\n", out.get());
    std::string printed(1024, '\0');
    std::rewind(out.get());
    printed.resize(std::fread(printed.data(), 1, printed.size(), out.get()));
    return {answered, printed};
}

TEST(ProgramInfo, HelpAndVersionAreAnsweredOnlyWhenGivenAlone) {
    const std::string version = versionText("levtool");
    struct Case {
        std::vector<std::string> args;
        bool answered;
        std::string printed;
    };
    const Case cases[] = {
        {{"--help"}, true, "usage: levtool ...\n"},
        {{"-h"}, true, "usage: levtool ...\n"},
        {{"--version"}, true, version},
        {{}, false, ""},
        {{"--help", "x"}, false, ""},
        {{"info", "--version"}, false, ""},
        {{"--Help"}, false, ""},
    };
    for (const Case& c : cases) {
        const auto [answered, printed] = answer(c.args);
        EXPECT_EQ(answered, c.answered) << ::testing::PrintToString(c.args);
        EXPECT_EQ(printed, c.printed) << ::testing::PrintToString(c.args);
    }
}

// --version names the program and version, the commit and day of the build, the makers and the
// licence, one per line.
TEST(ProgramInfo, VersionNamesTheBuildAndTheLicence) {
    const std::regex expected(
        "levtool \\(Quillmoor\\) [0-9]+\\.[0-9]+\\.[0-9]+\n"
        "Quillmoor [0-9]+\\.[0-9]+\\.[0-9]+, commit ([0-9a-f]{12}|unknown), built 20[0-9]{2}-[01][0-9]-[0-3][0-9]\n"
        "Copyright \\(C\\) 2026 The Quillmoor developers <https://[a-z.]+>\n"
        "Licence: GPL-3\\.0-or-later \\(GNU GPL version 3 or later\\); free software with NO WARRANTY\\.\n");
    const auto [answered, printed] = answer({"--version"});
    EXPECT_TRUE(answered);
    EXPECT_TRUE(std::regex_match(printed, expected)) << printed;
    EXPECT_STREQ(licenceName(), "GPL-3.0-or-later");
}

}  // namespace
}  // namespace qm
