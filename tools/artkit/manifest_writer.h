// Collects the pictures and sounds of a package and writes its "manifest.txt".
#pragma once

#include <string>
#include <vector>

namespace qm::art {

// The manifest format the package packer reads:
//   quillmoor-package 1
//   picture <name> <file> <patternWidth> <patternHeight> <skipWidth> <skipHeight> <transparent 0|1>
//   sound <name> <file> <maxCopies>
// Pictures are indexed in line order from 0.
class ManifestWriter {
public:
    // Returns the picture's index.
    int picture(const std::string& name, const std::string& file, int patternWidth, int patternHeight,
                int skipWidth, int skipHeight, bool transparent);
    void sound(const std::string& name, const std::string& file, int maxCopies);
    void comment(const std::string& text);

    int pictureCount() const { return pictures_; }
    // Empty when every name is unique, non-empty and without spaces; else what is wrong.
    std::string problem() const;
    std::string text() const;
    // Writes folder/manifest.txt; fails on a problem() or an I/O error.
    bool write(const std::string& folder, std::string& error) const;

private:
    std::vector<std::string> lines_;
    std::vector<std::string> names_;
    int pictures_ = 0;
};

}  // namespace qm::art
