// The level editor program: --help and --version, the application, its main window, a levels file
// named on the command line, and the message loop.
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/program_folders.h"
#include "common/program_info.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_text.h"

namespace {

// The name of the editor's desktop entry and of its icon.
constexpr const char* kDesktopId = "org.quillmoor.QuillmoorEditor";

std::string editorHelp(const std::string& dataDir) {
    return "usage: quillmooreditor [LEVELS_FILE]\n"
           "       quillmooreditor --help | --version\n"
           "\n"
           "The Quillmoor level editor: makes and changes levels files (.lev, .qol) and imports levels\n"
           "from a classic levels file. LEVELS_FILE is opened at start.\n"
           "\n"
           "  -h, --help  show this help and the data folder, then exit\n"
           "  --version   show the version, then exit\n"
           "\n"
           "Its pictures (editor.dxg) and the tile sets are read from:\n"
           "  " + dataDir + "\n"
           "Levels files are saved where you choose; the list of files opened last is kept in\n"
           "  ~/.config/Quillmoor/quillmooreditor.conf ($XDG_CONFIG_HOME when set).\n";
}

}  // namespace

int main(int argc, char** argv) {
    // The data of a copy run from its build folder, or of an installed one.
    const std::string dataDir = qm::findDataFolder(qm::programFolder(), "editor.dxg");
    // Answered before Qt starts, so that they need no display.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (qm::answerInfoRequest(args, "quillmooreditor", editorHelp(dataDir))) return 0;
    QApplication app(argc, argv);
    // Ties the windows to the menu entry, for the desktop's task list and start-up feedback: the
    // application's name is the class of its windows (X11), the desktop file name their
    // application id (Wayland), and the icon is the entry's own, from the data folder.
    QApplication::setApplicationName(kDesktopId);
    QGuiApplication::setDesktopFileName(kDesktopId);
    QApplication::setWindowIcon(QIcon(QFile::decodeName(QByteArray::fromStdString(dataDir + kDesktopId + ".png"))));
    qm::MainWindow window;
    std::string error;
    if (!window.form().formCreate(dataDir, error)) {
        QMessageBox::critical(nullptr, qm::EditorForm::kAppTitle,
                              "The editor cannot start: " + qm::fromMessage(error));
        return 1;
    }
    window.show();
    window.centreOnScreen();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) {
        const std::string path = qm::toPath(arguments[1]);
        QTimer::singleShot(0, &window, [&window, path] { window.form().openFile(path); });
    }
    return app.exec();
}
