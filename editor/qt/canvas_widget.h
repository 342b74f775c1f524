// The editor's canvas control: shows the 784 x 480 surface the editor draws every frame and hands it the mouse.
#pragma once

#include <QWidget>

namespace qm {

class EditorForm;

class CanvasWidget : public QWidget {
    Q_OBJECT

public:
    CanvasWidget(EditorForm& form, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    EditorForm& form_;
};

}  // namespace qm
