// levtool: shows a levels file, dumps it as text, builds a levels file from that text, and checks its levels.
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_io.h"
#include "common/program_folders.h"
#include "common/program_info.h"
#include "levelsfile/level_check.h"
#include "levelsfile/levels_file.h"
#include "levelsfile/tile_set_name.h"
#include "platform/data_package.h"

namespace {

constexpr const char* kUsage =
    "usage: levtool info FILE            the header and one line per level\n"
    "       levtool dump FILE [-o OUT]   the whole file as text (docs/levels-text-format.md)\n"
    "       levtool build TEXT OUT       the levels file the text describes\n"
    "       levtool check [--data DIR] FILE\n"
    "                                    the warnings of the level check for every level, the\n"
    "                                    tile sets looked up in DIR (where the game finds them\n"
    "                                    when not given); exits 1 when there is any\n"
    "       levtool --help | --version\n";

constexpr const char* kHelp =
    "\n"
    "Shows a Quillmoor levels file (.lev), writes it out as readable text, builds a levels file\n"
    "from that text (dump then build gives back the same file, byte for byte), and checks that\n"
    "every level of a file can be played.\n"
    "\n"
    "  -o OUT      write the text into OUT instead of standard output\n"
    "  --data DIR  look for the tile sets in DIR (check); without it they are looked for as\n"
    "              the game looks: beside levtool, then in its installed data folder\n"
    "  -h, --help  show this help, then exit\n"
    "  --version   show the version, then exit\n";

// Status 2 marks a malformed command line. Status 1 comes from failWith or from a check that found
// warnings.
int usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// Messages may quote bytes of the files: they are escaped, so a NUL cannot cut one short and no
// raw byte reaches the terminal.
int failWith(const std::string& error) {
    const std::string line = "levtool: " + qm::escapeForMessage(error) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    return 1;
}

// info, dump and check all read levels files through here, so each applies the same cap,
// qm::kMaxLevelsFileBytes. build reads its text file without passing one.
bool readLevelsBytes(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    return qm::readWholeFile(path, bytes, error, static_cast<std::uint64_t>(qm::kMaxLevelsFileBytes));
}

int info(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!readLevelsBytes(path, bytes, error)) return failWith(error);
    qm::LevelsFile file;
    // Errors from parsing are prefixed with the path. Errors from reading are passed on as
    // readWholeFile gave them.
    if (!qm::readLevelsFile(bytes, file, error)) return failWith(path + ": " + error);
    // describeLayout works from the bytes and the parsed file. Its packed flag picks which of the
    // two phrases the first line shows.
    const qm::LevelsLayout layout = qm::describeLayout(bytes, file);
    std::printf("file          %s (%zu bytes, %s)\n", path.c_str(), bytes.size(),
                layout.packed ? "levels in order after the header" : "levels placed out of the usual order");
    std::printf("headerWord    0x%08X\n", static_cast<unsigned>(file.header.headerWord));
    std::printf("levelsAuthor  %s\n", qm::quotedText(file.header.levelsAuthor).c_str());
    std::printf("levelCount    %d\n", file.header.levelCount);
    for (std::size_t i = 0; i < file.levels.size(); ++i) {
        const qm::LevelRecord& l = file.levels[i];
        int infotrons = 0;
        // The count of cells whose tile code is 12 is printed beside infotronsNeeded, so the two
        // can be compared on one line.
        for (const qm::LevelCell& c : l.cells) infotrons += c.tile == 12 ? 1 : 0;
        // Levels are numbered from 1 on screen, and levelOffsets is read with the same index as
        // levels.
        std::printf("%4zu  at %-8d %3d x %-3d start (%d, %d)  infotrons %d, needed %d  %s  %s\n", i + 1,
                    file.header.levelOffsets[i], l.width, l.height, l.startX, l.startY, infotrons,
                    l.infotronsNeeded, qm::quotedText(l.tileSetFile).c_str(), qm::quotedText(l.levelName).c_str());
    }
    return 0;
}

int dump(const std::string& path, const std::string& out) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!readLevelsBytes(path, bytes, error)) return failWith(error);
    std::string text;
    if (!qm::levelsBytesToText(bytes, text, error)) return failWith(path + ": " + error);
    // An empty out means no -o was given, so the text goes to standard output. A short write or a
    // failed flush ends with status 1 rather than leaving a cut-off dump that looks complete.
    if (out.empty()) {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
            return failWith("cannot write to standard output");
        return 0;
    }
    // The text's chars are viewed in place as bytes, so saveFileAtomically receives them without a
    // copy.
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    if (!qm::saveFileAtomically(out, std::span<const std::uint8_t>(data, text.size()), error)) return failWith(error);
    return 0;
}

int build(const std::string& textPath, const std::string& out) {
    std::vector<std::uint8_t> raw;
    std::string error;
    if (!qm::readWholeFile(textPath, raw, error)) return failWith(error);
    std::vector<std::uint8_t> bytes;
    // The read bytes are viewed as text without a copy; raw stays alive until levelsTextToBytes
    // has returned.
    const std::string_view text(reinterpret_cast<const char*>(raw.data()), raw.size());
    if (!qm::levelsTextToBytes(text, bytes, error)) return failWith(textPath + ": " + error);
    if (!qm::saveFileAtomically(out, bytes, error)) return failWith(error);
    return 0;
}

