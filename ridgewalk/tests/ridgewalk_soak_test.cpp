// The real ridgewalk program under long random play and under memcheck.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include "game_descriptor.h"
#include "memcheck_session.h"
#include "soak_session.h"
#include "x_session.h"

namespace ridgewalk {
namespace {

constexpr double kStartSeconds = 30.0;  // memcheck starts slowly
constexpr double kExitSeconds = 30.0;
constexpr double kSoakFallbackSeconds = 150.0;

const std::vector<unsigned long> kPlayKeys = {XK_Left, XK_Right, XK_space};
constexpr double kLongestHoldSeconds = 1.0;
constexpr double kLateBoxSeconds = 0.5;

// Allegro ends every message it hands to xmessage with a newline.
constexpr const char* kWinText = "Win!\n";
constexpr const char* kLoseText = "Lose!\n";

// A walk ends in its "Win!" or "Lose!" box; the next walk is a new game.
TEST(RidgewalkSoak, RandomPlayForMinutesKeepsMemoryFlat) {
    std::optional<e2e::MessageBox> box;
    e2e::SoakPlay play;
    play.start = [](e2e::GameProcess& game, Display*) { return game.waitUntilReady(kGameTitle, kStartSeconds); };
    play.ended = [&](e2e::GameProcess& game, Display*, Window) {
        return (box = game.waitForMessageBox(0)).has_value();
    };
    play.move = [](Display* display, Window, std::mt19937& player) {
        e2e::holdRandomKeys(display, player, kPlayKeys, kLongestHoldSeconds);
    };
    play.finish = [&](e2e::GameProcess& game, Display* display, Window) {
        if (box) {
            EXPECT_TRUE(box->text == kWinText || box->text == kLoseText) << box->text;
            game.dismiss(*box);
            return;
        }
        e2e::holdKey(display, XK_Escape);
        // A fall already under way may still end in a box before Escape is read.
        if (std::optional<e2e::MessageBox> lateBox = game.waitForMessageBox(kLateBoxSeconds)) game.dismiss(*lateBox);
    };
    play.exitSeconds = kExitSeconds;
    e2e::expectRandomPlayKeepsMemoryFlat(GAME_PROGRAM, play, kSoakFallbackSeconds);
}

// Right and Space from the start: over the wall, up the stairs, then Escape.
TEST(RidgewalkSoak, ScriptedSessionUnderMemcheckIsClean) {
    e2e::expectCleanMemcheckSession(
        GAME_PROGRAM, [](e2e::GameProcess& game) { return game.waitUntilReady(kGameTitle, kStartSeconds); },
        [](Display* display, Window) {
            e2e::holdKey(display, XK_Right, 2.0);
            e2e::keyDown(display, XK_Right);
            e2e::holdKey(display, XK_space, 2.0);
            e2e::keyUp(display, XK_Right);
        });
}

}  // namespace
}  // namespace ridgewalk
