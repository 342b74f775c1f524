// A data folder built in a temporary directory: every file the game reads at start-up, small and valid.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "levelsfile/levels_model.h"
#include "levelsfile/levels_writer.h"
#include "platform/data_package.h"
#include "tests/game/doubles.h"

namespace qm::test {

// The shipped settings: Eddie, tips on, sounds off.
inline std::string configText(const std::string& character = "Eddie", const std::string& tips = "true",
                              const std::string& sounds = "false") {
    // Each argument is spliced between "= " and ";" on a CRLF-ended line, so configText("Murphy")
    // yields "Character = Murphy;\r\n" while tips and sounds keep their defaults.
    return "- Quillmoor configuration - this is an internal configuration file -\r\n"
           "------------------ Please be carefull if modify! -------------------\r\n"
           "\r\n"
           "Character = " + character + ";\r\n"
           "Show tips = " + tips + ";\r\n"
           "Sounds enabled = " + sounds + ";\r\n"
           "\r\n"
           "--------------------- End of configuration file --------------------\r\n";
}

// The font the game writes with, as the system ships it.
inline constexpr const char* kSystemFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
// The name the font gets inside the folder: writeAll links it to kSystemFont, so that file must
// exist, or create_symlink throws and the folder is never built.
inline constexpr const char* kFontFile = "LiberationSans-Regular.ttf";

// Colours of the fixture pictures, so tests can find them on the surface.
inline constexpr std::uint32_t kMesajfondColor = 0xFF336699;
// Both colours are opaque 0xAARRGGBB values: kMesajfondColor fills the 500 x 20 "mesajfond"
// picture and kBannerColor the 100 x 20 "chatenabled" one.
inline constexpr std::uint32_t kBannerColor = 0xFFCC2211;

// Owns one fresh directory for its lifetime: the constructor fills it and the destructor deletes
// it with whatever the test added, so copies are deleted to keep two objects from removing the
// same folder.
class TestDataFolder {
public:
    TestDataFolder() {
        // mkdtemp replaces the trailing XXXXXX with unique characters and creates the directory in
        // place, so it needs a writable, NUL-terminated buffer rather than the string's own
        // storage.
        std::string tmpl = (std::filesystem::temp_directory_path() / "qm_game_XXXXXX").string();
        std::vector<char> name(tmpl.begin(), tmpl.end());
        name.push_back('\0');
        // Throwing here means the object never exists, so the destructor does not run on a
        // directory that was never made.
        if (!::mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = name.data();
        // dir_ must be set first, because every write in writeAll goes through path(), which joins
        // names onto it.
        writeAll();
    }
    ~TestDataFolder() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        std::filesystem::remove_all(dir_, ec);
    }
    TestDataFolder(const TestDataFolder&) = delete;
    TestDataFolder& operator=(const TestDataFolder&) = delete;

    // The folder with a trailing separator, as the game keeps dataDir.
    std::string dir() const { return dir_.string() + "/"; }
    // Names are relative to the folder: path("meniu.dxg") is dir_ / "meniu.dxg"; exists and remove
    // go through the same join.
    std::filesystem::path path(const std::string& name) const { return dir_ / name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }
    void remove(const std::string& name) const { std::filesystem::remove(path(name)); }

    void write(const std::string& name, const std::string& text) const {
        // The temporary stream truncates any existing file and is flushed and closed at the end of
        // the statement, so the file is complete on return; binary mode keeps CRLF bytes as given.
        std::ofstream(path(name), std::ios::binary) << text;
    }
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(path(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        // Reads the whole file byte for byte; a file that cannot be opened yields an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void writePackage(const std::string& name, const DataPackage& package) const {
        std::vector<std::uint8_t> bytes;
        std::string error;
        // On failure ASSERT_TRUE returns from this void function before the write, recording a
        // fatal failure, but the caller itself carries on.
        ASSERT_TRUE(writeDataPackage(package, bytes, error)) << error;
        write(name, bytes);
    }

    // A levels file of `count` levels named "Level 1", "Level 2", ...
    void writeLevels(int count) const {
        LevelsFile file;
        file.header.levelsAuthor = "tests";
        for (int k = 1; k <= count; ++k) {
            LevelRecord level = makeNewLevel();
            level.width = level.height = 3;
            // width * height must match the cell count: 3 x 3 gives the nine identical cells.
            level.cells.assign(9, LevelCell{16, 0, kLayerNormal, 0});
            level.levelName = "Level " + std::to_string(k);
            file.levels.push_back(level);
        }
        // Kept equal to the number of records pushed, so writeLevels(3) writes a header count of
        // 3.
        file.header.levelCount = count;
        std::vector<std::uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(writeLevelsFile(file, bytes, error)) << error;
        // Always overwrites quillmoor.lev, so a test calling writeLevels(n) replaces the three
        // levels written at construction.
        write("quillmoor.lev", bytes);
    }

private:
    void writeAll() const {
        DataPackage pers;
        pers.pictures.items = {makePicture("mesajfond", 500, 20, kMesajfondColor),
                               makePicture("chatenabled", 100, 20, kBannerColor),
                               makePicture("terminat", 8, 8, 0xFF000080)};
        writePackage("quillmoor.dxg", pers);
        DataPackage menu;
        menu.pictures.items = {makePicture("vantrel", 8, 8, 0xFF208020), makePicture("background", 8, 8, 0xFF202080),
                               makePicture("informatii", 8, 8, 0xFF808020)};
        writePackage("meniu.dxg", menu);
        DataPackage tiles;
        tiles.pictures.items = {makePicture("tile", 40, 40, 0xFF404040)};
        // One tiles package serves all four tile sets, written under each name.
        for (const char* set : {"computer.dxg", "forest.dxg", "underground.dxg", "kitchen.dxg"}) writePackage(set, tiles);
        DataPackage sounds;
        for (const char* n : {"aparemesaj", "vantrel", "click", "ok"}) sounds.sounds.items.push_back(makeSound(n));
        writePackage("sounds.dxg", sounds);
        writeLevels(3);
        write("Quillmoor.Cfg", configText());
        // Linked rather than copied; the destructor removes the link, not the system font.
        std::filesystem::create_symlink(kSystemFont, path(kFontFile));
    }

    std::filesystem::path dir_;
};

}  // namespace qm::test
