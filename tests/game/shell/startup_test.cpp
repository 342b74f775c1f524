// Window creation and close: the data-file check, loading the data folder, damaged files, and saving at exit.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

#include "common/file_io.h"
#include "game/shell/data_check.h"
#include "game/shell/frame_driver.h"
#include "game/shell/input_handlers.h"
#include "game/shell/messages.h"
#include "game/shell/roster_file.h"
#include "game/shell/startup.h"
#include "game/shell/state_machine.h"
#include "levelsfile/tile_catalogue.h"
#include "tests/game/data_folder.h"
#include "tests/game/doubles.h"

namespace qm {
namespace {

using test::TestDataFolder;
using test::TestGame;

// Every data-file error box ends with this text after "\n\r", so each case compares against its
// message followed by kHelp.
const char* kHelp = "\n\rPlease read the Troubleshooting section in file readme.doc to find out what you sould do.";

// Player i gets progress i+1, which is never below the 1 the parser requires. With a one-digit
// number, each record is 6 + 7 bytes.
std::vector<std::uint8_t> rosterBytes(int count, int speed) {
    Roster r;
    r.rosterCount = count;
    r.gameSpeed = speed;
    for (int i = 1; i <= count; ++i) {
        r.playerNames[i] = "Player" + std::to_string(i);
        r.playerProgress[i] = i + 1;
    }
    return formatRoster(r);
}

// The notices window creation left for the title menu, their lines joined by spaces.
std::string startupNoticeText(const Game& g) {
    std::string text;
    // A space follows every line, so a search can match a phrase that was split over two notice
    // lines.
    for (int number : g.state.shell.startupNotices) text += g.state.messages.messageTexts[number] + " ";
    return text;
}

// The numbers of the messages on screen, oldest first.
std::vector<int> messagesOnScreen(const Game& g) {
    std::vector<int> numbers;
    for (int i = 0; i < g.state.messages.queueLength; ++i) numbers.push_back(g.state.messages.msgQueue[i].number);
    return numbers;
}

// From window creation to the title menu as the backend runs it: the surface is initialised, the
// splash shows for `splashFrames` frames of 10 ms and, if it is still there, Esc ends it.
void reachTitleMenu(Game& g, int splashFrames) {
    // Runs surfaceInitialize first, as the backend does after window creation. Then come frames of
    // 10 ms, then Esc if the splash is still up, then up to three more frames for the switch to
    // the title menu to land.
    surfaceInitialize(g);
    for (int n = 0; n < splashFrames; ++n) runFrame(g, {}, 10);
    if (g.state.shell.screen == ScreenId::Splash) {
        FrameInput esc;
        esc.keyDown(Key::Escape, {});
        esc.keyUp(Key::Escape, {});
        runFrame(g, esc, 10);
    }
    for (int n = 0; n < 3 && g.state.shell.screen != ScreenId::TitleMenu; ++n) runFrame(g, {}, 10);
    EXPECT_EQ(g.state.shell.screen, ScreenId::TitleMenu);
}

TEST(Startup, DataFileCheckReportsTheFirstMissingFileInOrder) {
    struct Case {
        std::vector<std::string> missing;
        std::string message;
    };
    // When several files are missing, only the first one checked is named: meniu.dxg comes before
    // kitchen.dxg, and kitchen.dxg before Quillmoor.Cfg. The expected strings are the game's exact
    // texts, even where they differ from the file's own name.
    const std::vector<Case> cases{
        {{"quillmoor.dxg"}, "Cannot find the quillmoor.dxg data file!!!"},
        {{"meniu.dxg", "kitchen.dxg"}, "Cannot find the meniu.dxg data file!!!"},
        {{"computer.dxg"}, "Cannot find the computer.dxg data file!!!"},
        {{"forest.dxg"}, "Cannot find the forest.dxg data file!!!"},
        {{"underground.dxg"}, "Cannot find the underground.dxg data file!!!"},
        {{"kitchen.dxg", "Quillmoor.Cfg"}, "Cannot find the kitchen.dxg data file!!!"},
        {{"quillmoor.lev"}, "Cannot find the quilmoor.lev data file!!!"},
        {{"Quillmoor.Cfg"}, "Cannot find Quillmoor.cfg data file!!!"},
    };
    for (const Case& c : cases) {
        TestDataFolder folder;
        for (const std::string& name : c.missing) folder.remove(name);
        TestGame t;
        // A failed check returns false, shows exactly one box, enters no screen and leaves the
        // timer off. Closing afterwards writes no roster.
        EXPECT_FALSE(formCreate(t.game, folder.dir()));
        ASSERT_EQ(t.window.errorBoxes.size(), 1u);
        EXPECT_EQ(t.window.errorBoxes[0], c.message + kHelp);
        EXPECT_FALSE(t.game.state.shell.screen.has_value()) << "no state is entered";
        EXPECT_FALSE(t.game.state.shell.timerEnabled);
        formClose(t.game);
        EXPECT_EQ(folder.exists("playersnames.grf"), false) << "nothing is saved after a failed start";
    }
}

TEST(Startup, DataFileCheckRefusesAFolderInPlaceOfAFile) {
    TestDataFolder folder;
    folder.remove("kitchen.dxg");
    // A folder carrying a data file's name counts as missing.
    std::filesystem::create_directory(folder.path("kitchen.dxg"));
    std::string message;
    EXPECT_FALSE(checkDataFiles(folder.dir(), message));
    EXPECT_EQ(message, std::string("Cannot find the kitchen.dxg data file!!!") + kHelp);
}

TEST(Startup, DataFilesAreFoundWhateverTheLetterCase) {
    TestDataFolder folder;
    // Renaming to other letter cases still passes both the check and the full creation, so every
    // lookup ignores case.
    std::filesystem::rename(folder.path("meniu.dxg"), folder.path("MENIU.DXG"));
    std::filesystem::rename(folder.path("quillmoor.lev"), folder.path("QuillMoor.Lev"));
    std::string message;
    EXPECT_TRUE(checkDataFiles(folder.dir(), message)) << message;
    TestGame t;
    EXPECT_TRUE(formCreate(t.game, folder.dir()));
}

TEST(Startup, CreationSetsTheDefaultsLoadsTheDataAndEntersTheSplash) {
    TestDataFolder folder;
    TestGame t;
    Game& g = t.game;
    // The path is given without its separator, yet dataDir equals folder.dir(), so creation
    // normalises the folder it stores.
    ASSERT_TRUE(formCreate(g, folder.path("").string()));  // a folder without the trailing separator
    EXPECT_TRUE(t.window.errorBoxes.empty());
    EXPECT_EQ(g.state.shell.dataDir, folder.dir());
    EXPECT_EQ(g.state.shell.screen, ScreenId::Splash);
    EXPECT_TRUE(g.state.shell.timerEnabled);
    // A Random built from the same window clock gives the same first number.
    EXPECT_EQ(g.state.random.next(), Random(t.window.clock).next()) << "seeded from the clock";
    EXPECT_EQ(g.state.roster.rosterCount, 0);
    // These defaults hold with no roster file: 100 "Noname" slots, progress 1 in every slot (slot
    // 57 is sampled), player 1 current and speed 300.
    EXPECT_EQ(g.state.roster.playerNames[100], "----------Noname----------");
    EXPECT_EQ(g.state.roster.playerProgress[57], 1);
    EXPECT_EQ(g.state.roster.currentPlayer, 1);
    EXPECT_EQ(g.state.roster.gameSpeed, 300);
    EXPECT_TRUE(g.state.settings.isEddie && g.state.settings.tipsEnabled);
    EXPECT_FALSE(g.state.settings.soundsEnabled);
    EXPECT_EQ(g.state.levels.selectedLevel, 1);
    // With speed 300 this entry is 150. The next test gets 200 at speed 400.
    EXPECT_EQ(g.state.shell.tileAnimSpeed[tile::kFirstVanishingCircuit], 150);
    EXPECT_EQ(g.state.messages.messageTexts[14], "Sounds enabled");
    EXPECT_TRUE(g.state.shell.startupNotices.empty());
    EXPECT_NE(g.services.meniulist.find("vantrel"), nullptr);
    EXPECT_NE(g.services.perslist.find("mesajfond"), nullptr);
    ASSERT_NE(g.services.playerSprite, nullptr);
    EXPECT_EQ(g.services.playerSprite->z, 2);
    EXPECT_EQ(g.services.playerSprite->width, 40);
    EXPECT_EQ(g.services.playerSprite->x, 180.0);
    EXPECT_EQ(g.services.playerSprite->y, 180.0);
    EXPECT_EQ(g.state.levels.levelsFileName, "quillmoor.lev");
    EXPECT_EQ(g.state.levels.levelCount(), 3);
    EXPECT_EQ(g.state.levels.levelNames[2], "Level 3");
    EXPECT_TRUE(g.state.input.playerMortal);
    EXPECT_EQ(g.state.title.titleChoice, 1);
    // The start positions of the title menu's slide-in items.
    EXPECT_EQ(g.state.title.smSlideX, -400.0);
    EXPECT_EQ(g.state.title.m2SlideX, 640.0);
    EXPECT_EQ(g.state.title.bombaSlideY, -600.0);
    EXPECT_EQ(g.state.title.titleItemsY, 480.0);
    EXPECT_FALSE(g.state.splash.splashSoundPlayed);
    EXPECT_TRUE(t.sound.calls.empty()) << "sounds stay off as configured";
}

// Player 1's progress from rosterBytes is 2, and selectedLevel becomes 2 to match, since
// currentPlayer starts at 1.
TEST(Startup, RosterSetsTheSpeedTheAnimationTableAndTheSelectedLevel) {
    TestDataFolder folder;
    folder.write("playersnames.grf", rosterBytes(2, 400));
    TestGame t;
    ASSERT_TRUE(formCreate(t.game, folder.dir()));
    EXPECT_EQ(t.game.state.roster.rosterCount, 2);
    EXPECT_EQ(t.game.state.roster.gameSpeed, 400);
    EXPECT_EQ(t.game.state.shell.tileAnimSpeed[tile::kFirstVanishingCircuit + 5], 200);
    EXPECT_EQ(t.game.state.levels.selectedLevel, 2);
    EXPECT_TRUE(t.game.state.shell.startupNotices.empty());
}

// With a working device, sounds stay on, one load is made and no message shows. With a failing
// device, sounds are off, nothing loads and only message 20 reaches the title menu.
TEST(Startup, ConfiguredSoundsStartOrFallBackToMessage20) {
    for (bool deviceWorks : {true, false}) {
        TestDataFolder folder;
        folder.write("Quillmoor.Cfg", test::configText("Murphy", "true", "true"));
        TestGame t;
        t.sound.initWorks = deviceWorks;
        ASSERT_TRUE(formCreate(t.game, folder.dir()));
        EXPECT_FALSE(t.game.state.settings.isEddie);
        EXPECT_EQ(t.game.state.settings.soundsEnabled, deviceWorks);
        EXPECT_EQ(t.sound.count("load"), deviceWorks ? 1 : 0);
        reachTitleMenu(t.game, 1);
        EXPECT_EQ(messagesOnScreen(t.game), deviceWorks ? std::vector<int>{} : std::vector<int>{20});
    }
}

// A device that fails at start turns sounds off for the run only. The saved value stays true
// unless 's' toggles it off, either by a second press or because the device fails again when the
// key asks for sounds.
TEST(Startup, ASoundDeviceThatFailsAtStartSilencesThisRunButKeepsThePlayersSetting) {
    struct Case {
        const char* what;
        const char* typed;   // letters typed during the run
        bool deviceWorksLater;  // for the 's' typed
        const char* saved;   // the "Sounds enabled" value written at close
    };
    for (const Case& c : {Case{"nothing typed", "", false, "true"},
                          Case{"'s' and the device starts", "s", true, "true"},
                          Case{"'s' twice: the player turns sounds off", "ss", true, "false"},
                          Case{"'s' and the device fails again", "s", false, "false"}}) {
        TestDataFolder folder;
        folder.write("Quillmoor.Cfg", test::configText("Eddie", "true", "true"));
        TestGame t;
        t.sound.initWorks = false;
        ASSERT_TRUE(formCreate(t.game, folder.dir())) << c.what;
        EXPECT_FALSE(t.game.state.settings.soundsEnabled) << c.what;
        t.sound.initWorks = c.deviceWorksLater;
        for (const char* ch = c.typed; *ch; ++ch) keyPress(t.game, *ch);
        formClose(t.game);
        EXPECT_EQ(folder.read("Quillmoor.Cfg"), test::configText("Eddie", "true", c.saved)) << c.what;
    }
}

TEST(Startup, DamagedPackageOrLevelsFileGivesAnErrorBoxNamingTheFile) {
    // Each of these files is 12 bytes that start like a package header and then stop. Each one
    // ends the start with a box naming that file.
    for (std::string name : {"meniu.dxg", "quillmoor.dxg", "quillmoor.lev"}) {
        TestDataFolder folder;
        folder.write(name, std::string("PK\x03\x04 damaged", 12));
        TestGame t;
        EXPECT_FALSE(formCreate(t.game, folder.dir())) << name;
        ASSERT_EQ(t.window.errorBoxes.size(), 1u) << name;
        EXPECT_NE(t.window.errorBoxes[0].find(name), std::string::npos) << t.window.errorBoxes[0];
        EXPECT_FALSE(t.game.state.shell.screen.has_value());
    }
    TestDataFolder empty;
    // A levels file that is intact but holds zero levels is also refused.
    empty.writeLevels(0);
    TestGame t;
    EXPECT_FALSE(formCreate(t.game, empty.dir()));
    ASSERT_EQ(t.window.errorBoxes.size(), 1u);
    EXPECT_NE(t.window.errorBoxes[0].find("no levels"), std::string::npos);
}

TEST(Startup, AFontMissingOrUnreadableEndsTheStartWithAnErrorBoxSayingWhy) {
    struct Case {
        const char* what;
        void (*spoil)(const TestDataFolder&);
        const char* why;
    };
    // Four ways to spoil the font. Each box must give "Cannot load the font", the full path and
    // this reason.
    const Case cases[] = {
        {"deleted", [](const TestDataFolder& f) { f.remove(test::kFontFile); }, "No such file or directory"},
        {"a FIFO",
         [](const TestDataFolder& f) {
             f.remove(test::kFontFile);
             ASSERT_EQ(::mkfifo(f.path(test::kFontFile).c_str(), 0644), 0);
         },
         "is not a regular file"},
        {"a folder",
         [](const TestDataFolder& f) {
             f.remove(test::kFontFile);
             std::filesystem::create_directory(f.path(test::kFontFile));
         },
         "is a folder, not a file"},
        {"not a font",
         [](const TestDataFolder& f) {
             f.remove(test::kFontFile);
             f.write(test::kFontFile, "not a font at all");
         },
         "cannot be read as a font"},
    };
    for (const Case& c : cases) {
        TestDataFolder folder;
        c.spoil(folder);
        TestGame t;
        EXPECT_FALSE(formCreate(t.game, folder.dir())) << c.what;
        ASSERT_EQ(t.window.errorBoxes.size(), 1u) << c.what;
        const std::string& box = t.window.errorBoxes[0];
        EXPECT_NE(box.find("Cannot load the font"), std::string::npos) << box;
        EXPECT_NE(box.find(folder.dir() + test::kFontFile), std::string::npos) << box;
        EXPECT_NE(box.find(c.why), std::string::npos) << c.what << ": " << box;
        EXPECT_FALSE(t.game.state.shell.screen.has_value()) << c.what;
        // formClose returns true here, because a failed start has nothing to save.
        EXPECT_TRUE(formClose(t.game)) << "a start that failed saves nothing";
        EXPECT_FALSE(folder.exists("playersnames.grf"));
    }
    TestDataFolder folder;
    TestGame withFont;
    ASSERT_TRUE(formCreate(withFont.game, folder.dir()));
    // With the font intact, the surface measures text through the game's own font service.
    EXPECT_EQ(withFont.game.services.surface.fontEngine(), &withFont.game.services.fonts);
}

TEST(Startup, DamagedSettingsFilesAreKeptAsideNeverOverwrittenAndReported) {
    TestDataFolder folder;
    const std::string damagedConfig = "- Quillmoor configuration -\r\n\r\n\r\nCharacter = Murphy";
    std::vector<std::uint8_t> shortRoster = rosterBytes(3, 250);
    shortRoster.resize(shortRoster.size() - 2);
    // Both runs write the same damaged files. The first keeps them as .damaged; the second finds
    // that name taken and uses .damaged2.
    for (int run = 1; run <= 2; ++run) {
        folder.write("Quillmoor.Cfg", damagedConfig);
        folder.write("playersnames.grf", shortRoster);
        TestGame t;
        ASSERT_TRUE(formCreate(t.game, folder.dir()));
        std::string suffix = run == 1 ? ".damaged" : ".damaged2";
        EXPECT_EQ(folder.read("Quillmoor.Cfg" + suffix), damagedConfig) << run;
        // The damaged roster is moved aside and no new roster is written at start. The config is
        // replaced by the defaults.
        EXPECT_EQ(folder.read("playersnames.grf" + suffix).size(), shortRoster.size()) << run;
        EXPECT_FALSE(folder.exists("playersnames.grf"));
        EXPECT_EQ(folder.read("Quillmoor.Cfg"), test::configText()) << "defaults written so the next start works";
        EXPECT_TRUE(t.game.state.settings.isEddie) << "defaults";
        EXPECT_EQ(t.game.state.roster.rosterCount, 0);
        EXPECT_EQ(t.game.state.roster.gameSpeed, 300);
        // The player is told on the title menu; a notice wider than the message strip takes
        // several lines, each fitting the strip.
        reachTitleMenu(t.game, 1);
        const Messages& m = t.game.state.messages;
        std::string rosterNotice, configNotice;
        for (int i = 0; i < m.queueLength; ++i) {
            int number = m.msgQueue[i].number;
            const std::string& line = m.messageTexts[number];
            int width = t.game.services.surface.textWidth(line, FontSpec{"Arial", 10});
            // A width of 0 means the surface could not measure the line, so 7 pixels per character
            // are assumed instead.
            if (width == 0) width = static_cast<int>(line.size()) * 7;
            EXPECT_LE(width, kMessageLineWidth) << line;
            // Notice numbers from RosterDamaged upward are roster lines; lower numbers are taken
            // as config lines.
            std::string& notice = number >= messageNumber(MessageId::RosterDamaged) ? rosterNotice : configNotice;
            notice += (notice.empty() ? "" : " ") + line;
        }
        const int noticeLines = m.queueLength;
        ASSERT_GE(noticeLines, 2);
        EXPECT_NE(rosterNotice.find("playersnames.grf is damaged"), std::string::npos) << rosterNotice;
        EXPECT_NE(rosterNotice.find("playersnames.grf" + suffix), std::string::npos) << rosterNotice;
        EXPECT_NE(configNotice.find("Quillmoor.Cfg is damaged"), std::string::npos) << configNotice;
        EXPECT_NE(configNotice.find("\";\""), std::string::npos) << configNotice;
    }
    EXPECT_EQ(folder.read("Quillmoor.Cfg.damaged"), damagedConfig) << "the first kept copy is still there";
}

TEST(Startup, StartupNoticesWaitForTheTitleMenuAndStayUntilTheyHaveBeenRead) {
    TestDataFolder folder;
    std::vector<std::uint8_t> shortRoster = rosterBytes(3, 250);
    shortRoster.resize(shortRoster.size() - 2);
    // Both 1 and 760 splash frames lead to the same notices on the title menu.
    for (int splashFrames : {1, 760}) {  // the splash cut short by Esc, or shown its whole 7.5 s
        SCOPED_TRACE(splashFrames);
        folder.write("playersnames.grf", shortRoster);
        TestGame t;
        ASSERT_TRUE(formCreate(t.game, folder.dir()));
        const std::vector<int> notices = t.game.state.shell.startupNotices;
        ASSERT_FALSE(notices.empty());
        EXPECT_EQ(notices.front(), messageNumber(MessageId::RosterDamaged));
        reachTitleMenu(t.game, splashFrames);
        EXPECT_EQ(messagesOnScreen(t.game), notices) << "on the title menu, in full";
        // A reset while they are on screen (Alt+Enter) queues them again.
        for (int n = 0; n < 300; ++n) runFrame(t.game, {}, 10);
        surfaceInitialize(t.game);
        EXPECT_EQ(messagesOnScreen(t.game), notices);
        // Read: 5000 ms on screen. The next reset leaves them out.
        for (int n = 0; n < 501; ++n) runFrame(t.game, {}, 10);
        EXPECT_TRUE(messagesOnScreen(t.game).empty());
        surfaceInitialize(t.game);
        EXPECT_TRUE(messagesOnScreen(t.game).empty());
    }
}

TEST(Startup, RosterOfMoreThan100PlayersIsKeptAsideAndItsFirst100Read) {
    TestDataFolder folder;
    std::vector<std::uint8_t> bytes = rosterBytes(100, 300);
    // The count of 100 fits in the low byte, so writing 150 there changes the count alone.
    bytes[0] = 150;
    for (int i = 101; i <= 150; ++i) {
        bytes.push_back(1);
        bytes.push_back('x');
        // Each extra record is 7 bytes: length 1, 'x', progress 1 in four bytes, and an Eddie byte
        // of 0.
        for (int b : {1, 0, 0, 0, 0}) bytes.push_back(static_cast<std::uint8_t>(b));
    }
    folder.write("playersnames.grf", bytes);
    TestGame t;
    ASSERT_TRUE(formCreate(t.game, folder.dir()));
    EXPECT_EQ(t.game.state.roster.rosterCount, 100);
    EXPECT_EQ(t.game.state.roster.playerNames[100], "Player100");
    // The kept copy has the full size, so all 150 records are preserved even though only 100 are
    // read.
    EXPECT_EQ(folder.read("playersnames.grf.damaged").size(), bytes.size());
    const std::string notice = startupNoticeText(t.game);
    EXPECT_NE(notice.find("150 players"), std::string::npos) << notice;
    EXPECT_NE(notice.find("playersnames.grf.damaged"), std::string::npos) << notice;
}

// A missing roster raises no notice. At close, the one-player roster is 12 + 6 + 3 bytes, and the
// config records tips off.
TEST(Startup, MissingRosterIsTheQuietFirstStartAndCloseWritesBothFiles) {
    TestDataFolder folder;
    TestGame t;
    ASSERT_TRUE(formCreate(t.game, folder.dir()));
    EXPECT_TRUE(t.game.state.shell.startupNotices.empty());
    t.game.state.roster.rosterCount = 1;
    t.game.state.roster.playerNames[1] = "Ann";
    t.game.state.settings.tipsEnabled = false;
    EXPECT_TRUE(formClose(t.game));
    EXPECT_TRUE(t.window.errorBoxes.empty());
    EXPECT_EQ(folder.read("playersnames.grf").size(), 12u + 6 + 3);
    EXPECT_EQ(folder.read("Quillmoor.Cfg"), test::configText("Eddie", "false", "false"));
}

TEST(Startup, RosterAndSettingsLiveInTheFilesFolderWhenOneIsGiven) {
    TestDataFolder data;
    data.write("Quillmoor.Cfg", test::configText("Murphy", "true", "false"));
    data.write("playersnames.grf", rosterBytes(3, 400));
    TestDataFolder files;  // the player's folder; its packages and levels file are never read
    files.write("Quillmoor.Cfg", test::configText("Eddie", "false", "false"));
    files.write("playersnames.grf", rosterBytes(2, 250));
    TestGame t;
    // The third argument is the players' folder. The roster and config are read from and written
    // to it, while the data folder is only read.
    ASSERT_TRUE(formCreate(t.game, data.dir(), files.path("").string()));
    EXPECT_EQ(t.game.state.shell.filesDir, files.dir());
    EXPECT_TRUE(t.game.state.settings.isEddie);
    EXPECT_FALSE(t.game.state.settings.tipsEnabled);
    EXPECT_EQ(t.game.state.roster.rosterCount, 2);
    EXPECT_EQ(t.game.state.roster.gameSpeed, 250);

    t.game.state.roster.playerNames[1] = "Ann";
    t.game.state.settings.soundsEnabled = true;
    formClose(t.game);
    EXPECT_TRUE(t.window.errorBoxes.empty());
    EXPECT_EQ(files.read("Quillmoor.Cfg"), test::configText("Eddie", "false", "true"));
    // The two players written are "Ann" (3 bytes) and "Player2" (7 bytes).
    EXPECT_EQ(files.read("playersnames.grf").size(), 12u + 6 + 3 + 6 + 7);
    EXPECT_EQ(data.read("Quillmoor.Cfg"), test::configText("Murphy", "true", "false")) << "the data folder is only read";
    const std::vector<std::uint8_t> dataRoster = rosterBytes(3, 400);
    EXPECT_EQ(data.read("playersnames.grf"), std::string(dataRoster.begin(), dataRoster.end()));
}

TEST(Startup, CloseWritesTheRosterFirstThenTheConfiguration) {
    TestDataFolder folder;
    TestGame t;
    ASSERT_TRUE(formCreate(t.game, folder.dir()));
    // Folders in the files' places make both saves fail, so the order shows in the error boxes.
    folder.remove("Quillmoor.Cfg");
    // The config becomes an empty folder. The roster becomes a folder holding an entry, so neither
    // save can replace its file, and the box order shows the roster is saved first.
    std::filesystem::create_directory(folder.path("Quillmoor.Cfg"));
    std::filesystem::create_directories(folder.path("playersnames.grf/x"));
    formClose(t.game);
    ASSERT_EQ(t.window.errorBoxes.size(), 2u);
    EXPECT_NE(t.window.errorBoxes[0].find("playersnames.grf"), std::string::npos);
    EXPECT_NE(t.window.errorBoxes[1].find("Quillmoor.Cfg"), std::string::npos);
}

enum class Failing { Writes, Renames, FolderFlushes };

// Makes every save's writes fail, as on a full disk (or its renames, or the flush of the folder
// after the rename), while it lives.
struct FailingSaves {
    // Swaps one entry of saveSystemCalls for a failing one. The destructor puts the whole set
    // back, so the failure lasts only while the object lives.
    explicit FailingSaves(Failing what = Failing::Writes) {
        saved = saveSystemCalls();
        switch (what) {
        case Failing::Writes:
            saveSystemCalls().write = [](int, const void*, size_t) -> ssize_t { return errno = ENOSPC, -1; };
            break;
        case Failing::Renames:
            saveSystemCalls().rename = [](const char*, const char*) { return errno = EIO, -1; };
            break;
        case Failing::FolderFlushes:
            saveSystemCalls().fsync = [](int fd) {
                struct stat st {};
                // Only an fsync on a folder fails; a file's data is still flushed for real. The
                // comma expression sets errno, then returns -1.
                if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) return errno = EIO, -1;
                return ::fsync(fd);
            };
            break;
        }
    }
    ~FailingSaves() { saveSystemCalls() = saved; }
    SaveSystemCalls saved;
};

// Takes every name keepAside could use, so that a file there cannot be kept aside.
void fillKeptNames(const TestDataFolder& folder, const std::string& name) {
    // The first name has no number, matching the .damaged and .damaged2 pattern seen above, and
    // goes up to .damaged1000.
    for (int n = 1; n <= 1000; ++n) folder.write(name + ".damaged" + (n == 1 ? "" : std::to_string(n)), "");
}

TEST(Startup, ARosterThatIsAFolderAFifoOrADeviceIsToldAtStart) {
    struct Case {
        const char* kind;
        const char* reason;
    };
    for (const Case& c : {Case{"folder", "is a folder, not a file"}, Case{"fifo", "is not a regular file"},
                          Case{"device", "is not a regular file"}}) {
        TestDataFolder folder;
        const std::filesystem::path roster = folder.path("playersnames.grf");
        const std::string kind = c.kind;
        if (kind == "folder") std::filesystem::create_directory(roster);
        if (kind == "fifo") {
            ASSERT_EQ(::mkfifo(roster.c_str(), 0644), 0);
        }
        // A symlink to /dev/null makes the roster a character device.
        if (kind == "device") std::filesystem::create_symlink("/dev/null", roster);
        TestGame t;
        // Creation still succeeds with an empty roster. The notice warns that players will not be
        // saved.
        ASSERT_TRUE(formCreate(t.game, folder.dir())) << c.kind;
        EXPECT_EQ(t.game.state.roster.rosterCount, 0);
        const std::string notice = startupNoticeText(t.game);
        EXPECT_NE(notice.find(std::string("playersnames.grf cannot be read (") + c.reason +
                              "): players will not be saved"),
                  std::string::npos)
            << c.kind << ": " << notice;
    }
}

TEST(Startup, DamagedConfigWhoseDefaultsCannotBeSavedStaysAndTheNextStartStillWorks) {
    TestDataFolder folder;
    const std::string damaged = "- Quillmoor configuration -\r\n\r\n\r\nCharacter = Murphy";
    folder.write("Quillmoor.Cfg", damaged);
    {
        // While writes fail with ENOSPC, the defaults cannot be written. The damaged config then
        // stays in place without a kept copy, and close leaves it alone too.
        FailingSaves full;
        TestGame t;
        ASSERT_TRUE(formCreate(t.game, folder.dir()));
        const std::string notice = startupNoticeText(t.game);
        EXPECT_NE(notice.find("Quillmoor.Cfg is damaged"), std::string::npos) << notice;
        EXPECT_NE(notice.find("could not be saved"), std::string::npos) << notice;
        EXPECT_NE(notice.find("No space left"), std::string::npos) << notice;
        EXPECT_EQ(folder.read("Quillmoor.Cfg"), damaged) << "left as it was";
        EXPECT_FALSE(folder.exists("Quillmoor.Cfg.damaged")) << "no kept copy of a file still in place";
        formClose(t.game);
        EXPECT_EQ(folder.read("Quillmoor.Cfg"), damaged);
    }
    // The disk has room again: the next start works, keeps the damaged file and writes the defaults.
    TestGame t;
    // With the failure gone, the next start keeps the damaged file aside and writes the defaults
    // over it.
    ASSERT_TRUE(formCreate(t.game, folder.dir())) << (t.window.errorBoxes.empty() ? "" : t.window.errorBoxes[0]);
    EXPECT_EQ(folder.read("Quillmoor.Cfg"), test::configText());
    EXPECT_EQ(folder.read("Quillmoor.Cfg.damaged"), damaged);
}

TEST(Startup, ASaveWhoseFolderCannotBeFlushedHasGoneThroughAndKeepsTheDamagedCopy) {
    TestDataFolder folder;
    const std::string damagedConfig = "- Quillmoor configuration -\r\n\r\n\r\nCharacter = Murphy";
    std::vector<std::uint8_t> shortRoster = rosterBytes(3, 250);
    shortRoster.resize(shortRoster.size() - 2);
    folder.write("Quillmoor.Cfg", damagedConfig);
    // Only the flush of the folder fails, so the defaults really are in place. The notice adds
    // that they could not be flushed.
    FailingSaves flushes(Failing::FolderFlushes);
    TestGame t;
    ASSERT_TRUE(formCreate(t.game, folder.dir()));
    EXPECT_EQ(folder.read("Quillmoor.Cfg"), test::configText()) << "the defaults are in place";
    EXPECT_EQ(folder.read("Quillmoor.Cfg.damaged"), damagedConfig) << "so the kept copy is the only one left";
    const std::string notice = startupNoticeText(t.game);
    EXPECT_NE(notice.find("kept as Quillmoor.Cfg.damaged, defaults used"), std::string::npos) << notice;
    EXPECT_NE(notice.find("could not be flushed"), std::string::npos) << notice;

    // A damaged roster in the way at close: kept aside, replaced, and the copy stays.
    folder.write("playersnames.grf", shortRoster);
    t.game.state.roster.rosterCount = 1;
    t.game.state.roster.playerNames[1] = "Ann";
    formClose(t.game);
    EXPECT_EQ(folder.read("playersnames.grf.damaged"), std::string(shortRoster.begin(), shortRoster.end()));
    EXPECT_EQ(folder.read("playersnames.grf").size(), 12u + 6 + 3);
    // One box per saved file: the roster and the config each went through, but their folder flush
    // failed.
    ASSERT_EQ(t.window.errorBoxes.size(), 2u) << "a warning for each file";
    for (const std::string& box : t.window.errorBoxes) {
        EXPECT_NE(box.find("saved, but its folder could not be flushed"), std::string::npos) << box;
    }
}

TEST(Startup, DamagedFilesThatCannotBeKeptAsideAreNeverSavedOver) {
    TestDataFolder folder;
    const std::string damagedConfig = "- Quillmoor configuration -\r\n\r\n\r\nCharacter = Murphy";
    std::vector<std::uint8_t> shortRoster = rosterBytes(3, 250);
    shortRoster.resize(shortRoster.size() - 2);
    folder.write("Quillmoor.Cfg", damagedConfig);
    folder.write("playersnames.grf", shortRoster);
    // With every kept name taken, neither damaged file can be moved aside. Start still succeeds on
    // the defaults.
    fillKeptNames(folder, "Quillmoor.Cfg");
    fillKeptNames(folder, "playersnames.grf");
    TestGame t;
    ASSERT_TRUE(formCreate(t.game, folder.dir()));
    const std::string notice = startupNoticeText(t.game);
    EXPECT_NE(notice.find("could not be kept aside"), std::string::npos) << notice;
    EXPECT_TRUE(t.game.state.settings.isEddie) << "defaults";
    t.game.state.roster.rosterCount = 1;
    t.game.state.roster.playerNames[1] = "Ann";
    formClose(t.game);
    // At close neither file is overwritten. A "was not saved" box appears for each, roster first.
    EXPECT_EQ(folder.read("Quillmoor.Cfg"), damagedConfig);
    EXPECT_EQ(folder.read("playersnames.grf"), std::string(shortRoster.begin(), shortRoster.end()));
    ASSERT_EQ(t.window.errorBoxes.size(), 2u);
    EXPECT_NE(t.window.errorBoxes[0].find("playersnames.grf was not saved"), std::string::npos)
        << t.window.errorBoxes[0];
    EXPECT_NE(t.window.errorBoxes[1].find("Quillmoor.Cfg was not saved"), std::string::npos)
        << t.window.errorBoxes[1];
}

TEST(Startup, RosterOfMoreThan100PlayersThatCannotBeKeptAsideIsNotSavedOver) {
    TestDataFolder folder;
    std::vector<std::uint8_t> bytes = rosterBytes(100, 300);
    // Count 101 plus one extra 7-byte record.
    bytes[0] = 101;
    for (int b : {1, int{'x'}, 1, 0, 0, 0, 0}) bytes.push_back(static_cast<std::uint8_t>(b));
    folder.write("playersnames.grf", bytes);
    fillKeptNames(folder, "playersnames.grf");
    TestGame t;
    ASSERT_TRUE(formCreate(t.game, folder.dir()));
    EXPECT_EQ(t.game.state.roster.rosterCount, 100);
    formClose(t.game);
    EXPECT_EQ(folder.read("playersnames.grf"), std::string(bytes.begin(), bytes.end()));
    ASSERT_EQ(t.window.errorBoxes.size(), 1u);
    EXPECT_NE(t.window.errorBoxes[0].find("playersnames.grf was not saved"), std::string::npos);
    // Once the file can be kept aside, the close keeps it and saves the 100 players.
    folder.remove("playersnames.grf.damaged500");
    formClose(t.game);
    EXPECT_EQ(folder.read("playersnames.grf.damaged500"), std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(folder.read("playersnames.grf").size(), bytes.size() - 7);
}

TEST(Startup, LegalRosterOfMoreThan64KiBIsReadAndKeptAside) {
    // 300 players with 250-byte names: 12 + 300 * 256 bytes, far over 64 KiB.
    Roster r;
    r.rosterCount = 100;
    std::vector<std::uint8_t> bytes;
    for (int i = 1; i <= 100; ++i) {
        // Each name is 249 letters plus one digit, so each record is 256 bytes.
        r.playerNames[i] = std::string(249, 'a' + i % 26) + std::to_string(i % 10);
        r.playerProgress[i] = i;
        r.playerIsEddie[i] = static_cast<std::uint8_t>(i % 2);
    }
    r.gameSpeed = 350;
    bytes = formatRoster(r);
    // 300 is 0x012C, so the low byte is 44 and the next byte is 1.
    bytes[0] = 300 & 255;
    bytes[1] = 300 >> 8;
    for (int i = 101; i <= 300; ++i) {
        bytes.push_back(250);
        bytes.insert(bytes.end(), 250, 'z');
        for (int b : {7, 0, 0, 0, 1}) bytes.push_back(static_cast<std::uint8_t>(b));
    }
    ASSERT_GT(bytes.size(), 64u * 1024);
    TestDataFolder folder;
    folder.write("playersnames.grf", bytes);
    TestGame t;
    ASSERT_TRUE(formCreate(t.game, folder.dir()));
    EXPECT_EQ(t.game.state.roster.rosterCount, 100);
    EXPECT_EQ(t.game.state.roster.gameSpeed, 350);
    EXPECT_EQ(t.game.state.roster.playerNames[100], r.playerNames[100]);
    EXPECT_EQ(t.game.state.roster.playerProgress[100], 100);
    EXPECT_EQ(folder.read("playersnames.grf.damaged"), std::string(bytes.begin(), bytes.end()));
    const std::string notice = startupNoticeText(t.game);
    EXPECT_NE(notice.find("300 players"), std::string::npos) << notice;
    // The notice reports 300 players and is not worded as damage, since the file is valid and only
    // over the limit.
    EXPECT_EQ(notice.find("damaged ("), std::string::npos) << notice;
}

TEST(Startup, CloseWithFailingSavesReportsBothAndKeepsTheOldFilesByteForByte) {
    // Failing writes and failing renames both make formClose return false. Both old files stay
    // byte for byte, and each file gets its own "cannot save" box.
    for (bool renames : {false, true}) {
        TestDataFolder folder;
        const std::vector<std::uint8_t> roster = rosterBytes(2, 250);
        folder.write("playersnames.grf", roster);
        TestGame t;
        ASSERT_TRUE(formCreate(t.game, folder.dir()));
        t.game.state.roster.rosterCount = 1;
        t.game.state.settings.isEddie = false;
        const std::string configBefore = folder.read("Quillmoor.Cfg");
        {
            FailingSaves failing(renames ? Failing::Renames : Failing::Writes);
            EXPECT_FALSE(formClose(t.game)) << "the program ends with a failure status";
        }
        EXPECT_EQ(folder.read("playersnames.grf"), std::string(roster.begin(), roster.end()));
        EXPECT_EQ(folder.read("Quillmoor.Cfg"), configBefore);
        ASSERT_EQ(t.window.errorBoxes.size(), 2u);
        EXPECT_NE(t.window.errorBoxes[0].find("playersnames.grf: cannot save"), std::string::npos)
            << t.window.errorBoxes[0];
        EXPECT_NE(t.window.errorBoxes[1].find("Quillmoor.Cfg: cannot save"), std::string::npos)
            << t.window.errorBoxes[1];
        int entries = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder.path(""))) ++entries;
        // The folder ends with 11 entries, so neither failed save leaves a temporary file behind.
        EXPECT_EQ(entries, 11) << "no temporary file is left";
    }
}

}  // namespace
}  // namespace qm
