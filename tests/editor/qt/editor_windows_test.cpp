// The editor's Qt windows driven as a user would, offscreen: New through both dialogs, the levels dialog's buttons, the import.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "editor/qt/about_window.h"
#include "editor/qt/canvas_widget.h"
#include "editor/qt/create_new_window.h"
#include "editor/qt/import_window.h"
#include "editor/qt/level_check_window.h"
#include "editor/qt/overview_window.h"
#include "editor/qt/levels_window.h"
#include "editor/qt/main_window.h"

namespace qm {

namespace {

// Runs `action` on the modal window of type T as soon as it is shown.
template <typename T>
void whenModal(std::function<void(T*)> action) {
    // Polls every 5 ms from the event loop, because the code that opens a modal dialog blocks in
    // it and cannot act on it itself. The timer is stopped and scheduled for deletion before
    // `action` runs, since the action may open a further modal dialog whose own event loop would
    // otherwise let this timer fire again. A dialog of another type is passed over and polling
    // goes on.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        if (T* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            action(window);
        }
    });
    poll->start();
}

// Searches every action under the menu bar by its exact text, '&' marker included, and returns
// nullptr when none matches. Callers call trigger() on the result at once, so a caption must match
// exactly.
QAction* menuAction(QMainWindow& window, const QString& text) {
    for (QAction* action : window.menuBar()->findChildren<QAction*>())
        if (action->text() == text) return action;
    return nullptr;
}

// QVERIFY returns only from this helper on failure, so the caller's test carries on, and the
// failure is still reported.
void click(QPushButton* button) {
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Returns the first descendant button whose caption matches exactly, or nullptr, which click()
// then reports.
QPushButton* buttonOf(QWidget* window, const QString& text) {
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

// Types into the Create-new dialog and presses Ok, then presses Edit in the levels dialog.
void newFileThroughTheDialogs(MainWindow& window, const QString& name, const QString& author) {
    // The order of arming matters. The levels dialog's watcher is set before Ok is clicked, since
    // that click leads to the levels dialog and does not return until it closes. The outer watcher
    // is set before the menu action is triggered, because trigger() blocks inside the Create-new
    // dialog.
    whenModal<CreateNewWindow>([name, author](CreateNewWindow* dialog) {
        // Cleared first: the dialog shows the texts typed the time before, as the New-again step
        // checks.
        dialog->nameField()->clear();
        QTest::keyClicks(dialog->nameField(), name);
        dialog->authorField()->clear();
        QTest::keyClicks(dialog->authorField(), author);
        whenModal<LevelsWindow>([](LevelsWindow* levels) {
            levels->nameField()->setText("Level one");
            click(levels->button("Edit"));
        });
        click(buttonOf(dialog, "Ok"));
    });
    // Triggered last: it returns only once both dialogs have closed.
    menuAction(window, "&New levels file")->trigger();
}

// The labels, buttons and fields of a shown window, in it or in one of its groups.
std::vector<QWidget*> controlsOf(QWidget* window) {
    std::vector<QWidget*> out;
    // Only widgets placed directly in the window, or in a group box placed directly in it, are
    // kept. The inner parts of composite widgets, nested deeper, are skipped, so they are not
    // counted as overlapping their owners.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QWidget* parent = w->parentWidget();
        const bool placed = parent == window || (qobject_cast<QGroupBox*>(parent) && parent->parentWidget() == window);
        if (placed && (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                       qobject_cast<QComboBox*>(w)))
            out.push_back(w);
    }
    return out;
}

// Every text of the window is shown whole in the style and font it is drawn with: each label as
// large as its text needs, each button's caption inside the button's frame, every control inside
// its window and group, and no control over another.
void expectTextsShownWhole(QWidget* window, const QString& name) {
    // An empty list fails, so a window whose layout yields no controls cannot pass unnoticed.
    const std::vector<QWidget*> controls = controlsOf(window);
    QVERIFY2(!controls.empty(), qPrintable(name));
    std::vector<QRect> rects;
    for (QWidget* w : controls) {
        // The name used in failure messages is the label's text, the button's caption, or
        // otherwise the object name.
        const QString what = name + ": " + w->metaObject()->className() + " \"" +
                             (qobject_cast<QLabel*>(w)        ? qobject_cast<QLabel*>(w)->text()
                              : qobject_cast<QPushButton*>(w) ? qobject_cast<QPushButton*>(w)->text()
                                                              : w->objectName()) +
                             "\"";
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QVERIFY2(label->width() >= label->sizeHint().width() && label->height() >= label->sizeHint().height(),
                     qPrintable(what + " is cut"));
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            // Builds the style option as the button would and asks the style for its contents
            // rectangle. The caption's advance width in the button's own font must fit inside it.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            QVERIFY2(contents.width() >= button->fontMetrics().horizontalAdvance(button->text()),
                     qPrintable(what + " is clipped in its button"));
        }
        // geometry() is in the parent's coordinates, so it is compared with the parent's own
        // rectangle.
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(what + " sticks out of its parent"));
        // Mapped to window coordinates so that controls inside different groups can be compared
        // with each other and with the window. Each control is checked against every control
        // before it.
        const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        QVERIFY2(window->rect().contains(inWindow), qPrintable(what + " sticks out of the window"));
        for (std::size_t i = 0; i < rects.size(); ++i)
            QVERIFY2(!rects[i].intersects(inWindow), qPrintable(what + " lies over another control"));
        rects.push_back(inWindow);
    }
}