// The tile set a level names, read from `path` (where it was looked up; "" when it was found
// nowhere, `nowhere` saying where it was looked for).
qm::TileSetDrawing tileSetDrawing(const std::string& path, const std::string& name, const std::string& nowhere) {
    qm::TileSetDrawing drawing;
    // The name is checked before path is looked at, so a name that fails isTileSetFileName reports
    // "it is not a file name" whatever the folder search found.
    if (!qm::isTileSetFileName(name)) {
        drawing.problem = "it is not a file name";
        return drawing;
    }
    qm::DataPackage package;
    // Three outcomes leave found false: a bad name, an empty path (problem becomes the nowhere
    // text) and a failed load (problem holds loadDataPackage's message). Only a loaded package
    // sets found and fills patterns, with one patternCount per picture item, in the package's
    // order.
    if (path.empty()) {
        drawing.problem = nowhere;
    } else if (!qm::loadDataPackage(path, package, drawing.problem)) {
        return drawing;
    } else {
        drawing.found = true;
        for (const qm::PictureItem& item : package.pictures.items) drawing.patterns.push_back(item.patternCount());
    }
    return drawing;
}

// Where the tile sets are looked for: the folder given, or, as the game looks, levtool's own
// folder (a build or a portable copy) and then the installed data folder beside it.
struct TileSetFolders {
    std::vector<std::string> folders;

    // Folders are tried in order and the first readable match wins, so a tile set beside levtool
    // hides an installed one of the same name. Returns "" when no folder has it.
    std::string find(const std::string& name) const {
        for (const std::string& folder : folders) {
            const std::string path = qm::findFileNoCase(folder, name);
            if (qm::fileReadable(path)) return path;
        }
        return "";
    }
    // Reads folders.front(), so folders must not be empty; check always adds one or two. With
    // folders A/ and B/ the text reads "there is no such file in A/ or B/".
    std::string nowhere() const {
        std::string text = "there is no such file in " + folders.front();
        for (std::size_t i = 1; i < folders.size(); ++i) text += " or " + folders[i];
        return text;
    }
};

int check(const std::string& path, const std::string& dataFolder) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!readLevelsBytes(path, bytes, error)) return failWith(error);
    qm::LevelsFile file;
    if (!qm::readLevelsFile(bytes, file, error)) return failWith(path + ": " + error);
    TileSetFolders where;
    if (!dataFolder.empty()) {
        where.folders.push_back(dataFolder.back() == '/' ? dataFolder : dataFolder + "/");
    } else {
        where.folders.push_back(qm::programFolder());
        where.folders.push_back(qm::programFolder() + qm::kInstalledDataFolder);
    }
    // Drawings are cached by the name the level gives. A tile set shared by many levels is then
    // searched for and loaded once, and a missing one reports the same problem for each of its
    // levels.
    std::map<std::string, qm::TileSetDrawing> tileSets;
    int warnings = 0;
    for (std::size_t i = 0; i < file.levels.size(); ++i) {
        const qm::LevelRecord& level = file.levels[i];
        auto found = tileSets.find(level.tileSetFile);
        if (found == tileSets.end())
            found = tileSets
                        .emplace(level.tileSetFile, tileSetDrawing(where.find(level.tileSetFile), level.tileSetFile,
                                                                   where.nowhere()))
                        .first;
        // Each warning is one stdout line of the form: level N "name": text. N counts from 1, and
        // the text is escaped because it may quote file bytes.
        for (const qm::LevelWarning& w : qm::checkLevel(level, found->second)) {
            const std::string line = "level " + std::to_string(i + 1) + " " + qm::quotedText(level.levelName) + ": " +
                                     qm::escapeForMessage(w.text) + "\n";
            std::fwrite(line.data(), 1, line.size(), stdout);
            ++warnings;
        }
    }
    // The summary always prints, even for a file with no levels, using the singular only for
    // exactly one. For example "f.lev: 1 level, 2 warnings" is followed by status 1; status 0
    // comes only when no level warns.
    std::printf("%s: %zu %s, %d %s\n", qm::escapeForMessage(path).c_str(), file.levels.size(),
                file.levels.size() == 1 ? "level" : "levels", warnings, warnings == 1 ? "warning" : "warnings");
    return warnings == 0 ? 0 : 1;
}

// check's arguments: the file, and --data DIR before or after it.
int checkCommand(const std::vector<std::string>& args) {
    std::string file, dataFolder;
    bool haveData = false;
    // args[0] is "check" itself. --data may appear once, before or after the file, and needs a
    // non-empty value. A second file, a second --data, an empty argument or any other dash option
    // gives the usage text and status 2. So "check a.lev --data d" and "check --data d a.lev" both
    // run, but "check a.lev b.lev" does not.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--data") {
            if (haveData || i + 1 == args.size() || args[i + 1].empty()) return usage();
            haveData = true;
            dataFolder = args[++i];
        } else if (file.empty() && !args[i].empty() && args[i][0] != '-') {
            file = args[i];
        } else {
            return usage();
        }
    }
    if (file.empty()) return usage();
    return check(file, dataFolder);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // When answerInfoRequest handles the arguments, with kUsage followed by kHelp as the help
    // text, the tool exits 0 without running a command.
    if (qm::answerInfoRequest(args, "levtool", std::string(kUsage) + kHelp)) return 0;
    // Each command matches an exact argument count, so extra or missing arguments fall through to
    // usage, and dump accepts -o only after FILE. check takes any count and parses its own
    // arguments.
    if (args.size() == 2 && args[0] == "info") return info(args[1]);
    if (args.size() == 2 && args[0] == "dump") return dump(args[1], "");
    if (args.size() == 4 && args[0] == "dump" && args[2] == "-o") return dump(args[1], args[3]);
    if (args.size() == 3 && args[0] == "build") return build(args[1], args[2]);
    if (!args.empty() && args[0] == "check") return checkCommand(args);
    return usage();
}
