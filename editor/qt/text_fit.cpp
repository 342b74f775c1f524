// Fitting fixed layouts to their texts: button captions, labels before fields, windows around their contents.
#include "editor/qt/text_fit.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

namespace qm {

int captionWidth(const QPushButton& button) {
    const QStyle* style = button.style();
    // The caption is drawn inside the frame and the button's margins on either side.
    const int sides = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                           style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button));
    return button.fontMetrics().horizontalAdvance(button.text()) + sides;
}

namespace {

void fitCaption(QPushButton& button) {
    // The button only ever widens; a width already larger than the caption's is kept.
    button.resize(std::max(button.width(), captionWidth(button)), button.height());
}

}  // namespace

int layRowFromLeft(std::initializer_list<QPushButton*> buttons, int left, int gap) {
    // Each button keeps its y. Example: with left 10, widths 80 and 60 and gap 6, the buttons go
    // to x 10 and 96, and the call returns 156.
    int x = left;
    for (QPushButton* b : buttons) {
        fitCaption(*b);
        b->move(x, b->y());
        x += b->width() + gap;
    }
    return x - gap;
}

int layRowFromRight(std::initializer_list<QPushButton*> buttons, int right, int gap) {
    int x = right;
    // The list is walked from its last button, so the last button ends at right; the value
    // returned is the first button's left edge.
    for (auto it = std::rbegin(buttons); it != std::rend(buttons); ++it) {
        QPushButton* b = *it;
        fitCaption(*b);
        b->move(x - b->width(), b->y());
        x -= b->width() + gap;
    }
    return x + gap;
}

void keepClearOf(QLabel& label, QWidget& field, int gap) {
    label.adjustSize();
    const int clear = label.x() + label.width() + gap;
    // The field is left alone when it is already clear of the label. Otherwise its left edge moves
    // to clear while its right edge stays put, keeping at least 1 pixel of width.
    if (clear <= field.x()) return;
    const int right = field.x() + field.width();
    field.setGeometry(clear, field.y(), std::max(right - clear, 1), field.height());
}

void growToHold(QWidget& window, int margin) {
    int right = 0, bottom = 0;
    // Only direct children count, and any child that is its own window is skipped. The window
    // grows but never shrinks, and its size is fixed again only when it changes.
    for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        right = std::max(right, child->x() + child->width());
        bottom = std::max(bottom, child->y() + child->height());
    }
    const int width = std::max(window.width(), right + margin);
    const int height = std::max(window.height(), bottom + margin);
    if (width != window.width() || height != window.height()) window.setFixedSize(width, height);
}

}  // namespace qm
