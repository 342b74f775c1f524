// Placing the editor's windows: in the middle of the screen they are on, or beside the main window.
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <limits>

namespace qm {

inline void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

// Where a window whose frame is `size` goes beside the main window's frame `main` on `screen`:
// right of it, else left, else below, else above, whichever the screen has room for first. When
// no side has room, the place (each kept on the screen) that covers the least of `keepClear`, the
// part of the main window that must stay in sight. Returns the frame's top left.
inline QPoint besideMainWindow(QSize size, const QRect& main, const QRect& screen, const QRect& keepClear) {
    constexpr int kGap = 8;
    const QPoint candidates[] = {{main.right() + 1 + kGap, main.top()},
                                 {main.left() - kGap - size.width(), main.top()},
                                 {main.left(), main.bottom() + 1 + kGap},
                                 {main.left(), main.top() - kGap - size.height()}};
    QPoint best = candidates[0];
    long long leastCovered = std::numeric_limits<long long>::max();
    for (QPoint p : candidates) {
        const QRect placed(p, size);
        if (screen.contains(placed) && !placed.intersects(main)) return p;
        // Kept on the screen, as far as it fits there.
        p.setX(std::max(screen.left(), std::min(p.x(), screen.right() + 1 - size.width())));
        p.setY(std::max(screen.top(), std::min(p.y(), screen.bottom() + 1 - size.height())));
        const QRect covered = QRect(p, size).intersected(keepClear);
        const long long area = covered.isEmpty() ? 0 : 1LL * covered.width() * covered.height();
        if (area < leastCovered) {
            leastCovered = area;
            best = p;
        }
    }
    return best;
}

// Moves `window` beside `mainWindow`, keeping `keepClear` (global coordinates) in sight.
inline void placeBeside(QWidget& window, const QWidget& mainWindow, const QRect& keepClear) {
    const QScreen* screen = mainWindow.screen() ? mainWindow.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame is as large as the window and its decorations, once shown.
    const QSize decorations = window.frameGeometry().size() - window.geometry().size();
    const QSize size = window.size().expandedTo(window.sizeHint()) + decorations;
    const QPoint frame = besideMainWindow(size, mainWindow.frameGeometry(), screen->availableGeometry(), keepClear);
    window.move(frame);
}

}  // namespace qm
