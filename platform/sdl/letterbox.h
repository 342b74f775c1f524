// Aspect-keeping fit of a fixed-size picture into a window, and window-to-picture mapping.
#pragma once

namespace qm {

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// A window position mapped into the frame: clamped into the frame, `inside` telling whether it
// lay on the picture at all (false on the black bars around it).
struct FramePoint {
    int x = 0;
    int y = 0;
    bool inside = false;
};

// The canvas is what the window presents (the game's 640 x 487 client area); the frame is the
// picture drawn into its top-left part (640 x 480), the rest of the canvas staying black.
class Letterbox {
public:
    Letterbox(int canvasWidth, int canvasHeight, int frameWidth, int frameHeight);

    // Recomputes the view for an output of this size: the largest rectangle with the canvas's
    // aspect ratio that fits, centred. An output of exactly k times the frame's size (k whole)
    // shows the frame k times enlarged over the whole output instead, the canvas's spare rows
    // (black) falling below it. An empty output gives an empty view.
    void fit(int outputWidth, int outputHeight);

    const Rect& view() const { return view_; }
    // Where the frame lands inside the view.
    Rect frameRect() const;
    // True when the frame lands at a whole multiple of its size: every frame pixel then covers a
    // square of whole output pixels and nearest-neighbour sampling keeps it sharp. Otherwise
    // smooth (linear) sampling spreads the uneven scale.
    bool wholeScale() const;
    // Output position to frame coordinates.
    FramePoint toFrame(int x, int y) const;

private:
    int canvasWidth_;
    int canvasHeight_;
    int frameWidth_;
    int frameHeight_;
    Rect view_;
};

}  // namespace qm
