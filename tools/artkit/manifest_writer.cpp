// Builds and saves the manifest of a data package.
#include "artkit/manifest_writer.h"

#include <fstream>
#include <set>

namespace qm::art {

int ManifestWriter::picture(const std::string& name, const std::string& file, int patternWidth, int patternHeight,
                            int skipWidth, int skipHeight, bool transparent) {
    lines_.push_back("picture " + name + " " + file + " " + std::to_string(patternWidth) + " " +
                     std::to_string(patternHeight) + " " + std::to_string(skipWidth) + " " +
                     std::to_string(skipHeight) + " " + (transparent ? "1" : "0"));
    names_.push_back(name);
    return pictures_++;
}

void ManifestWriter::sound(const std::string& name, const std::string& file, int maxCopies) {
    lines_.push_back("sound " + name + " " + file + " " + std::to_string(maxCopies));
    names_.push_back(name);
}

void ManifestWriter::comment(const std::string& text) { lines_.push_back("# " + text); }

// Names are checked in the order they were added and only the first fault is reported; tabs and
// line breaks count as spaces.
std::string ManifestWriter::problem() const {
    std::set<std::string> seen;
    for (const std::string& n : names_) {
        if (n.empty()) return "an item has no name";
        if (n.find_first_of(" \t\r\n") != std::string::npos) return "item name \"" + n + "\" contains a space";
        // A false insert result means a repeat, including a picture and a sound that share a name.
        if (!seen.insert(n).second) return "item name \"" + n + "\" is used twice";
    }
    return {};
}

std::string ManifestWriter::text() const {
    // The header always comes first; with no items the text is the header line alone.
    std::string out = "quillmoor-package 1\n";
    for (const std::string& l : lines_) out += l + "\n";
    return out;
}

bool ManifestWriter::write(const std::string& folder, std::string& error) const {
    // Checked before the file is opened, so a manifest with a bad name never truncates an existing
    // file.
    std::string p = problem();
    std::string path = folder + "/manifest.txt";
    if (!p.empty()) {
        error = path + ": " + p;
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string t = text();
    out.write(t.data(), std::streamsize(t.size()));
    // The stream state after writing catches both a file that could not be opened and a failed
    // write.
    if (!out) {
        error = path + ": cannot write the file";
        return false;
    }
    return true;
}

}  // namespace qm::art
