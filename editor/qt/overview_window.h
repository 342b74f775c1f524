// The overview window: the whole current level scaled down, with the view framed; a click or a drag moves the view there.
#pragma once

#include <QDialog>
#include <QWidget>

#include "platform/surface.h"

namespace qm {

class EditorForm;

class OverviewPicture : public QWidget {
    Q_OBJECT

public:
    OverviewPicture(EditorForm& form, QWidget* parent);
    // Draws the level afresh, resizing to it.
    void refresh();
    const Surface& surface() const { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    EditorForm& form_;
    Surface surface_{1, 1};
};

class OverviewWindow : public QDialog {
    Q_OBJECT

public:
    OverviewWindow(EditorForm& form, QWidget* parent);
    OverviewPicture* picture() const { return picture_; }

private:
    OverviewPicture* picture_ = nullptr;
};

}  // namespace qm
