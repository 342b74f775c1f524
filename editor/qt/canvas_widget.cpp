// Presents the editor's surface one to one: surface pixels are widget pixels.
#include "editor/qt/canvas_widget.h"

#include <QImage>
#include <QPainter>

namespace qm {

CanvasWidget::CanvasWidget(const Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setFixedSize(surface.width(), surface.height());
    // The surface covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    // 0x00RRGGBB pixels are what QImage's RGB32 format holds (its top byte is ignored); the
    // image only wraps the surface's memory for the duration of the paint.
    const QImage image(reinterpret_cast<const uchar*>(surface_.pixels()), surface_.width(), surface_.height(),
                       surface_.width() * 4, QImage::Format_RGB32);
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

}  // namespace qm
