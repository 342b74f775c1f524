// The About box: the product picture, the editor's name and version, the build, the licence and the makers.
#pragma once

#include <QDialog>

#include "platform/surface.h"

namespace qm {

class AboutWindow : public QDialog {
    Q_OBJECT

public:
    // `picture` is the product picture (137 x 97).
    AboutWindow(const Surface& picture, QWidget* parent);
};

}  // namespace qm
