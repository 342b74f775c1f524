// Placing the editor's windows: in the middle of the screen they are on.
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qm {

inline void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

}  // namespace qm
