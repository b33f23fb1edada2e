// The real hopscorch program in its own X server.

#include <X11/keysym.h>
#include <allegro.h>
#include <gtest/gtest.h>

#include "bitmap_image.h"
#include "game_descriptor.h"
#include "hopscorch_screen.h"
#include "jumper.h"
#include "jumper_drawing.h"
#include "jumper_frames.h"
#include "program_window_test.h"

namespace hopscorch {
namespace {

constexpr double kStartSeconds = 10.0;
constexpr double kExitSeconds = 5.0;

class HopscorchProgram : public e2e::ProgramWindowTest {
protected:
    HopscorchProgram() : ProgramWindowTest(GAME_PROGRAM, kGameTitle, kStartSeconds) {}

    void SetUp() override {
        ProgramWindowTest::SetUp();
        text_mode(-1);
    }
};

TEST_F(HopscorchProgram, TitleScreenThenEscapeEndsAtOnce) {
    e2e::Image title = titleFrame();
    EXPECT_TRUE(e2e::screenBecomes(display, window, title, kStartSeconds));
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

TEST_F(HopscorchProgram, WithNoKeyTheFirstBlockEndsTheGameOverTheLastFrame) {
    hopscorch_screen::startFromTitle(display, window);

    EXPECT_TRUE(e2e::screenBecomes(display, window, gameOverWithNoKey(), kStartSeconds));
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

TEST_F(HopscorchProgram, SpaceLiftsTheBallAboveRest) {
    hopscorch_screen::startFromTitle(display, window);
    e2e::sleepSeconds(0.1);
    e2e::keyDown(display, XK_space);
    const std::uint32_t green = 0x00ff00;
    e2e::Image shot = e2e::waitForScreen(
        display, window, [&](const e2e::Image& image) { return image.at(kBallCentreXPx, 380) == green; },
        kStartSeconds);
    e2e::keyUp(display, XK_space);
    EXPECT_EQ(shot.at(kBallCentreXPx, 380), green);
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

// The close button quits wherever the game waits: title, play, game over.
enum class Stage { Title, Play, GameOver };

struct CloseCase {
    const char* where;
    Stage stage;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.where; }

class CloseButton : public HopscorchProgram, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseButton, EndsTheProgramLikeEscape) {
    if (GetParam().stage != Stage::Title) hopscorch_screen::startFromTitle(display, window);
    if (GetParam().stage == Stage::GameOver) {
        ASSERT_TRUE(hopscorch_screen::showsGameOver(
            e2e::waitForScreen(display, window, hopscorch_screen::showsGameOver, kStartSeconds)));
    }
    e2e::pressCloseButton(display, window);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

INSTANTIATE_TEST_SUITE_P(Places, CloseButton,
                         ::testing::Values(CloseCase{"title", Stage::Title}, CloseCase{"play", Stage::Play},
                                           CloseCase{"gameOver", Stage::GameOver}),
                         [](const auto& info) { return std::string(info.param.where); });

// Escape ends the game at Game Over however short the press: held as a
// player holds it, or tapped with its release right after its press.
struct EscapeCase {
    const char* press;
    double holdSeconds;
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.press; }

class EscapeAtGameOver : public HopscorchProgram, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeAtGameOver, EndsTheProgram) {
    hopscorch_screen::startFromTitle(display, window);
    ASSERT_TRUE(hopscorch_screen::showsGameOver(
        e2e::waitForScreen(display, window, hopscorch_screen::showsGameOver, kStartSeconds)));
    e2e::holdKey(display, XK_Escape, GetParam().holdSeconds);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

INSTANTIATE_TEST_SUITE_P(Presses, EscapeAtGameOver,
                         ::testing::Values(EscapeCase{"held", 0.2}, EscapeCase{"tappedWithNoPause", 0.0}),
                         [](const auto& info) { return std::string(info.param.press); });

}  // namespace
}  // namespace hopscorch
