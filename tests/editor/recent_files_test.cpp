// Recent files: the list's order and length, and the files opened and saved going to its head, kept through the window services.
#include "editor/main/recent_files.h"

#include <gtest/gtest.h>

#include "levelsfile/levels_writer.h"
#include "tests/editor/editor_fixture.h"

namespace qm {
namespace {

using Paths = std::vector<std::string>;
using test::Editor;

TEST(RecentFiles, MostRecentFirstOnceEachAtMostEight) {
    RecentFiles recent;
    recent.set({"/a.lev", "", "/b.lev", "/a.lev"});
    EXPECT_EQ(recent.paths(), (Paths{"/a.lev", "/b.lev"}));
    recent.add("/b.lev");
    EXPECT_EQ(recent.paths(), (Paths{"/b.lev", "/a.lev"}));
    for (int i = 1; i <= 8; ++i) recent.add("/levels/../" + std::to_string(i) + ".lev");
    EXPECT_EQ(recent.paths().size(), 8u);
    EXPECT_EQ(recent.paths().front(), "/8.lev") << "kept as an absolute path in plain form";
    EXPECT_EQ(recent.paths().back(), "/1.lev");
    recent.remove("/5.lev");
    EXPECT_EQ(recent.paths().size(), 7u);
}

TEST(RecentFiles, OpenedAndSavedFilesComeFirstAndOneGoneLeavesTheList) {
    Editor e;
    const std::string a = e.scratch.file("a.lev"), b = e.scratch.file("b.lev");
    LevelsFile file;
    file.header.levelCount = 1;
    file.levels.push_back(makeNewLevel());
    std::string error;
    ASSERT_TRUE(saveLevelsFile(a, file, error)) << error;

    e.services.openChoices.push_back(a);
    e.form->openCommand();
    EXPECT_EQ(e.form->recentFiles(), (Paths{a}));
    e.services.saveChoices.push_back(b);
    e.form->saveAsCommand();
    EXPECT_EQ(e.form->recentFiles(), (Paths{b, a}));
    EXPECT_EQ(e.services.recentFiles, (Paths{b, a})) << "kept for the next run";

    // Open recent: the second entry is Open with that file chosen.
    e.services.calls.clear();
    e.form->openRecentCommand(1);
    EXPECT_EQ(e.state().filePath, a);
    EXPECT_EQ(e.services.calls, (Paths{"levels:modal"}));
    EXPECT_EQ(e.form->recentFiles(), (Paths{a, b}));

    // A file gone since: the open fails with its box, and the entry goes.
    std::filesystem::remove(b);
    e.services.calls.clear();
    e.form->openRecentCommand(1);
    ASSERT_EQ(e.services.calls.size(), 1u);
    EXPECT_EQ(e.services.calls[0].rfind("message:error:The levels file could not be opened: " + b, 0), 0u);
    EXPECT_FALSE(e.state().fileOpen);
    EXPECT_EQ(e.form->recentFiles(), (Paths{a}));
    EXPECT_EQ(e.services.recentFiles, (Paths{a}));

    // The next run starts with the list kept.
    Editor next;
    next.services.recentFiles = {a};
    std::string startError;
    ASSERT_TRUE(next.form->formCreate(test::binFolder(), startError)) << startError;
    EXPECT_EQ(next.form->recentFiles(), (Paths{a}));
    next.form->clearRecentFilesCommand();
    EXPECT_EQ(next.services.recentFiles, Paths{});
}

// Two editors open at once: each adds its file to the list as it is kept now, not as it was when
// that editor started.
TEST(RecentFiles, TwoEditorsAtOnceKeepEachOthersFiles) {
    Editor first, second;
    const std::string a = first.scratch.file("a.lev"), b = first.scratch.file("b.lev");
    LevelsFile file;
    file.header.levelCount = 1;
    file.levels.push_back(makeNewLevel());
    std::string error;
    ASSERT_TRUE(saveLevelsFile(a, file, error)) << error;
    ASSERT_TRUE(saveLevelsFile(b, file, error)) << error;
    // Both started with the list empty; they keep it in one place.
    Paths kept;
    auto open = [&kept](Editor& e, const std::string& path) {
        e.services.recentFiles = kept;
        e.services.openChoices.push_back(path);
        e.form->openCommand();
        kept = e.services.recentFiles;
    };
    open(first, a);
    open(second, b);
    EXPECT_EQ(kept, (Paths{b, a}));
    open(first, b);
    EXPECT_EQ(kept, (Paths{b, a}));
    EXPECT_EQ(first.form->recentFiles(), (Paths{b, a}));
}

}  // namespace
}  // namespace qm
