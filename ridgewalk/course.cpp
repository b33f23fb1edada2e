#include "course.h"

#include <cstring>

namespace ridgewalk {

const char* const courseLayout = "9222222222222222222223456722222233333311222211222023456789";

namespace {

constexpr int kJumpSpeedPxPerStep = 30;
constexpr int kWalkAccelerationPxPerStep = 1;
constexpr int kMaxWalkSpeedPxPerStep = 3;
constexpr double kDampingFactor = 0.8;
constexpr int kBlockingRisePx = 32;    // a column top this far above the feet cannot be entered
constexpr int kShoutAboveFeetPx = 32;  // top of the shout text at take-off

constexpr const char* kLoseText = "Lose!";
constexpr const char* kWinText = "Win!";

}  // namespace

Course::Course() : columnCount(static_cast<int>(std::strlen(courseLayout))) {
    columnHeights = new int[columnCount];
    for (int i = 0; i < columnCount; ++i) columnHeights[i] = courseLayout[i] - '0';
}

Course::~Course() { delete[] columnHeights; }

// Division truncates toward zero, so a centre line from -31 to -1 is still on
// column 0; further out on either side there is no column.
int Course::columnAt(int centreX) const {
    if (centreX <= -kColumnWidthPx) return -1;
    int column = centreX / kColumnWidthPx;
    return column < columnCount ? column : -1;
}

int Course::groundHeight() const { return columnTopPx(columnAt(walkerX + kWalkerHalfWidthPx)); }

bool Course::update() {
    if (!standing()) speedY -= kGravityPxPerStep;
    walkerY += speedY;
    if (walkerY < groundHeight()) {
        speedY = 0;
        walkerY = groundHeight();
    }

    if (walkerY < kLoseHeightPx) {
        showMessage(kLoseText);
        return false;
    }
    // The left edge decides here, not the centre line: the whole box must be
    // on the last column.
    if (walkerX / kColumnWidthPx >= columnCount - 1 && standing()) {
        showMessage(kWinText);
        return false;
    }

    if (key[KEY_SPACE] && standing()) {
        speedY = kJumpSpeedPxPerStep;
        shoutX = walkerX + kWalkerHalfWidthPx;
        shoutY = walkerY + kShoutAboveFeetPx;
    }
    if (key[KEY_LEFT]) {
        speedX -= kWalkAccelerationPxPerStep;
        if (speedX < -kMaxWalkSpeedPxPerStep) speedX = -kMaxWalkSpeedPxPerStep;
    }
    if (key[KEY_RIGHT]) {
        speedX += kWalkAccelerationPxPerStep;
        if (speedX > kMaxWalkSpeedPxPerStep) speedX = kMaxWalkSpeedPxPerStep;
    }
    // Double precision, truncated toward zero: 3, 2, 1, 0 after release.
    if (!key[KEY_LEFT] && !key[KEY_RIGHT]) speedX = static_cast<int>(speedX * kDampingFactor);

    // Beyond either end of the course stands a wall too high to enter, so the
    // column table is never read outside its bounds.
    int feetBeforeMove = walkerY;
    walkerX += speedX;
    int column = columnAt(walkerX + kWalkerHalfWidthPx);
    if (column < 0 || columnTopPx(column) - feetBeforeMove >= kBlockingRisePx) {
        walkerX -= speedX;
        speedX = 0;
    }

    scrollX = walkerX - kFrameWidthPx / 2;
    if (scrollX < 0) scrollX = 0;
    return true;
}

}  // namespace ridgewalk
