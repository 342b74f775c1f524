// Finding the data beside the program or in its installed place, and choosing and preparing the
// folder of the user's own files.
#include "common/program_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qm {
namespace {

// A scratch tree: <root>/bin/ for the programs, <root>/share/quillmoor/ for installed data.
class Tree {
public:
    Tree() {
        std::string tmpl = (fs::temp_directory_path() / "qm_folders_XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        root_ = tmpl;
        fs::create_directories(root_ / "bin");
    }
    ~Tree() {
        std::error_code ec;
        fs::permissions(root_ / "bin", fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }
    std::string dir(const std::string& sub) const { return (root_ / sub).string() + "/"; }
    void write(const std::string& path, const std::string& text) const {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path, std::ios::binary) << text;
    }
    std::string read(const std::string& path) const {
        std::ifstream in(root_ / path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(const std::string& path) const { return fs::exists(root_ / path); }

private:
    fs::path root_;
};

// Sets an environment variable for the length of a test, restoring it after.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~EnvVar() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ProgramFolders, DataIsFoundBesideTheProgramFirstThenInShareQuillmoor) {
    Tree tree;
    // Neither place holds it: the program's own folder, where the missing file is reported.
    EXPECT_EQ(findDataFolder(tree.dir("bin"), "quillmoor.dxg"), tree.dir("bin"));
    tree.write("share/quillmoor/Quillmoor.DXG", "x");
    EXPECT_EQ(findDataFolder(tree.dir("bin"), "quillmoor.dxg"), tree.dir("share/quillmoor"))
        << "an installed copy, the name matched without regard to case, the path without \"..\"";
    tree.write("bin/quillmoor.dxg", "x");
    EXPECT_EQ(findDataFolder(tree.dir("bin"), "quillmoor.dxg"), tree.dir("bin")) << "a portable copy wins";
    // A program folder given without its separator.
    EXPECT_EQ(findDataFolder(tree.dir("bin").substr(0, tree.dir("bin").size() - 1), "quillmoor.dxg"), tree.dir("bin"));
}

TEST(ProgramFolders, UserFolderFollowsTheBaseDirectoryRules) {
    const struct {
        const char* xdg;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/data/ann", "/home/ann", "/data/ann/quillmoor/"},
        {"/data/ann/", "/home/ann", "/data/ann/quillmoor/"},
        {nullptr, "/home/ann", "/home/ann/.local/share/quillmoor/"},
        {"", "/home/ann", "/home/ann/.local/share/quillmoor/"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/quillmoor/"},  // only absolute paths count
        {nullptr, nullptr, ""},
        {nullptr, "not/absolute", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(userDataFolder(c.xdg, c.home), c.folder) << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(ProgramFolders, APortableCopyWritesBesideItselfAnythingElseInTheUserFolder) {
    Tree tree;
    const EnvVar xdg("XDG_DATA_HOME", (tree.dir("xdg")).c_str());
    tree.write("share/quillmoor/quillmoor.dxg", "x");  // an installed data folder, writable here
    const std::string bin = tree.dir("bin");
    EXPECT_EQ(chooseFilesFolder(bin, bin), bin) << "a writable folder of its own";
    EXPECT_EQ(chooseFilesFolder(bin, tree.dir("share/quillmoor")), tree.dir("xdg/quillmoor"))
        << "an installed copy, even where its data could be written";
    if (::geteuid() != 0) {  // root writes into any folder
        fs::permissions(bin, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(chooseFilesFolder(bin, bin), tree.dir("xdg/quillmoor")) << "a data folder that cannot be written";
    }
    const EnvVar noXdg("XDG_DATA_HOME", nullptr);
    const EnvVar home("HOME", tree.dir("home").c_str());
    EXPECT_EQ(chooseFilesFolder(bin, tree.dir("share/quillmoor")), tree.dir("home/.local/share/quillmoor"));
    EXPECT_FALSE(tree.exists("home")) << "choosing changes nothing on disk";
}

TEST(ProgramFolders, FirstRunMakesTheFolderWithTheInstalledSettingsAndNeverTouchesItAgain) {
    Tree tree;
    tree.write("share/quillmoor/Quillmoor.Cfg", "installed");
    const std::string data = tree.dir("share/quillmoor"), files = tree.dir("home/.local/share/quillmoor");
    std::string error;
    ASSERT_TRUE(prepareFilesFolder(files, data, {"Quillmoor.Cfg", "absent.txt"}, error)) << error;
    EXPECT_EQ(tree.read("home/.local/share/quillmoor/Quillmoor.Cfg"), "installed");
    EXPECT_FALSE(tree.exists("home/.local/share/quillmoor/absent.txt")) << "a seed the data lacks is not made up";
    struct stat st {};
    ASSERT_EQ(::stat(files.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "made private to the user";

    // The user's own settings, under any letter case, stay as they are.
    fs::rename(files + "Quillmoor.Cfg", files + "quillmoor.cfg");
    tree.write("home/.local/share/quillmoor/quillmoor.cfg", "mine");
    tree.write("share/quillmoor/Quillmoor.Cfg", "newer installed");
    ASSERT_TRUE(prepareFilesFolder(files, data, {"Quillmoor.Cfg"}, error)) << error;
    EXPECT_EQ(tree.read("home/.local/share/quillmoor/quillmoor.cfg"), "mine");
    EXPECT_FALSE(tree.exists("home/.local/share/quillmoor/Quillmoor.Cfg"));

    // The data folder itself is never written to, and a folder that cannot be made is an error.
    EXPECT_TRUE(prepareFilesFolder(data, data, {"Quillmoor.Cfg"}, error));
    tree.write("blocked", "a file where a folder should go");
    EXPECT_FALSE(prepareFilesFolder(tree.dir("blocked/quillmoor"), data, {"Quillmoor.Cfg"}, error));
    EXPECT_NE(error.find("blocked"), std::string::npos) << error;
}

}  // namespace
}  // namespace qm
