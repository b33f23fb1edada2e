// The real quipsnap program in its own X server, its calendar clock started
// at a fixed time so that the test can deal the same cards itself and draw
// the frames it expects with the game's own drawing code. Each windowed case
// runs twice: with no sound device, where the game first says so in two
// boxes, and with a working (silent) one, where it starts straight away.

#include <X11/keysym.h>
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dealt_game_model.h"
#include "game_descriptor.h"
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
// seconds that took, which the test bounds by its own monotonic clock.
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

// The game seeds once start-up is over: at most as many seconds into its
// calendar as the test saw go by on its monotonic clock from the start to
// the first frame, and never fewer candidates than an idle start needs.
constexpr int kFewestSeedCandidates = 10;

class QuipsnapProgram : public ::testing::TestWithParam<e2e::Sound> {
protected:
    void SetUp() override {
        const e2e::ProgramStart start = e2e::programUnderTest(GAME_PROGRAM, &server, fixedCalendarWith(GetParam()));
        const e2e::Clock::time_point started = e2e::Clock::now();
        game = std::make_unique<e2e::GameProcess>(start.program, &server, start.options);
        if (GetParam() == e2e::Sound::NoDevice) dismissTheSoundReports();
        window = game->waitUntilReady(kGameTitle, kStartSeconds + answerDelaySeconds());
        secondsToFirstFrame = e2e::secondsSince(started);
        display = server.connection();
        model = std::make_unique<DealtGameModel>(kClockStart);
    }
    // How long the player waits before answering each sound box.
    virtual double answerDelaySeconds() const { return 0; }
    // Without a sound device every start says so in two boxes and goes on
    // without sound.
    void dismissTheSoundReports() {
        const e2e::MessageBox first = game->requireMessageBox(kStartSeconds);
        EXPECT_EQ(first.text, "ERROR:  Failure to install sound.  Attempting to run without sound.\n");
        e2e::sleepSeconds(answerDelaySeconds());
        game->dismiss(first);
        const e2e::MessageBox second = game->requireMessageBox(kStartSeconds);
        // Allegro's own reason, which its sound drivers word by platform.
        EXPECT_EQ(second.text, e2e::windowsBuild() ? "REPORT:  Failed to init digital sound driver\n"
                                                   : "REPORT:  Insufficient digital voices available\n");
        e2e::sleepSeconds(answerDelaySeconds());
        game->dismiss(second);
        // The boxes say it; ALSA's own lines about the missing device stay off
        // stderr. Under Wine they are its sound driver's, out of the game's reach.
        if (!e2e::windowsBuild()) {
            EXPECT_EQ(game->output().find("ALSA lib"), std::string::npos) << game->output();
        }
    }

    // The seeds the game can have drawn: one for each whole second of the
    // calendar up to its first frame.
    std::vector<unsigned> seedCandidates() const {
        const int seconds = std::max(kFewestSeedCandidates, static_cast<int>(secondsToFirstFrame) + 1);
        std::vector<unsigned> seeds(static_cast<size_t>(seconds));
        for (int second = 0; second < seconds; ++second) seeds[second] = kClockStart + second;
        return seeds;
    }

    // Turns a card on which every candidate deal has another text and deals
    // the model as the program did; returns the card's slot.
    int turnACardThatTellsTheSeed() {
        const std::vector<unsigned> candidates = seedCandidates();
        const int tellingSlot = DealtGameModel::tellingSlot(candidates);
        EXPECT_GE(tellingSlot, 0) << "no card tells the " << candidates.size() << " candidate seeds apart";
        if (tellingSlot < 0) return 0;

        e2e::handPointerToGame(display, window, kStartSeconds);
        clickCard(tellingSlot);
        std::optional<unsigned> seed;
        auto showsACandidate = [&](const e2e::Image& shot) {
            return (seed = model->seedShowing(shot, tellingSlot, candidates)).has_value();
        };
        e2e::waitForScreen(display, window, showsACandidate, kTurnSeconds);
        EXPECT_TRUE(seed.has_value()) << "the turned card matches no deal seeded in the first " << candidates.size()
                                      << " s of the calendar";
        return tellingSlot;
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
            display, window, [&](const e2e::Image& image) { return image == model->expectedFor(image); }, seconds);
        EXPECT_TRUE(e2e::samePicture(shot, model->expectedFor(shot))) << "flips " << flipCount;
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

    e2e::XServer server;
    double secondsToFirstFrame = 0;
    std::unique_ptr<e2e::GameProcess> game;
    Window window = 0;
    Display* display = nullptr;
    std::unique_ptr<DealtGameModel> model;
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
        int slogan = DealtGameModel::slotOf(pair, kSloganSide);
        int company = DealtGameModel::slotOf(pair, kCompanySide);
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

// A player who answers the sound boxes late, as a loaded machine shows them
// late: the deal is still told from the first card turned.
constexpr double kLateAnswerSeconds = 6.0;
class QuipsnapBoxesAnsweredLate : public QuipsnapProgram {
protected:
    double answerDelaySeconds() const override { return kLateAnswerSeconds; }
};

TEST_P(QuipsnapBoxesAnsweredLate, TheFirstCardTurnedTellsTheDeal) {
    waitForTheFirstFrame();
    turnACardThatTellsTheSeed();
    e2e::holdKey(display, XK_Escape);
    EXPECT_TRUE(e2e::exitsCleanly(*game, kExitSeconds));
}

INSTANTIATE_TEST_SUITE_P(Sound, QuipsnapBoxesAnsweredLate, ::testing::Values(e2e::Sound::NoDevice),
                         [](const auto&) { return std::string("NoSoundDevice"); });

INSTANTIATE_TEST_SUITE_P(Sound, QuipsnapProgram, ::testing::Values(e2e::Sound::NoDevice, e2e::Sound::SilentDevice),
                         [](const auto& info) {
                             return std::string(info.param == e2e::Sound::NoDevice ? "NoSoundDevice"
                                                                                   : "SilentSoundDevice");
                         });

}  // namespace
}  // namespace quipsnap
