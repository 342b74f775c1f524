// The version, build and licence every program of Quillmoor prints, and the options every one of
// them answers.
#include "common/program_info.h"

#if !defined(QM_VERSION) || !defined(QM_BUILD_COMMIT) || !defined(QM_BUILD_DATE) || !defined(QM_LICENCE) || \
    !defined(QM_DEVELOPERS) || !defined(QM_WEBSITE) || !defined(QM_CONTACT) || !defined(QM_COPYRIGHT_YEARS)
#error "the version, the build and the project's names are set by the build"
#endif

namespace qm {

// Each returns the literal the build defined; the #error above stops compilation when any of them
// is missing.
const char* quillmoorVersion() { return QM_VERSION; }
const char* buildCommit() { return QM_BUILD_COMMIT; }
const char* buildDate() { return QM_BUILD_DATE; }
const char* licenceName() { return QM_LICENCE; }
const char* developersName() { return QM_DEVELOPERS; }
const char* websiteAddress() { return QM_WEBSITE; }
const char* contactAddress() { return QM_CONTACT; }

std::string versionLine(const std::string& program) { return program + " (Quillmoor) " + quillmoorVersion(); }

std::string buildLine() {
    return std::string("Quillmoor ") + quillmoorVersion() + ", commit " + buildCommit() + ", built " + buildDate();
}

std::string licenceLine() {
    return std::string("Licence: ") + licenceName() + " (GNU GPL version 3 or later); free software with NO WARRANTY.";
}

std::string versionText(const std::string& program) {
    return versionLine(program) + "\n" + buildLine() + "\n" + "Copyright (C) " + QM_COPYRIGHT_YEARS + " " +
           developersName() + " <" + websiteAddress() + ">\n" + licenceLine() + "\n";
}

InfoRequest infoRequest(const std::vector<std::string>& args) {
    // Exactly one argument is required, so "--help --version" or "--help file" gives None and is
    // left to the program's own option reading; matching is exact, so "--Help" is None too.
    if (args.size() != 1) return InfoRequest::None;
    if (args[0] == "--help" || args[0] == "-h") return InfoRequest::Help;
    if (args[0] == "--version") return InfoRequest::Version;
    return InfoRequest::None;
}

bool answerInfoRequest(const std::vector<std::string>& args, const std::string& program, const std::string& helpText,
                       std::FILE* out) {
    switch (infoRequest(args)) {
    case InfoRequest::Help:
        // The text is printed as it stands, with no line feed added; a failed write is not checked
        // and true is still returned.
        std::fputs(helpText.c_str(), out);
        return true;
    case InfoRequest::Version:
        std::fputs(versionText(program).c_str(), out);
        return true;
    // None breaks out to the shared false, having printed nothing.
    case InfoRequest::None:
        break;
    }
    return false;
}

}  // namespace qm
