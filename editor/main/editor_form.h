// The editor's main window logic (its TMainForm) without any widget toolkit: frames, keys, mouse, menu commands and dialogs.
#pragma once

#include <string>

#include "editor/dialogs/create_new_dialog.h"
#include "editor/dialogs/import_dialog.h"
#include "editor/dialogs/levels_dialog.h"
#include "editor/dialogs/classic_source.h"
#include "editor/main/area_tools.h"
#include "editor/main/editor_services.h"
#include "editor/main/editor_state.h"
#include "editor/main/level_checking.h"
#include "editor/main/level_resize.h"
#include "editor/main/recent_files.h"
#include "editor/main/test_play.h"
#include "platform/frame_timer.h"
#include "platform/keys.h"
#include "platform/surface.h"

namespace qm {

enum class MouseButton { Left, Right, Middle, Other };

class EditorForm {
public:
    static constexpr int kCanvasWidth = 784;
    static constexpr int kCanvasHeight = 480;
    static constexpr const char* kAppTitle = "Quillmoor levels editor version 1.1";
    static constexpr const char* kNoFullScreen = "Quillmoor Editor cannot run in full screen mode.";
    static constexpr const char* kNotYetAvailable = "This option is not yet avaiable!";
    static constexpr const char* kNoFileToAdd = "You must open or create a new levels file before adding a new level!";
    static constexpr const char* kNoFileToDelete =
        "You must open or create a new levels file before deleting a level!";
    static constexpr const char* kNoFileToEdit = "You must first open or create a new levels file";
    static constexpr const char* kNoFileOpen = "No levels file open.";
    static constexpr const char* kSaveChangesQuestion =
        "The levels file has changes that are not saved.\nDo you want to save them first?";

    explicit EditorForm(EditorServices& services);

    // Window creation: the program folder and the starting state, then the interface pictures
    // of "editor.dxg" in that folder. Returns false with a message when they cannot be loaded;
    // the editor cannot draw its canvas without them.
    bool formCreate(const std::string& programFolder, std::string& error);
    const std::string& programFolder() const { return state_.programFolder; }

    // The frame handler, given the milliseconds since the previous tick (at least 1): the canvas
    // of the current level while a file is open, a black canvas otherwise. The surface is drawn
    // only when the frame would differ from the one drawn last (the view scrolled, the pointer
    // moved, a cell or a mark changed, ...): true when it was drawn, false when nothing changed,
    // so that the window need neither repaint nor keep ticking.
    bool timerTick(int lag);
    bool timerEnabled() const { return timerEnabled_; }
    FrameTimer& frameTimer() { return frameTimer_; }

    // The application gained or lost the input focus; the frame timer keeps running either way.
    void timerActivate();
    void timerDeactivate();

    // The main window sees every key first: Esc closes (after asking about unsaved changes),
    // Alt+Enter is refused.
    void keyDown(Key key, Modifiers mods);

    // The mouse over the canvas, in canvas pixels. A move to a position outside the canvas (while
    // a button held inside keeps sending moves) or mouseLeave means the pointer is elsewhere: the
    // view does not scroll and no pointer picture is drawn until it comes back.
    void mouseDown(MouseButton button, int x, int y);
    void mouseMove(int x, int y);
    void mouseUp(MouseButton button);
    void mouseLeave();
    // The wheel over the canvas at (x, y), `steps` notches (positive away from the user): it
    // scrolls the view up and down, sideways with Shift, and zooms about the pointer with Ctrl.
    void mouseWheel(int x, int y, double steps, Modifiers mods);
    // Space held: a drag with the left button moves the view instead of painting.
    void keyUp(Key key);

    // The tile picker (middle click, or Tools, Pick tile): the tile under the pointer, at the cell
    // the pencil would paint (the object a cell is part of), becomes the pencil's tile.
    void pickTileCommand();
    // View, Zoom in (Ctrl++), Zoom out (Ctrl+-), Actual size (Ctrl+0): the steps of kZoomSteps,
    // about the pointer while it is over the level, else about the view's middle.
    void zoomInCommand();
    void zoomOutCommand();
    void zoomResetCommand();
    // Tools, Resize level: the current level gets `width` x `height` cells, its cells anchored at
    // one of nine places, as one step of the history; a refusal is said in a box.
    void resizeLevelCommand(int width, int height, ResizeAnchor anchor);

