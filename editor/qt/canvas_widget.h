// The editor's canvas control: shows the 784 x 480 surface the editor draws every frame.
#pragma once

#include <QWidget>

#include "platform/surface.h"

namespace qm {

class CanvasWidget : public QWidget {
    Q_OBJECT

public:
    CanvasWidget(const Surface& surface, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Surface& surface_;
};

}  // namespace qm
