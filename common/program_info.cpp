// The version every program of Quillmoor prints, and the options every one of them answers.
#include "common/program_info.h"

#ifndef QM_VERSION
#error "QM_VERSION is set by the build"
#endif

namespace qm {

const char* quillmoorVersion() { return QM_VERSION; }

std::string versionLine(const std::string& program) { return program + " (Quillmoor) " + quillmoorVersion(); }

InfoRequest infoRequest(const std::vector<std::string>& args) {
    if (args.size() != 1) return InfoRequest::None;
    if (args[0] == "--help" || args[0] == "-h") return InfoRequest::Help;
    if (args[0] == "--version") return InfoRequest::Version;
    return InfoRequest::None;
}

bool answerInfoRequest(const std::vector<std::string>& args, const std::string& program, const std::string& helpText,
                       std::FILE* out) {
    switch (infoRequest(args)) {
    case InfoRequest::Help:
        std::fputs(helpText.c_str(), out);
        return true;
    case InfoRequest::Version:
        std::fprintf(out, "%s\n", versionLine(program).c_str());
        return true;
    case InfoRequest::None:
        break;
    }
    return false;
}

}  // namespace qm
