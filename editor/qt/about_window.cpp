// The About box: a fixed layout of the product picture, five lines of text and an "Ok" button.
#include "editor/qt/about_window.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <string>

#include "common/program_info.h"
#include "editor/qt/text_fit.h"

namespace qm {

AboutWindow::AboutWindow(const Surface& picture, QWidget* parent) : QDialog(parent) {
    setWindowTitle("About Quillmoor Levels editor");
    setFixedSize(388, 167);
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels()), picture.width(), picture.height(),
                       picture.width() * 4, QImage::Format_RGB32);
    auto* pictureLabel = new QLabel(this);
    pictureLabel->setGeometry(16, 16, 137, 97);
    pictureLabel->setPixmap(QPixmap::fromImage(image.copy()));
    // Under the title and its version: the build (version, commit, day), the makers and the
    // licence, and where to find them.
    const std::string lines[] = {
        "Quillmoor levels editor",
        "Version 1.1",
        buildLine(),
        std::string("Free software (") + licenceName() + ") by " + developersName(),
        std::string(websiteAddress()) + "   " + contactAddress(),
    };
    for (int i = 0; i < 5; ++i) {
        auto* line = new QLabel(QString::fromStdString(lines[i]), this);
        line->move(184, 24 + 16 * i);
        line->adjustSize();
    }
    auto* ok = new QPushButton("Ok", this);
    ok->setGeometry(224, 128, 89, 25);
    // The box widens to show its longest line whole, with the margin its picture has on the left.
    growToHold(*this, 16);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace qm
