// The overview window: a picture the editor's core draws, refreshed with the canvas, and the mouse on it turned into view positions.
#include "editor/qt/overview_window.h"

#include <QImage>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "editor/main/editor_form.h"

namespace qm {

// The widget paints every pixel itself, so Qt need not clear its background first; it stays 1 x 1
// until refresh sizes it to the overview.
OverviewPicture::OverviewPicture(EditorForm& form, QWidget* parent) : QWidget(parent), form_(form) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(1, 1);
}

void OverviewPicture::refresh() {
    const PixelRect size = form_.overviewSize();
    // A zero-sized overview still gets a 1 x 1 surface. The surface is remade, and the widget
    // resized, only when the size changes.
    const int w = std::max(size.w, 1), h = std::max(size.h, 1);
    if (surface_.width() != w || surface_.height() != h) {
        surface_ = Surface(w, h);
        setFixedSize(w, h);
    }
    form_.drawOverview(surface_);
    update();
}

void OverviewPicture::paintEvent(QPaintEvent*) {
    // The image wraps the surface's pixels without copying them, four bytes per pixel, so it is
    // only valid during this paint.
    const QImage image(reinterpret_cast<const uchar*>(surface_.pixels()), surface_.width(), surface_.height(),
                       surface_.width() * 4, QImage::Format_RGB32);
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

void OverviewPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    // The click goes to the form in widget pixels; the refresh then draws the view's frame at its
    // new place.
    form_.overviewClick(p.x(), p.y());
    refresh();
}

void OverviewPicture::mouseMoveEvent(QMouseEvent* event) {
    // A drag uses buttons(), which holds every pressed button, so the view follows the pointer
    // only while the left button is held.
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint p = event->position().toPoint();
    form_.overviewClick(p.x(), p.y());
    refresh();
}

OverviewWindow::OverviewWindow(EditorForm& form, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Overview");
    setModal(false);
    picture_ = new OverviewPicture(form, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture_, 0, Qt::AlignCenter);
    // The dialog takes the picture's fixed size, so it grows or shrinks whenever refresh resizes
    // the picture.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace qm