    // The menu commands.
    void newCommand();
    void openCommand();
    void saveCommand();
    void saveAsCommand();
    void closeCommand();
    void addLevelCommand();
    void deleteLevelCommand();
    void editLevelsCommand();
    void aboutCommand();
    void importFromClassic();
    void importFromOtherLevFile();
    void exitCommand();
    // The Edit menu: takes the last change of the open file back, or makes the last change taken
    // back again, showing the level it was made in. A stroke being painted ends first.
    void undoCommand();
    void redoCommand();
    bool canUndo() const { return state_.fileOpen && (state_.history.canUndo() || state_.stroke.open()); }
    bool canRedo() const { return state_.fileOpen && state_.history.canRedo() && !state_.stroke.open(); }
    // The menu texts: "Undo paint", "Redo delete level"; plain "Undo", "Redo" with nothing to do.
    std::string undoText() const;
    std::string redoText() const;

    // "Check level": the level check of the current level, in the check window.
    void checkLevelCommand();
    // A warning of the check window was clicked: its level comes on the canvas with the cell it
    // names selected and in view.
    void showWarning(int index);

    // View, Grid lines: a line between every two cells of the canvas.
    void setGridLines(bool on) { state_.gridLines = on; }
    // The name of the palette tile at canvas pixel (x, y), for a tooltip; "" elsewhere.
    std::string toolTipAt(int x, int y) const;

    // The Tools menu: what a press on the level does.
    void setTool(AreaTool tool);
    // The Edit menu's selection commands. Copy and Cut need cells selected with the Select tool;
    // Paste puts the cells copied last (from any level of any file opened since) with their top
    // left at the cell under the pointer, or at the selection's, or at the view's, and selects
    // them.
    void copyCommand();
    void cutCommand();
    void pasteCommand();
    void selectAllCommand();

    // The overview of the current level (View, Overview): its size, its picture, and a click on it.
    PixelRect overviewSize() const;
    void drawOverview(Surface& surface) const;
    void overviewClick(int x, int y);

    // File, Open recent: the files opened or saved last, most recent first. Opening one is Open
    // with that file chosen; one that cannot be opened any more leaves the list.
    const std::vector<std::string>& recentFiles() const { return recent_.paths(); }
    // Reads the list as it is kept now: another editor may have changed it.
    void reloadRecentFiles();
    void openRecentCommand(std::size_t index);
    void clearRecentFilesCommand();

    // "Play this level" (F5): the level shown, with the edits not yet saved, goes alone into a
    // levels file in a temporary folder, and the game beside the editor plays it
    // (quillmoor --play FILE 1). The editor stays open and the file on disk is not touched.
    void playLevelCommand();
    // A game started by playLevelCommand may have ended: each one that has and ended with an
    // error is said in a box with what it wrote on its standard error (a game that refuses the
    // level exits at once with its reason there). The window calls this when the play folder
    // changes.
    void checkPlayedGames();

    // Opens a levels file named at start-up, as Open does once a file is chosen.
    void openFile(const std::string& path);
    // The window's close box: true when the window may close. Unsaved changes are asked about.
    bool queryClose();

    // The dialogs' logic, which the dialog windows call.
    CreateNewDialog& createNewDialog() { return createNew_; }
    bool createNewOk() { return createNew_.ok(state_, services_); }
    LevelsDialog& levelsDialog() { return levelsDialog_; }
    // "Edit" of the levels dialog, modal or not: once a level is confirmed the canvas shows it.
    bool levelsDialogEdit();
    ImportDialog& importDialog() { return importDialog_; }
    bool importDialogImport() { return importDialog_.import(); }

