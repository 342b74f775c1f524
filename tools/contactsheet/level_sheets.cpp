// Contact sheets of a levels file: every level's start as the game draws it, one sheet per chapter.
#include "contactsheet/level_sheets.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/file_io.h"
#include "game/shell/par_times_file.h"
#include "levelsfile/levels_reader.h"
#include "platform/font_engine.h"
#include "platform/surface_png.h"
#include "sim/headless_run.h"

namespace qm {

namespace {

constexpr int kMargin = 16;
constexpr int kTitleHeight = 34;
constexpr int kCaptionHeight = 24;  // under each shot
constexpr int kGapX = 16;
constexpr int kGapY = 12;
constexpr Color kBackground = rgb(46, 50, 58);
constexpr Color kFrame = rgb(110, 116, 128);
constexpr Color kText = rgb(235, 235, 240);
constexpr Color kCaption = rgb(200, 208, 224);
constexpr Color kProblem = rgb(255, 110, 110);
constexpr FontSpec kTitleFont{"Arial", 16};
constexpr FontSpec kCaptionFont{"Arial", 12};
constexpr const char* kFontFile = "LiberationSans-Regular.ttf";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

std::string lowerCase(std::string text) {
    // The char is cast through unsigned char so bytes above 127 are valid arguments to tolower.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "computer.dxg" becomes "computer"; anything but letters and digits becomes '-'.
std::string sheetWord(const std::string& tileSet) {
    std::string word = lowerCase(tileSet);
    // The text is lowered first, so ".DXG" matches too. The size must exceed 4, so a bare ".dxg"
    // is kept and comes out as "-dxg". Example: "Computer.DXG" gives "computer".
    if (word.size() > 4 && word.compare(word.size() - 4, 4, ".dxg") == 0) word.resize(word.size() - 4);
    for (char& c : word)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
    // An empty tile set name gives "none", so the file name is never "chapter-N-.png".
    return word.empty() ? "none" : word;
}

// The caller must keep the picture inside the sheet, because rows are copied straight into the
// sheet's pixel buffer. renderLevelSheet sizes each cell from the largest picture.
void paste(Surface& sheet, const Surface& picture, int x, int y) {
    for (int row = 0; row < picture.height(); ++row) {
        const std::uint32_t* from = picture.pixels() + static_cast<std::size_t>(row) * picture.width();
        std::uint32_t* to = sheet.pixels() + static_cast<std::size_t>(y + row) * sheet.width() + x;
        std::copy(from, from + picture.width(), to);
    }
}

void frame(Surface& s, int x, int y, int w, int h) {
    s.fillRect(x, y, w, 1, kFrame);
    s.fillRect(x, y + h - 1, w, 1, kFrame);
    s.fillRect(x, y, 1, h, kFrame);
    s.fillRect(x + w - 1, y, 1, h, kFrame);
}

// The par times beside the levels file; none when there is no such file or it cannot be read.
ParTimes parTimesBeside(const std::string& levelsFile, std::vector<std::string>& problems) {
    ParTimes times;
    const std::filesystem::path folder = std::filesystem::path(levelsFile).parent_path();
    // A levels file given without a folder is looked for in "./". The file name is matched without
    // regard to case.
    const std::string path = findFileNoCase(folder.empty() ? "./" : folder.string() + "/", kParTimesFileName);
    std::vector<std::string> skipped;
    bool found = false;
    std::string error;
    // When the file cannot be read, the problem is recorded and the sheets get no par times at
    // all.
    if (!readParTimesFile(path, times, skipped, found, error)) {
        problems.push_back(path + " " + error);
        return ParTimes{};
    }
    // Each skipped line is reported, and the lines that were read are kept.
    for (const std::string& line : skipped) problems.push_back(path + ": " + line + ", skipped");
    return times;
}

// The level's start at seed 1, a tenth of a second into play: every animated tile has reached a
// frame it draws (their random start phases can lie past their last frame for a few frames). The
// level's title band is left off, since the sheet captions each level itself.
Surface levelStart(const LevelSheetsRequest& request, int level, SimPictures& pictures, std::string& problem) {
    SimOptions options;
    options.levelsFile = request.levelsFile;
    options.level = level;
    options.dataDir = request.dataDir;
    HeadlessRun run(1);
    // When the run cannot open, `problem` holds open's message and the empty 0 by 0 surface marks
    // the shot as failed.
    if (!run.open(options, problem, &pictures)) return Surface(0, 0);
    // One 16 ms frame, after which the level has started or reported why it could not.
    run.runIdle(1, 16);  // starts the level
    problem = run.startError();
    if (!problem.empty()) return Surface(0, 0);
    // Cleared before the further frames so the title band is never drawn into the picture.
    run.game().state.playing.levelTitleShown = false;
    // Six more 16 ms frames: 7 × 16 = 112 ms in all, the tenth of a second the function's comment
    // gives.
    run.runIdle(6, 16);
    Surface picture = run.game().services.surface;
    picture.setFontEngine(nullptr);  // the run's fonts go with it
    return picture;
}

}  // namespace

std::vector<Chapter> chaptersOf(const std::vector<std::string>& tileSets) {
    // Levels are numbered from 1. A level joins the previous chapter when its tile set matches,
    // ignoring case, and the chapter keeps its first level's spelling. Example: {"A.dxg", "a.DXG",
    // "B.dxg", "A.dxg"} gives {1,2,"A.dxg"}, {3,3,"B.dxg"}, {4,4,"A.dxg"}, so a tile set that
    // comes back starts a new chapter. No tile sets give no chapters.
    std::vector<Chapter> chapters;
    for (int level = 1; level <= static_cast<int>(tileSets.size()); ++level) {
        const std::string& tileSet = tileSets[static_cast<std::size_t>(level - 1)];
        if (!chapters.empty() && lowerCase(chapters.back().tileSet) == lowerCase(tileSet)) {
            chapters.back().last = level;
        } else {
            chapters.push_back(Chapter{level, level, tileSet});
        }
    }
    return chapters;
}

std::unique_ptr<Surface> renderLevelSheet(const std::string& title, const std::vector<LevelShot>& shots, int columns,
                                          FontEngine* fonts) {
    // The columns are clamped to between 1 and the number of shots. With no shots, min gives 0 and
    // max raises it to 1.
    columns = std::max(1, std::min(columns, static_cast<int>(shots.size())));
    // Every cell takes the size of the largest picture plus its frame, so the grid is regular and
    // each paste fits.
    int cellW = 1, cellH = 1;
    for (const LevelShot& shot : shots) {
        cellW = std::max(cellW, shot.picture.width() + 2);
        cellH = std::max(cellH, shot.picture.height() + 2);
    }
    // Rounds up: 12 shots in 5 columns make 3 rows. With no shots, rows is 0 and the height
    // formula subtracts kGapY, hence the floor on the next surface height.
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    const int width = 2 * kMargin + columns * cellW + (columns - 1) * kGapX;
    const int height = kMargin + kTitleHeight + rows * (cellH + kCaptionHeight) + (rows - 1) * kGapY + kMargin;

    auto sheet = std::make_unique<Surface>(width, std::max(height, kMargin + kTitleHeight + kMargin));
    sheet->setFontEngine(fonts);
    sheet->fill(kBackground);
    sheet->textOut(kMargin, kMargin - 4, title, kTitleFont, kText);
    for (int i = 0; i < static_cast<int>(shots.size()); ++i) {
        const LevelShot& shot = shots[static_cast<std::size_t>(i)];
        const int x = kMargin + (i % columns) * (cellW + kGapX);
        const int y = kMargin + kTitleHeight + (i / columns) * (cellH + kCaptionHeight + kGapY);
        frame(*sheet, x, y, shot.picture.width() + 2, shot.picture.height() + 2);
        paste(*sheet, shot.picture, x + 1, y + 1);
        // The caption sits 3 pixels under the cell. A shot with an empty picture, one that could
        // not start, is captioned in the problem colour.
        sheet->textOut(x, y + cellH + 3, shot.caption, kCaptionFont, shot.picture.width() > 0 ? kCaption : kProblem);
    }
    return sheet;
}

bool writeLevelSheets(const LevelSheetsRequest& request, std::vector<std::string>& written,
                      std::vector<std::string>& problems, std::string& error) {
    LevelsDirectory directory;
    // Nothing is made, not even the folder, when the levels directory cannot be loaded.
    if (!loadLevelsDirectory(request.levelsFile, directory, error)) return false;
    std::error_code made;
    // Passing an error code keeps a failure from throwing, and a folder that already exists is not
    // an error.
    std::filesystem::create_directories(request.outFolder, made);
    if (made) {
        error = request.outFolder + ": cannot make the folder: " + made.message();
        return false;
    }
    FontEngine fonts;
    std::string fontError;
    // The font in the data folder is tried first, then the system one. When both fail, the second
    // error is recorded and the sheets are still drawn with the unloaded engine.
    if (!fonts.load(request.dataDir + "/" + kFontFile, fontError) && !fonts.load(kSystemFont, fontError))
        problems.push_back(fontError + " (the sheets have no captions)");

    const int count = static_cast<int>(directory.levelNames.size());
    std::vector<LevelRecord> levels(static_cast<std::size_t>(count));
    std::vector<std::string> tileSets;
    for (int k = 1; k <= count; ++k) {
        std::string why;
        // A level that fails to load still adds its record's tile set, so the vector stays indexed
        // by level number minus one.
        if (!loadLevel(request.levelsFile, k, levels[static_cast<std::size_t>(k - 1)], why)) problems.push_back(why);
        tileSets.push_back(levels[static_cast<std::size_t>(k - 1)].tileSetFile);
    }
    const ParTimes pars = parTimesBeside(request.levelsFile, problems);
    // One picture cache serves every level's run.
    SimPictures pictures;
    const std::vector<Chapter> chapters = chaptersOf(tileSets);
    for (std::size_t c = 0; c < chapters.size(); ++c) {
        const Chapter& chapter = chapters[c];
        std::vector<LevelShot> shots;
        for (int k = chapter.first; k <= chapter.last; ++k) {
            const LevelRecord& level = levels[static_cast<std::size_t>(k - 1)];
            LevelShot shot;
            std::string problem;
            shot.picture = levelStart(request, k, pictures, problem);
            shot.caption = std::to_string(k) + "  " + level.levelName + "   " + std::to_string(level.width) + " x " +
                           std::to_string(level.height);
            // The par shows only when it is above zero.
            if (pars.of(k) > 0) shot.caption += "   par " + formatParTime(pars.of(k));
            if (k == count) shot.caption += "   (leads to the ending)";
            // A failed start replaces the whole caption and drops any picture, so the shot draws
            // as its message.
            if (!problem.empty()) {
                problems.push_back("level " + std::to_string(k) + ": " + problem);
                shot.caption = std::to_string(k) + "  cannot start: " + problem;
                shot.picture = Surface(0, 0);
            }
            shots.push_back(std::move(shot));
        }
        // "level N" for a chapter of one level, "levels N to M" otherwise.
        const std::string levelsPart = chapter.last > chapter.first ? "levels " + std::to_string(chapter.first) +
                                                                          " to " + std::to_string(chapter.last)
                                                                    : "level " + std::to_string(chapter.first);
        const std::string title = "Chapter " + std::to_string(c + 1) + ": " + levelsPart + ", " + chapter.tileSet +
                                  "  (" + std::filesystem::path(request.levelsFile).filename().string() + ")";
        const auto sheet = renderLevelSheet(title, shots, request.columns, &fonts);
        const std::string path = request.outFolder + "/chapter-" + std::to_string(c + 1) + "-" +
                                 sheetWord(chapter.tileSet) + ".png";
        // A failed save stops at once. Earlier sheets stay on disk and are listed in `written`.
        if (!saveSurfacePng(*sheet, path, error)) return false;
        written.push_back(path);
    }
    return true;
}

}  // namespace qm
