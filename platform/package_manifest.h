// The text manifest of a ".dxg" data package: which members are pictures and sounds, and how.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

constexpr std::string_view kManifestName = "manifest.txt";
constexpr std::string_view kManifestHeader = "quillmoor-package 1";

struct ManifestPicture {
    int line = 0;  // line number in the manifest, from 1
    std::string name;
    std::string file;
    int patternWidth = 0;  // 0: the whole picture
    int patternHeight = 0;
    int skipWidth = 0;
    int skipHeight = 0;
    bool transparent = false;
};

struct ManifestSound {
    int line = 0;
    std::string name;
    std::string file;
    int maxCopies = 4;
};

struct PackageManifest {
    std::vector<ManifestPicture> pictures;  // in the order of their lines: picture index order
    std::vector<ManifestSound> sounds;
};

// Parses and checks the manifest text (field counts, numbers and their ranges, names, member
// file names, duplicate names, item limits). Errors name the line. `out` is filled only on success.
bool parseManifest(std::string_view text, PackageManifest& out, std::string& error);

// Writes the manifest text that parseManifest reads back as `manifest`.
std::string formatManifest(const PackageManifest& manifest);

// True for a member file name a manifest may use: a relative path without empty, "." or ".."
// parts, no back slashes, no whitespace or control characters, not the manifest itself.
bool validMemberName(std::string_view name);

}  // namespace qm