    const EditorState& state() const { return state_; }
    EditorState& state() { return state_; }
    const Surface& surface() const { return surface_; }

private:
    void setTimer(bool enabled);
    // The system pointer over the canvas: hidden while the canvas draws the editor's own.
    void setPointerHidden(bool hidden);
    // No file open: the system pointer comes back over the canvas.
    void setFileClosed();
    // Asks about unsaved changes; true when the command may go on (saved or discarded).
    bool confirmDiscard();
    bool readIntoStore(const std::string& path);
    bool writeStore(const std::string& path);
    void saveWithDialog();
    void acceptFirstLevel();
    // A level was confirmed: the frame timer runs and the editor's own pointer replaces the
    // system's, whatever dialogs were cancelled before.
    void showCanvas();
    void showLevelsDialog(bool modal);
    // Shows what undo or redo brought back: its level on the canvas, with that level's tile set.
    void showUndoneView(const EditView& view);
    void fail(const std::string& text);
    // Shows level k on the canvas, with its tile set when it names another one.
    void showLevel(int k);
    // The check window with these warnings; every line names its level when `allLevels`.
    void reportWarnings(const std::string& heading, std::vector<CheckedWarning> warnings, bool allLevels);
    // What the canvas marks over the current level: the start, the selection, the grid and the
    // rectangle being drawn.
    CanvasMarks canvasMarks() const;
    // Zooms to `zoom` about canvas pixel (x, y).
    void zoomTo(double zoom, int x, int y);
    // The point zooms by the keys keep still: the pointer over the level, else the view's middle.
    std::pair<int, int> zoomCentre() const;
    // The pencil paints the selected code at the target cell, refusing an object it would cut.
    void pencilPaint(PaintMode mode);
    // The area tools on the canvas: a press of `button` at the target cell, a move, a release.
    void toolPress(MouseButton button);
    void toolMove();
    void toolRelease(MouseButton button);
    // Runs an area tool on the current level as one step named `name`; a refusal is said in a box.
    template <typename Tool>
    void runAreaTool(const std::string& name, Tool&& tool);
    // The cells selected in the current level, if any.
    std::optional<CellArea> currentSelection() const;

    // Everything a canvas frame is drawn from, to tell whether a frame would change the picture.
    struct FrameKey {
        bool levelShown = false;
        int currentLevel = 0;
        LevelCanvasState canvas;
        PointerKind pointer = PointerKind::Away;
        CanvasMarks marks;
        const PictureItem* tiles = nullptr;  // the tile set's pictures, as loaded
        int tileCount = 0;
        int width = 0;
        int height = 0;
        friend bool operator==(const FrameKey&, const FrameKey&) = default;
    };
    // The frame drawn last and the cells it showed; none before the first frame.
    std::optional<FrameKey> drawnKey_;
    std::vector<LevelCell> drawnCells_;

    EditorServices& services_;
    EditorState state_;
    Surface surface_{kCanvasWidth, kCanvasHeight};
    FrameTimer frameTimer_;
    bool timerEnabled_ = false;
    bool pointerHidden_ = false;
    CreateNewDialog createNew_;
    LevelsDialog levelsDialog_{state_, services_};
    ImportDialog importDialog_{state_, services_};
    ClassicSource classicBuffer_;
    TileSetLookup tileSets_;
    std::vector<CheckedWarning> warnings_;  // what the check window shows
    // A rectangle or a selection being dragged: the button, the cell it started at, the cell now.
    struct AreaDrag {
        MouseButton button;
        CellPosition from;
        CellPosition to;
    };
    std::optional<AreaDrag> drag_;
    Clipboard clipboard_;
    RecentFiles recent_;
    PlayFolder playFolder_;
    // The games started and not yet seen to end: where their message and exit status go.
    struct PlayedGame {
        std::string errorPath;
        std::string statusPath;
    };
    std::vector<PlayedGame> playedGames_;
    // The tile set scaled for the view's zoom, made when the zoom or the tile set changes.
    ZoomedPictures zoomed_;
    // A drag that moves the view (the middle button, or the left with Space held): where it
    // started and the scroll then; a middle press that does not move picks the tile instead.
    struct PanDrag {
        MouseButton button;
        int x, y;
        double scrollX, scrollY;
        bool moved = false;
    };
    std::optional<PanDrag> pan_;
    bool spaceHeld_ = false;
    // A file was opened or saved: it goes first in the list of recent files.
    void rememberFile(const std::string& path);
};

}  // namespace qm
