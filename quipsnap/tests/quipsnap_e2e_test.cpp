// The real quipsnap program in its own X server, its calendar clock started
// at a fixed time so that the test can deal the same cards itself and draw
// the frames it expects with the game's own drawing code. Each windowed case
// runs twice: with no sound device, where the game first says so in two
// boxes, and with a working (silent) one, where it starts straight away.

#include <X11/keysym.h>
#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "background_pulse.h"
#include "bitmap_image.h"
#include "card_board.h"
#include "card_board_drawing.h"
#include "card_game.h"
#include "game_descriptor.h"
#include "lcg_random.h"
#include "slogan_deck.h"
#include "windows_programs.h"
#include "x_session.h"

namespace quipsnap {
namespace {

constexpr double kStartSeconds = 10.0;
constexpr double kExitSeconds = 5.0;
constexpr double kTurnSeconds = 5.0;          // a pair shows for 1.7 s before it resolves
constexpr unsigned kClockStart = 1767225600;  // 2026-01-01 00:00:00 UTC
// The game seeds its generator once sound is settled (after the two boxes
// where there is no device), so the seed is the clock's start plus the
// seconds that took.
constexpr int kSeedCandidates = 10;
constexpr int kEarlyPulseLevel = 12;  // reached 1.2 s into the game
constexpr double kClickHoldSeconds = 0.3;

// The calendar cannot stand still: Allegro's X input then stops reading the
// mouse. Monotonic time stays real; "-m" because Allegro runs threads.
e2e::GameProcess::Options fixedCalendarWith(e2e::Sound sound) {
    return {
        .extraEnvironment = {"TZ=UTC", "FAKETIME_DONT_FAKE_MONOTONIC=1"},
        .commandPrefix = {"faketime", "-m", "2026-01-01 00:00:00"},
        .sound = sound,
    };
}

int greenOf(std::uint32_t pixel) { return static_cast<int>(pixel >> 8 & 0xff); }

class QuipsnapProgram : public ::testing::TestWithParam<e2e::Sound> {
protected:
    void SetUp() override {
        const e2e::ProgramStart start = e2e::programUnderTest(GAME_PROGRAM, &server, fixedCalendarWith(GetParam()));
        game = std::make_unique<e2e::GameProcess>(start.program, &server, start.options);
        if (GetParam() == e2e::Sound::NoDevice) dismissTheSoundReports();
        window = game->waitUntilReady(kGameTitle, kStartSeconds);
        display = server.connection();
        startTheModel();
    }
    void TearDown() override {
        delete board;
        board = nullptr;
        destroy_bitmap(picture);
        destroy_bitmap(textLayer);
        textLayer = nullptr;
        destroy_bitmap(backBuffer);
        backBuffer = nullptr;
    }

    // Without a sound device every start says so in two boxes and goes on
    // without sound.
    void dismissTheSoundReports() {
        const e2e::MessageBox first = game->requireMessageBox(kStartSeconds);
        EXPECT_EQ(first.text, "ERROR:  Failure to install sound.  Attempting to run without sound.\n");
        game->dismiss(first);
        const e2e::MessageBox second = game->requireMessageBox(kStartSeconds);
        // Allegro's own reason, which its sound drivers word by platform.
        EXPECT_EQ(second.text, e2e::windowsBuild() ? "REPORT:  Failed to init digital sound driver\n"
                                                   : "REPORT:  Insufficient digital voices available\n");
        game->dismiss(second);
        // The boxes say it; ALSA's own lines about the missing device stay off
        // stderr. Under Wine they are its sound driver's, out of the game's reach.
        if (!e2e::windowsBuild()) {
            EXPECT_EQ(game->output().find("ALSA lib"), std::string::npos) << game->output();
        }
    }

    // The program's game, in this process.
    void startTheModel() {
        backBuffer = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        textLayer = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        picture = create_bitmap(kFrameWidthPx, kFrameHeightPx);
        text_mode(maskColour());
        dealAs(kClockStart);  // every deal starts with twenty backs
    }
    static void dealAs(unsigned seed) {
        delete board;
        lcg::srand(seed);
        newGame();
    }

