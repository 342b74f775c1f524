// The editor's Qt windows driven as a user would, offscreen: New through both dialogs, the levels dialog's buttons, the import.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "editor/qt/canvas_widget.h"
#include "editor/qt/create_new_window.h"
#include "editor/qt/import_window.h"
#include "editor/qt/levels_window.h"
#include "editor/qt/main_window.h"

namespace qm {

namespace {

// Runs `action` on the modal window of type T as soon as it is shown.
template <typename T>
void whenModal(std::function<void(T*)> action) {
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

QAction* menuAction(QMainWindow& window, const QString& text) {
    for (QAction* action : window.menuBar()->findChildren<QAction*>())
        if (action->text() == text) return action;
    return nullptr;
}

void click(QPushButton* button) {
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

QPushButton* buttonOf(QWidget* window, const QString& text) {
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

// Types into the Create-new dialog and presses Ok, then presses Edit in the levels dialog.
void newFileThroughTheDialogs(MainWindow& window, const QString& name, const QString& author) {
    whenModal<CreateNewWindow>([name, author](CreateNewWindow* dialog) {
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
    menuAction(window, "&New levels file")->trigger();
}

std::string binFolder() {
    const char* dir = std::getenv("QM_BIN_DIR");
    return dir ? std::string(dir) + "/" : std::string("./");
}

}  // namespace

class EditorWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void newGoesThroughCreateNewAndTheLevelsDialog() {
        MainWindow window;
        std::string error;
        QVERIFY(window.form().formCreate(binFolder(), error));
        window.show();
        QCOMPARE(window.canvas()->size(), QSize(784, 480));

        newFileThroughTheDialogs(window, "castle", "Ann");
        const EditorState& state = window.form().state();
        QVERIFY(state.fileOpen);
        QCOMPARE(state.fileTitle, std::string("castle"));
        QCOMPARE(state.store.header.levelsAuthor, std::string("Ann"));
        QCOMPARE(state.store.levelCount(), 1);
        QCOMPARE(state.store.level(1).levelName, std::string("Level one"));
        QCOMPARE(window.canvas()->cursor().shape(), Qt::BlankCursor);
        QVERIFY(window.form().timerEnabled());

        // New again: the changes are asked about, and the dialog shows the texts typed before.
        QString shownName;
        whenModal<QMessageBox>([&shownName](QMessageBox* box) {
            whenModal<CreateNewWindow>([&shownName](CreateNewWindow* dialog) {
                shownName = dialog->nameField()->text();
                click(buttonOf(dialog, "Cancel"));
            });
            box->button(QMessageBox::Discard)->click();
        });
        menuAction(window, "&New levels file")->trigger();
        QCOMPARE(shownName, QString("castle"));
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
        QVERIFY(!levels->isModal());
        QCOMPARE(levels->list()->rowCount(), 2);
        QCOMPARE(levels->list()->item(1, 1)->text(), QString("Level two"));
        QCOMPARE(levels->list()->selectedRanges().first().topRow(), 1);

        // A width that is no number: a box names it and nothing is stored.
        levels->nameField()->setText("Renamed");
        levels->widthField()->setText("wide");
        QString boxText;
        whenModal<QMessageBox>([&boxText](QMessageBox* box) {
            boxText = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        click(levels->button("Save it"));
        QCOMPARE(boxText, QString("Width: \"wide\" is not a whole number from 1 to 100."));
        QCOMPARE(window.form().state().store.level(2).levelName, std::string("Level two"));
        QCOMPARE(levels->nameField()->text(), QString("Renamed"));  // what was typed stays

        levels->widthField()->setText("20");
        click(levels->button("Save it"));
        QCOMPARE(window.form().state().store.level(2).width, 20);
        click(levels->button("Move Up"));
        QCOMPARE(levels->list()->item(0, 1)->text(), QString("Renamed"));
        QCOMPARE(levels->list()->item(1, 1)->text(), QString("Level one"));
        QCOMPARE(levels->list()->selectedRanges().first().topRow(), 0);
        QCOMPARE(window.form().state().currentLevel, 1);
        click(levels->button("Cancel"));
        QVERIFY(!levels->isVisible());
    }

    void importTakesTheChosenLevel() {
        QTemporaryDir folder;
        const QString path = folder.filePath("LEVELS.DAT");
        {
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
        whenModal<QFileDialog>([&, path](QFileDialog* files) {
            whenModal<ImportWindow>([&](ImportWindow* import) {
                lines = import->list()->count();
                firstLine = import->list()->item(0)->text();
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
        for (QAction* action : window.findChildren<QAction*>())
            if (action->text() == "from classic levels file") action->trigger();
        QCOMPARE(lines, 111);
        QCOMPARE(firstLine, QString("1 TITLE 1                "));
        const EditorState& state = window.form().state();
        QCOMPARE(state.store.levelCount(), 2);
        QCOMPARE(state.currentLevel, 2);
        QCOMPARE(state.store.level(2).levelName, std::string("From afar"));
        QCOMPARE(state.store.level(2).tileSetFile, std::string("kitchen.dxg"));
        QCOMPARE(state.store.level(2).cell(1, 1).tile, 63);
        QCOMPARE(state.store.level(2).width, 58);
    }
};

}  // namespace qm

QTEST_MAIN(qm::EditorWindowsTest)
#include "editor_windows_test.moc"