// The window takes the keyboard, so its shortcuts work: the dialogs closed before it may still
// hold the application's focus for a moment.
void makeActive(QWidget& window) {
    // Both calls are made, and QTRY keeps processing events for up to 30 s until the window
    // actually holds the activation.
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(window.isActiveWindow(), 30000);
}

// QM_BIN_DIR when set, else the current folder. A trailing slash is added because callers append
// file names directly.
std::string binFolder() {
    const char* dir = std::getenv("QM_BIN_DIR");
    return dir ? std::string(dir) + "/" : std::string("./");
}

}  // namespace

// Each private slot is one test case, run in order by QTEST_MAIN. config_ lives as long as the
// test object, so every case shares the same configuration folder.
class EditorWindowsTest : public QObject {
    Q_OBJECT

    QTemporaryDir config_;

private slots:
    // The editor keeps its list of recent files in the user's configuration folder: the tests
    // keep theirs in a folder of their own.
    void initTestCase() {
        QVERIFY(config_.isValid());
        // Set in initTestCase, which runs before any window exists, so every MainWindow reads and
        // writes the recent-files list here.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }

    void newGoesThroughCreateNewAndTheLevelsDialog() {
        MainWindow window;
        std::string error;
        QVERIFY(window.form().formCreate(binFolder(), error));
        window.show();
        // The canvas size is fixed; later coordinates in these tests rely on it.
        QCOMPARE(window.canvas()->size(), QSize(784, 480));

        newFileThroughTheDialogs(window, "castle", "Ann");
        const EditorState& state = window.form().state();
        QVERIFY(state.fileOpen);
        QCOMPARE(state.fileTitle, std::string("castle"));
        QCOMPARE(state.store.header.levelsAuthor, std::string("Ann"));
        QCOMPARE(state.store.levelCount(), 1);
        QCOMPARE(state.store.level(1).levelName, std::string("Level one"));
        // The canvas hides the pointer while a file is open, and shows the arrow again once it is
        // closed.
        QCOMPARE(window.canvas()->cursor().shape(), Qt::BlankCursor);
        QVERIFY(window.form().timerEnabled());

        // New again: the changes are asked about, and the dialog shows the texts typed before.
        QString shownName;
        // Nested in the order the windows appear: first the box about unsaved changes, then the
        // Create-new dialog opened after Discard. The inner watcher is armed before Discard is
        // clicked.
        whenModal<QMessageBox>([&shownName](QMessageBox* box) {
            whenModal<CreateNewWindow>([&shownName](CreateNewWindow* dialog) {
                shownName = dialog->nameField()->text();
                click(buttonOf(dialog, "Cancel"));
            });
            box->button(QMessageBox::Discard)->click();
        });
        menuAction(window, "&New levels file")->trigger();
        QCOMPARE(shownName, QString("castle"));
        // Discard then Cancel leaves no file open: the old one was dropped even though no new one
        // was made.
        QVERIFY(!state.fileOpen);
        QCOMPARE(window.canvas()->cursor().shape(), Qt::ArrowCursor);
    }

    void levelsDialogStoresAllOrNothingAndReorders() {
        MainWindow window;
        std::string error;
        QVERIFY(window.form().formCreate(binFolder(), error));
        window.show();
        newFileThroughTheDialogs(window, "castle", "Ann");
        whenModal<LevelsWindow>([](LevelsWindow* levels) {
            levels->nameField()->setText("Level two");
            click(levels->button("Edit"));
        });
        menuAction(window, "Add &level")->trigger();

        menuAction(window, "Edit levels")->trigger();
        LevelsWindow* levels = window.levelsWindow();
        QVERIFY(levels->isVisible());
        // Opened from the menu, the levels dialog is modeless, so the test can keep driving it
        // directly.
        QVERIFY(!levels->isModal());
        QCOMPARE(levels->list()->rowCount(), 2);
        QCOMPARE(levels->list()->item(1, 1)->text(), QString("Level two"));
        // The selected row is zero-based, so row 1 is level 2, the level just added and current.
        QCOMPARE(levels->list()->selectedRanges().first().topRow(), 1);

        // A width that is no number: a box names it and nothing is stored.
        levels->nameField()->setText("Renamed");
        levels->widthField()->setText("wide");
        QString boxText;
        whenModal<QMessageBox>([&boxText](QMessageBox* box) {
            boxText = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        // The watcher is armed before the click because the error box is modal and blocks inside
        // the click.
        click(levels->button("Save it"));
        QCOMPARE(boxText, QString("Width: \"wide\" is not a whole number from 1 to 100."));
        QCOMPARE(window.form().state().store.level(2).levelName, std::string("Level two"));
        QCOMPARE(levels->nameField()->text(), QString("Renamed"));  // what was typed stays

        levels->widthField()->setText("20");
        click(levels->button("Save it"));
        QCOMPARE(window.form().state().store.level(2).width, 20);
        // Moving the selected level up keeps it selected and current, now as level 1.
        click(levels->button("Move Up"));
        QCOMPARE(levels->list()->item(0, 1)->text(), QString("Renamed"));
        QCOMPARE(levels->list()->item(1, 1)->text(), QString("Level one"));
        QCOMPARE(levels->list()->selectedRanges().first().topRow(), 0);
        QCOMPARE(window.form().state().currentLevel, 1);
        click(levels->button("Cancel"));
        QVERIFY(!levels->isVisible());
    }

    void everyDialogShowsItsTextsWhole() {
        MainWindow window;
        std::string error;
        QVERIFY(window.form().formCreate(binFolder(), error));
        window.show();
        // Built here with a 137 x 97 picture, since the main window has no About dialog to hand
        // out.
        AboutWindow about(Surface(137, 97), &window);
        const std::pair<QWidget*, QString> dialogs[] = {{window.levelsWindow(), "Levels"},
                                                        {window.createNewWindow(), "Create new"},
                                                        {window.importWindow(), "Import"},
                                                        {&about, "About"}};
        for (const auto& [dialog, name] : dialogs) {
            // Shown before measuring so layouts have given every control its final geometry.
            dialog->show();
            expectTextsShownWhole(dialog, name);
            dialog->hide();
        }
    }

    void undoAndRedoShortcuts() {
        MainWindow window;
        std::string error;
        QVERIFY(window.form().formCreate(binFolder(), error));
        window.show();
        newFileThroughTheDialogs(window, "castle", "Ann");
        makeActive(window);
        const EditorLevel& level = window.form().state().store.level(1);
        // A stroke of three cells with the right button on the canvas: one step.
        QTest::mouseMove(window.canvas(), QPoint(0, 0));
        QTest::mousePress(window.canvas(), Qt::RightButton, Qt::NoModifier, QPoint(0, 0));
        // Hand-built events carry the held right button in their buttons, so the canvas sees a
        // drag across cells 40 pixels apart.
        for (int x : {0, 40, 80}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, 0), window.canvas()->mapToGlobal(QPointF(x, 0)),
                             Qt::NoButton, Qt::RightButton, Qt::NoModifier);
            QApplication::sendEvent(window.canvas(), &move);
        }
        QTest::mouseRelease(window.canvas(), Qt::RightButton, Qt::NoModifier, QPoint(80, 0));
        // After the stroke the last cell holds 15 in place of 16.
        QCOMPARE(level.cell(1, 3).tile, 15);

        QMenu* edit = nullptr;
        for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
            if (menu->title() == "&Edit") edit = menu;
        QVERIFY(edit);
        // Emitting aboutToShow makes the menu refresh its captions without opening a popup; the
        // undo caption then names the step.
        emit edit->aboutToShow();
        QCOMPARE(menuAction(window, "&Undo erase") != nullptr, true);
        QVERIFY(!menuAction(window, "&Redo")->isEnabled());
        emit edit->aboutToHide();

        // One Ctrl+Z undoes the whole stroke, both ends back to 16. Ctrl+Shift+Z and Ctrl+Y both
        // redo it.
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(level.cell(1, 1).tile, 16);
        QCOMPARE(level.cell(1, 3).tile, 16);
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(level.cell(1, 3).tile, 15);
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(level.cell(1, 3).tile, 16);
        QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(level.cell(1, 2).tile, 15);

        // Undone down to the new file's first level: the levels dialog, open beside the window,
        // shows the file without it.
        menuAction(window, "Edit levels")->trigger();
        QCOMPARE(window.levelsWindow()->list()->rowCount(), 1);
        // Letters typed into the dialog are its own: the main window's one-letter tool keys and
        // Ctrl+Z stay out of them.
        makeActive(*window.levelsWindow());
        window.levelsWindow()->nameField()->setFocus();
        window.levelsWindow()->nameField()->clear();
        QTest::keyClicks(window.levelsWindow()->nameField(), "Soft Rocks");
        QCOMPARE(window.levelsWindow()->nameField()->text(), QString("Soft Rocks"));
        QCOMPARE(window.form().state().tool, AreaTool::Pencil);
        // Ctrl+Z typed in the dialog's field leaves the level count alone: the shortcut belongs to
        // the main window.
        QTest::keyClick(window.levelsWindow()->nameField(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.form().state().store.levelCount(), 1);
        makeActive(window);
        // Two undos, with the main window active again, take the file back to no levels. With
        // everything undone, the file counts as unchanged.
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.form().state().store.levelCount(), 0);
        QCOMPARE(window.levelsWindow()->list()->rowCount(), 0);
        QVERIFY(!window.form().state().hasUnsavedChanges());
    }

    void statusLineGridLinesAndTheCheckWindow() {
        MainWindow window;
        std::string error;
        QVERIFY(window.form().formCreate(binFolder(), error));
        window.show();
        newFileThroughTheDialogs(window, "castle", "Ann");
        makeActive(window);
        QCOMPARE(window.canvas()->size(), QSize(784, 480));
        QTest::mouseMove(window.canvas(), QPoint(170, 70));
        // QTRY because the status line is updated from events after the move, not during it.
        QTRY_COMPARE_WITH_TIMEOUT(window.statusPlace()->text(), QString("Column 5, row 3: circuit a (16)"), 30000);
        QCOMPARE(window.statusLevel()->text(), QString("Level 1 of 1 \"Level one\": 40 x 40 cells"));
        QCOMPARE(window.statusTile()->text(), QString("Pencil: infotron (12)"));

        QVERIFY(!window.form().state().gridLines);
        // Ctrl+G toggles grid lines.
        QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(window.form().state().gridLines);

        // The overview, 5 pixels a cell for the 40 x 40 level: a click on cell (21, 21) centres the view there.
        QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
        OverviewWindow* overview = window.overviewWindow();
        QVERIFY(overview->isVisible());
        QCOMPARE(overview->picture()->size(), QSize(200, 200));
        // The same click and results as the form-level overview test. Scroll positions are
        // compared as doubles here.
        QTest::mouseClick(overview->picture(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QCOMPARE(window.form().state().canvas.scrollX, 500.0);
        QCOMPARE(window.form().state().canvas.scrollY, 580.0);
        // Rejecting the overview closes it; the main window is then made active again so the next
        // shortcut reaches it.
        overview->reject();
        makeActive(window);

        // The check of the new level, which has no exit; a click on the warning about its start,
        // walled in first, selects the start cell.
        window.form().state().store.level(1).cell(2, 2).tile = 41;
        QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
        LevelCheckWindow* check = window.levelCheckWindow();
        QVERIFY(check->isVisible());
        // Two warnings for this level; the first one listed is clicked.
        QCOMPARE(check->list()->count(), 2);
        QCOMPARE(check->heading()->text(), QString("Level 1 \"Level one\": 2 warnings. Click one to see its cell."));
        // The item's rectangle is in viewport coordinates, so the click is sent to the viewport at
        // its centre.
        QTest::mouseClick(check->list()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          check->list()->visualItemRect(check->list()->item(0)).center());
        QVERIFY(window.form().state().selection.has_value());
        // The selection is the single start cell.
        QCOMPARE(window.form().state().selection->area, (CellArea{2, 2, 2, 2}));
    }

    void f5PlaysTheLevelInTheGameBesideTheEditor() {
        // A program folder whose "quillmoor" writes down how it was started.
        QTemporaryDir folder;
        for (const char* name : {"editor.dxg", "computer.dxg"})
            QVERIFY(QFile::copy(QString::fromStdString(binFolder() + name), folder.filePath(name)));
        {
            QFile game(folder.filePath("quillmoor"));
            QVERIFY(game.open(QIODevice::WriteOnly));
            // The script writes a temporary file and then renames it, so the test never reads a
            // half-written started.txt.
            game.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/started.tmp\"\n"
                       "mv \"$(dirname \"$0\")/started.tmp\" \"$(dirname \"$0\")/started.txt\"\n");
            game.close();
            // Owner-only read, write and execute, so the editor can run it.
            game.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        MainWindow window;
        std::string error;
        QVERIFY(window.form().formCreate(folder.path().toStdString() + "/", error));
        window.show();
        newFileThroughTheDialogs(window, "castle", "Ann");
        makeActive(window);
        QTest::keyClick(&window, Qt::Key_F5);
        QFile started(folder.filePath("started.txt"));
        // Up to 60 s, since the game starts as a separate process.
        QTRY_VERIFY_WITH_TIMEOUT(started.exists(), 60000);
        QVERIFY(started.open(QIODevice::ReadOnly));
        const QStringList words = QString::fromUtf8(started.readAll()).trimmed().split(' ');
        // Three words: --play, the written levels file, and the level number 1.
        QCOMPARE(words.size(), 3);
        QCOMPARE(words[0], QString("--play"));
        QVERIFY(words[1].endsWith("/level-1.lev"));
        QCOMPARE(words[2], QString("1"));
        // The file handed to the game still exists after the game has started.
        QVERIFY(QFile::exists(words[1]));
        // The editor window stays shown beside the game.
        QVERIFY(window.isVisible());
    }

    void importTakesTheChosenLevel() {
        QTemporaryDir folder;
        const QString path = folder.filePath("LEVELS.DAT");
        {
            // 111 records of 1536 bytes, every byte 6. Each record's 23-byte title sits at offset
            // 1446, padded with spaces.
            std::vector<char> bytes(170496, 6);
            for (int n = 1; n <= 111; ++n) {
                std::string title = "TITLE " + std::to_string(n);
                title.resize(23, ' ');
                std::copy(title.begin(), title.end(), bytes.begin() + (n - 1) * 1536 + 1446);
            }
            bytes[2 * 1536 + 60 + 1] = 7;  // level 3, interior cell (1, 1): the exit
            std::ofstream(path.toStdString(), std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        }
        MainWindow window;
        std::string error;
        QVERIFY(window.form().formCreate(binFolder(), error));
        window.show();
        newFileThroughTheDialogs(window, "castle", "Ann");

        int lines = 0;
        QString firstLine;
        // The file dialog's watcher arms the import window's watcher before accepting the file,
        // because accepting leads to the import dialog and blocks until it closes.
        whenModal<QFileDialog>([&, path](QFileDialog* files) {
            whenModal<ImportWindow>([&](ImportWindow* import) {
                lines = import->list()->count();
                firstLine = import->list()->item(0)->text();
                // The import dialog opens at a fixed position.
                QCOMPARE(import->pos(), QPoint(194, 118));
                import->list()->setCurrentRow(2);
                import->nameField()->setText("From afar");
                import->tileSetField()->setCurrentText("kitchen.dxg");
                click(buttonOf(import, "Import"));
            });
            files->selectFile(path);
            static_cast<QDialog*>(files)->accept();  // QFileDialog::accept checks the file
        });
        QMenu* file = window.menuBar()->findChild<QMenu*>();
        QVERIFY(file);
        // All of the window's actions are searched, so the item is found wherever it sits among
        // the menus.
        for (QAction* action : window.findChildren<QAction*>())
            if (action->text() == "from classic levels file") action->trigger();
        QCOMPARE(lines, 111);
        // Each list line is the level number, a space, then the 23-character title with its
        // padding.
        QCOMPARE(firstLine, QString("1 TITLE 1                "));
        const EditorState& state = window.form().state();
        // The imported level is added after "Level one" and becomes the current level.
        QCOMPARE(state.store.levelCount(), 2);
        QCOMPARE(state.currentLevel, 2);
        QCOMPARE(state.store.level(2).levelName, std::string("From afar"));
        QCOMPARE(state.store.level(2).tileSetFile, std::string("kitchen.dxg"));
        QCOMPARE(state.store.level(2).cell(1, 1).tile, 63);
        QCOMPARE(state.store.level(2).width, 58);
    }
};

}  // namespace qm

// QTEST_MAIN creates the application and runs every private slot. The .moc include supplies the
// meta-object for the Q_OBJECT class declared in this file.
QTEST_MAIN(qm::EditorWindowsTest)
#include "editor_windows_test.moc"
