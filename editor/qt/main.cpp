// The level editor program: the application, its main window, and the message loop.
#include <QApplication>

#include "editor/qt/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(qm::EditorForm::kAppTitle);
    qm::MainWindow window;
    window.form().formCreate(QCoreApplication::applicationDirPath().toStdString() + "/");
    window.show();
    window.centreOnScreen();
    return app.exec();
}
