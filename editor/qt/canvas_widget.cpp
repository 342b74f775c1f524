// Presents the editor's surface one to one (surface pixels are widget pixels) and passes the mouse on in those pixels.
#include "editor/qt/canvas_widget.h"

#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include "editor/main/editor_form.h"
#include "editor/qt/qt_text.h"

namespace qm {

namespace {

MouseButton buttonOf(const QMouseEvent* event) {
    switch (event->button()) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::Other;
    }
}

}  // namespace

CanvasWidget::CanvasWidget(EditorForm& form, QWidget* parent) : QWidget(parent), form_(form) {
    setFixedSize(form.surface().width(), form.surface().height());
    // The surface covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Moves arrive with no button held too: the pointer picture follows the mouse.
    setMouseTracking(true);
}

// Over the palette, the name of the tile under the pointer.
bool CanvasWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::string tip = form_.toolTipAt(help->pos().x(), help->pos().y());
    if (tip.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), fromMessage(tip), this);
    return true;
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    // 0x00RRGGBB pixels are what QImage's RGB32 format holds (its top byte is ignored); the
    // image only wraps the surface's memory for the duration of the paint.
    const Surface& surface = form_.surface();
    const QImage image(reinterpret_cast<const uchar*>(surface.pixels()), surface.width(), surface.height(),
                       surface.width() * 4, QImage::Format_RGB32);
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    form_.mouseDown(buttonOf(event), p.x(), p.y());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    form_.mouseMove(p.x(), p.y());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    form_.mouseUp(buttonOf(event));
}

// Notches of 120 eighths of a degree; a sideways wheel (or Shift, which some systems turn into
// one) scrolls sideways.
void CanvasWidget::wheelEvent(QWheelEvent* event) {
    const QPoint p = event->position().toPoint();
    const QPoint delta = event->angleDelta();
    Modifiers mods;
    mods.ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    mods.shift = event->modifiers().testFlag(Qt::ShiftModifier) || (delta.y() == 0 && delta.x() != 0);
    const int eighths = delta.y() != 0 ? delta.y() : delta.x();
    form_.mouseWheel(p.x(), p.y(), eighths / 120.0, mods);
    event->accept();
}

// The pointer comes over the canvas: its position counts as a move, so the editor's pointer is
// drawn there at once.
void CanvasWidget::enterEvent(QEnterEvent* event) {
    const QPoint p = event->position().toPoint();
    form_.mouseMove(p.x(), p.y());
}

// The pointer has gone (to the menu bar, a dialog, another window): the view stops scrolling.
void CanvasWidget::leaveEvent(QEvent*) {
    form_.mouseLeave();
}

}  // namespace qm
