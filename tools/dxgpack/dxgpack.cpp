// dxgpack: packs a folder (manifest.txt + PNG and WAV files) into a ".dxg" data package, lists a
// package's items, and extracts a package back into a folder.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/program_info.h"
#include "platform/data_package.h"
#include "platform/package_manifest.h"
#include "platform/zip_archive.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: dxgpack pack FOLDER OUT.dxg     pack FOLDER/manifest.txt and the files it names\n"
    "       dxgpack list PKG.dxg            one line per picture and sound\n"
    "       dxgpack extract PKG.dxg FOLDER  write the manifest and the members into FOLDER\n"
    "       dxgpack --help | --version\n";

constexpr const char* kHelp =
    "\n"
    "Packs, lists and unpacks the .dxg data packages of Quillmoor: the pictures (PNG) and sounds\n"
    "(WAV) a manifest.txt names, with their pattern sizes and transparency.\n"
    "\n"
    "  -h, --help  show this help, then exit\n"
    "  --version   show the version, then exit\n";

int usage() {
    std::fputs(kUsage, stderr);
    // Exit status 2 marks wrong arguments, unlike the 1 that fail returns.
    return 2;
}

// Messages may quote bytes of the files: they are escaped, so a NUL cannot cut one short and no
// raw byte reaches the terminal.
int fail(const std::string& message) {
    const std::string line = "dxgpack: " + qm::escapeForMessage(message) + "\n";
    // fwrite with the explicit size writes the whole line.
    std::fwrite(line.data(), 1, line.size(), stderr);
    return 1;
}

std::string joinPath(const std::string& folder, const std::string& name) { return (fs::path(folder) / name).string(); }

