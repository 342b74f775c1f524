// The level editor program: the application, its main window, a levels file named on the command line, and the message loop.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "editor/qt/main_window.h"
#include "editor/qt/qt_text.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(qm::EditorForm::kAppTitle);
    qm::MainWindow window;
    std::string error;
    if (!window.form().formCreate(qm::toPath(QCoreApplication::applicationDirPath()) + "/", error)) {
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
