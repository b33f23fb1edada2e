#pragma once
// How many screen pixels a side each frame pixel takes: the player's choice,
// else the desktop's own scale, lowered until the window fits the desktop.
// Pure, so that every source of the choice can be tested without a display.

#include <optional>
#include <string>

constexpr int kMinScale = 1;
constexpr int kMaxScale = 8;
// The desktop height a window leaves free for its title bar and a panel.
constexpr int kTitleBarRoomPx = 64;
// The resolution at which desktops draw at their 1:1 scale.
constexpr double kUnscaledDotsPerInch = 96.0;

struct ScaleSources {
    std::optional<int> requested;         // --scale, already checked to lie in 1..8
    std::optional<std::string> gdkScale;  // the GDK_SCALE variable, when set
    std::optional<std::string> xftDpi;    // Xft.dpi from the display's resources, when set
    std::optional<int> desktopWidthPx;    // unknown when the system cannot tell
    std::optional<int> desktopHeightPx;
};

struct ScaleChoice {
    int scale = kMinScale;
    int wantedScale = kMinScale;  // before it was lowered to fit
    bool frameFits = true;        // false on a desktop smaller than the frame itself
    bool lowered() const { return scale < wantedScale; }
};

// The scale of a window: --scale, else GDK_SCALE when a whole number of at
// least 1, else Xft.dpi / 96 rounded (at least 1), else 1; then lowered until
// the window and its title bar fit the desktop, or to 1 on a desktop smaller
// than the frame.
ScaleChoice chooseWindowScale(const ScaleSources& sources);

// The largest whole scale at which the frame fits a screen of this size; at
// least 1.
int largestScaleFitting(int screenWidthPx, int screenHeightPx);