// Only `s` is lowered, so `suffix` must be given in lower case.
bool endsWithNoCase(const std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        char a = s[s.size() - suffix.size() + i], b = suffix[i];
        if (a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

int pack(const std::string& folder, const std::string& outPath) {
    std::string error;
    const std::string manifestPath = joinPath(folder, std::string(qm::kManifestName));
    std::vector<std::uint8_t> manifestBytes;
    // The manifest is read within its own size limit before it is parsed.
    if (!qm::readWholeFile(manifestPath, manifestBytes, error, qm::kMaxManifestBytes)) return fail(error);
    qm::PackageManifest manifest;
    std::string_view text(reinterpret_cast<const char*>(manifestBytes.data()), manifestBytes.size());
    if (!qm::parseManifest(text, manifest, error)) return fail(folder + ": " + error);

    // Members in the order the manifest names them, each once, with the bytes as they are.
    std::vector<qm::ZipMember> members;
    // The manifest is the first member, compressed, with its bytes exactly as read.
    members.push_back({std::string(qm::kManifestName), manifestBytes, true});
    std::set<std::string> added;
    auto addMember = [&](const std::string& file, int line) {
        // A file named more than once, for example by a picture and a sound, is packed once. The
        // repeat counts as success.
        if (!added.insert(file).second) return true;
        qm::ZipMember m;
        m.name = file;
        // PNG is compressed already; storing it makes loading faster and costs nothing.
        m.compress = !endsWithNoCase(file, ".png");
        if (!qm::readWholeFile(joinPath(folder, file), m.bytes, error, qm::kMaxMemberBytes)) {
            // The read error is prefixed with the manifest line that named the file.
            error = "manifest.txt line " + std::to_string(line) + ": " + error;
            return false;
        }
        members.push_back(std::move(m));
        return true;
    };
    // Pictures come before sounds, each in manifest order.
    for (const qm::ManifestPicture& p : manifest.pictures)
        if (!addMember(p.file, p.line)) return fail(folder + ": " + error);
    for (const qm::ManifestSound& s : manifest.sounds)
        if (!addMember(s.file, s.line)) return fail(folder + ": " + error);

    std::vector<std::uint8_t> bytes;
    if (!qm::writeZipArchive(members, bytes, error)) return fail(outPath + ": " + error);
    // Check the package exactly as the programs will read it before it replaces anything.
    qm::DataPackage check;
    // A package that does not read back fails here and leaves any existing OUT.dxg untouched.
    if (!qm::readDataPackage(bytes, check, error)) return fail(folder + ": " + error);
    if (!qm::saveFileAtomically(outPath, bytes, error)) return fail(error);
    std::printf("%s: %d pictures, %d sounds, %zu bytes\n", outPath.c_str(), check.pictures.count(),
                check.sounds.count(), bytes.size());
    return 0;
}

int list(const std::string& path) {
    qm::DataPackage package;
    std::string error;
    if (!qm::loadDataPackage(path, package, error)) return fail(error);
    for (int i = 0; i < package.pictures.count(); ++i) {
        const qm::PictureItem& p = package.pictures.items[std::size_t(i)];
        std::printf("picture %d %s %dx%d pattern %dx%d count %d skip %d,%d %s\n", i,
                    qm::escapeForMessage(p.name).c_str(), p.width,
                    p.height, p.patternWidth, p.patternHeight, p.patternCount(), p.skipWidth, p.skipHeight,
                    p.transparent ? "transparent" : "opaque");
    }
    for (int i = 0; i < package.sounds.count(); ++i) {
        const qm::SoundItem& s = package.sounds.items[std::size_t(i)];
        std::printf("sound %d %s %zu bytes copies %d %d Hz %d-bit %s %u frames\n", i,
                    qm::escapeForMessage(s.name).c_str(), s.wav.size(),
                    s.maxCopies, s.sampleRate, s.bitsPerSample, s.channels == 1 ? "mono" : "stereo", s.frameCount);
    }
    return 0;
}

int extract(const std::string& path, const std::string& folder) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    // The whole package is read within its size limit and checked as a package before anything is
    // written.
    if (!qm::readWholeFile(path, bytes, error, qm::kMaxPackageFileBytes)) return fail(error);
    qm::DataPackage package;
    if (!qm::readDataPackage(bytes, package, error)) return fail(path + ": " + error);

    // The package is sound: copy its manifest and the members it names out unchanged.
    qm::ZipReader zip;
    std::vector<std::uint8_t> manifestBytes;
    qm::PackageManifest manifest;
    if (!zip.open(bytes, error) ||
        !zip.read(std::string(qm::kManifestName), qm::kMaxManifestBytes, manifestBytes, error))
        return fail(path + ": " + error);
    std::string_view text(reinterpret_cast<const char*>(manifestBytes.data()), manifestBytes.size());
    if (!qm::parseManifest(text, manifest, error)) return fail(path + ": " + error);

    std::error_code ec;
    fs::create_directories(folder, ec);
    // is_directory also catches an existing path that is a file, for which create_directories may
    // report no error.
    if (ec || !fs::is_directory(folder)) return fail(folder + ": cannot create the folder");
    std::vector<std::string> files;
    std::set<std::string> seen;
    // The same once-each order as pack: pictures, then sounds.
    for (const auto& p : manifest.pictures)
        if (seen.insert(p.file).second) files.push_back(p.file);
    for (const auto& s : manifest.sounds)
        if (seen.insert(s.file).second) files.push_back(s.file);
    for (const std::string& file : files) {
        std::vector<std::uint8_t> data;
        if (!zip.read(file, qm::kMaxMemberBytes, data, error)) return fail(path + ": " + error);
        const fs::path target = fs::path(folder) / file;
        // Creates the folders of nested member names. A failure here shows up as the save error on
        // the next line.
        fs::create_directories(target.parent_path(), ec);
        if (!qm::saveFileAtomically(target.string(), data, error)) return fail(error);
    }
    // The manifest is written after every member.
    if (!qm::saveFileAtomically(joinPath(folder, std::string(qm::kManifestName)), manifestBytes, error))
        return fail(error);
    std::printf("%s: %zu files and manifest.txt written to %s\n", path.c_str(), files.size(), folder.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help and version requests are answered before the arguments are counted.
    if (qm::answerInfoRequest(args, "dxgpack", std::string(kUsage) + kHelp)) return 0;
    if (argc < 2) return usage();
    const std::string command = argv[1];
    // Each command needs its exact number of arguments, and any other count prints the usage.
    if (command == "pack" && argc == 4) return pack(argv[2], argv[3]);
    if (command == "list" && argc == 3) return list(argv[2]);
    if (command == "extract" && argc == 4) return extract(argv[2], argv[3]);
    return usage();
}
