// Fitting the dialogs' fixed layouts to their texts in the style and font they are drawn with.
#pragma once

#include <initializer_list>

class QLabel;
class QPushButton;
class QWidget;

namespace qm {

// The least width that shows a button's whole caption inside its frame.
int captionWidth(const QPushButton& button);

// Gives each button at least its caption's width (never less than it has) and lays the buttons
// out in a row, `gap` pixels apart: from `left` rightwards, or ending at `right`. Returns the
// row's other end (its right edge, or its left edge).
int layRowFromLeft(std::initializer_list<QPushButton*> buttons, int left, int gap);
int layRowFromRight(std::initializer_list<QPushButton*> buttons, int right, int gap);

// Sizes a label to its text and, when the text runs into the field beside it, moves the field's
// left edge clear of it by `gap`, keeping the field's right edge.
void keepClearOf(QLabel& label, QWidget& field, int gap = 4);

// Widens a window of fixed size, when needed, to hold every child with `margin` to spare.
void growToHold(QWidget& window, int margin);

}  // namespace qm