    // Turns a card on which every candidate deal has another text and deals
    // the model as the program did; returns the card's slot.
    int turnACardThatTellsTheSeed() {
        int tellingSlot = -1;
        for (int slot = 0; slot < kSlotCount && tellingSlot < 0; ++slot) {
            std::set<std::pair<int, int>> texts;
            for (int candidate = 0; candidate < kSeedCandidates; ++candidate) {
                dealAs(kClockStart + candidate);
                texts.insert({board->slots[slot]->pair, board->slots[slot]->side});
            }
            if (static_cast<int>(texts.size()) == kSeedCandidates) tellingSlot = slot;
        }
        EXPECT_GE(tellingSlot, 0) << "no card tells the candidate seeds apart";
        if (tellingSlot < 0) return 0;

        e2e::handPointerToGame(display, window, kStartSeconds);
        clickCard(tellingSlot);
        int seed = -1;
        auto showsACandidate = [&](const e2e::Image& shot) {
            for (int candidate = 0; candidate < kSeedCandidates && seed < 0; ++candidate) {
                dealAs(kClockStart + candidate);
                board->slots[tellingSlot]->faceUp = true;
                flipCount = 1;
                if (shot == expectedFor(shot)) seed = static_cast<int>(kClockStart) + candidate;
            }
            return seed >= 0;
        };
        e2e::waitForScreen(display, window, showsACandidate, kTurnSeconds);
        EXPECT_GE(seed, 0) << "the turned card matches no candidate deal";
        dealAs(static_cast<unsigned>(seed));
        board->slots[tellingSlot]->faceUp = true;
        flipCount = 1;
        return tellingSlot;
    }

    // The model's frame at the pulse level the shot shows; the pulse follows
    // the real clock, everything else the model.
    e2e::Image expectedFor(const e2e::Image& shot) {
        pulseLevel = greenOf(shot.at(0, 0));
        drawFrame(picture);
        return e2e::imageOf(picture);
    }

    // The first frame comes once start-up is over: with a working device, with
    // no box on the way (a box would wait, since nobody here dismisses it).
    e2e::Image waitForTheFirstFrame() {
        e2e::Image first = waitForTheModel(kStartSeconds);
        if (GetParam() == e2e::Sound::SilentDevice) {
            EXPECT_FALSE(game->waitForMessageBox(0).has_value());
        }
        return first;
    }

    e2e::Image waitForTheModel(double seconds = kTurnSeconds) {
        e2e::Image shot = e2e::waitForScreen(
            display, window, [&](const e2e::Image& image) { return image == expectedFor(image); }, seconds);
        EXPECT_TRUE(e2e::samePicture(shot, expectedFor(shot))) << "flips " << flipCount;
        return shot;
    }

    // Held long enough that a logic tick sees the button down even when the
    // machine is busy and Allegro's input thread reads press and release late.
    void clickCard(int slot) {
        const Card* card = board->slots[slot];
        e2e::click(display, window, card->x + card->width / 2, card->y + card->height / 2, kClickHoldSeconds);
    }

    // Turns a card in the program and in the model.
    void turnCard(int slot) {
        clickCard(slot);
        board->slots[slot]->faceUp = true;
        ++flipCount;
    }
    void turnPair(int first, int second) {
        turnCard(first);
        turnCard(second);
        waitForTheModel();
    }

    static int slotOf(int pair, int side) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const Card* card = board->slots[slot];
            if (card != nullptr && card->pair == pair && card->side == side) return slot;
        }
        return -1;
    }

    e2e::XServer server;
    std::unique_ptr<e2e::GameProcess> game;
    Window window = 0;
    Display* display = nullptr;
    BITMAP* picture = nullptr;
};

TEST_P(QuipsnapProgram, PlayedToTheEndItClearsTheBoardAndEndsByItself) {
    e2e::Image opening = waitForTheFirstFrame();
    EXPECT_LE(greenOf(opening.at(0, 0)), kEarlyPulseLevel) << "not the first frames";

    // Two cards of different pairs show, then turn back; both flips count.
    int first = turnACardThatTellsTheSeed();
    int second = first == 0 ? 1 : 0;
    while (board->slots[second]->pair == board->slots[first]->pair) ++second;
    turnCard(second);
    waitForTheModel();
    for (int slot : {first, second}) board->slots[slot]->faceUp = false;
    waitForTheModel();

    for (int pair = 0; pair < kPairCount; ++pair) {
        int slogan = slotOf(pair, kSloganSide);
        int company = slotOf(pair, kCompanySide);
        turnPair(slogan, company);
        if (pair == kPairCount - 1) break;
        for (int slot : {slogan, company}) {
            delete board->slots[slot];
            board->slots[slot] = nullptr;
        }
        waitForTheModel();
    }
    EXPECT_EQ(flipCount, 22);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

TEST_P(QuipsnapProgram, EscapeEndsTheGame) {
    waitForTheFirstFrame();
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

TEST_P(QuipsnapProgram, TheCloseButtonEndsTheGame) {
    waitForTheFirstFrame();
    e2e::pressCloseButton(display, window);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

INSTANTIATE_TEST_SUITE_P(Sound, QuipsnapProgram, ::testing::Values(e2e::Sound::NoDevice, e2e::Sound::SilentDevice),
                         [](const auto& info) {
                             return std::string(info.param == e2e::Sound::NoDevice ? "NoSoundDevice"
                                                                                   : "SilentSoundDevice");
                         });

}  // namespace
}  // namespace quipsnap
