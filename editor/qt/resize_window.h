// Tools, Resize level: the new width and height and which of nine places the cells stay at.
#pragma once

#include <QDialog>

class QButtonGroup;
class QSpinBox;

namespace qm {

class EditorForm;

class ResizeWindow : public QDialog {
    Q_OBJECT

public:
    ResizeWindow(EditorForm& form, QWidget* parent);
    // Shows the current level's size, anchored at the top left, and resizes it on OK.
    void run();
    QSpinBox* widthField() const { return width_; }
    QSpinBox* heightField() const { return height_; }
    // The anchor buttons, row by row from the top left.
    QButtonGroup* anchors() const { return anchors_; }

private:
    EditorForm& form_;
    QSpinBox* width_ = nullptr;
    QSpinBox* height_ = nullptr;
    QButtonGroup* anchors_ = nullptr;
};

}  // namespace qm
