// --help and --version: answered only when given alone, with the help text or the version line.
#include "common/program_info.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace qm {
namespace {

// Runs answerInfoRequest into a temporary file; returns whether it answered and what it printed.
std::pair<bool, std::string> answer(const std::vector<std::string>& args) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), &std::fclose);
    const bool answered = answerInfoRequest(args, "levtool", "usage: levtool ...\n", out.get());
    std::string printed(256, '\0');
    std::rewind(out.get());
    printed.resize(std::fread(printed.data(), 1, printed.size(), out.get()));
    return {answered, printed};
}

TEST(ProgramInfo, HelpAndVersionAreAnsweredOnlyWhenGivenAlone) {
    const std::string version = std::string("levtool (Quillmoor) ") + quillmoorVersion() + "\n";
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

}  // namespace
}  // namespace qm
