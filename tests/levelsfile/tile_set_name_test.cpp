// The tile-set name rule both programs apply, and the message both give.
#include "levelsfile/tile_set_name.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(TileSetName, OnlyABareFileNameIsATileSetName) {
    const std::pair<std::string, bool> cases[] = {
        {"computer.dxg", true},
        {"Forest.DXG", true},
        {"..kitchen.dxg", true},  // dots that do not make a folder
        {"my tiles.dxg", true},
        {"", false},
        {".", false},
        {"..", false},
        {"/usr/share/computer.dxg", false},
        {"../computer.dxg", false},
        {"sets/forest.dxg", false},
        {"sets\\forest.dxg", false},
        {"computer.dxg/", false},
    };
    for (const auto& [name, ok] : cases) EXPECT_EQ(isTileSetFileName(name), ok) << name;
}

TEST(TileSetName, TheMessageNamesTheFileTheLevelAndTheNameEscaped) {
    EXPECT_EQ(notATileSetFileNameMessage("/home/a/quillmoor.lev", 3, "../computer.dxg"),
              "/home/a/quillmoor.lev: level 3: the tile set \"../computer.dxg\" is not a file name");
    EXPECT_EQ(notATileSetFileNameMessage("", 12, "/x\n.dxg"),
              "level 12: the tile set \"/x\\x0A.dxg\" is not a file name");
}

}  // namespace
}  // namespace qm
