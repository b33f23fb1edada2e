// Start-up through fake services: one chosen call fails, and the test reads
// every call made, every message shown and how the program ended. Each case
// runs in a child process of its own, since a failed start-up ends it.

#include <allegro.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "card_board_drawing.h"
#include "card_game.h"
#include "card_game_startup.h"
#include "lcg_random.h"

namespace quipsnap {
namespace {

// Differs from the status 1 of a failed start-up, so the wait status alone tells a return from
// startUp from an exit inside it.
constexpr int kReturnedStatus = 99;  // the child's status when startUp returned
constexpr const char* kReason = "the fake says no";

// What the fakes see; only ever touched inside the child.
std::set<std::string> failingCalls;
std::string reasonlessCall;         // as allegro_init without an X server: allegro_error left as it was
const char* soundLibraryLine = "";  // what ALSA says while install_sound autodetects
std::string soundLibrarySaid;       // its line during the last install_sound
int logFd = -1;
// A desktop of one 1920x1080 monitor whose window manager makes windows
// fullscreen, or one the fakes know nothing of.
bool onAFullscreenDesktop = false;
constexpr ScreenRect kMonitor{0, 0, 1920, 1080};
// Past 32 bits (in 2124) where time_t has them; where it has 32, the cast
// keeps the same low 32 bits, and those are all that the seed takes.
constexpr std::int64_t kStartTimeSeconds = 0x1'2345'6789;

// Uses write() rather than stdio because the child leaves through _exit, which flushes no stdio
// buffers: a line is in the pipe as soon as it is recorded. The newline added here is what
// startUpWith splits the log on.
void record(const std::string& line) {
    std::string entry = line + "\n";
    ssize_t written = write(logFd, entry.data(), entry.size());
    (void)written;
}

// Answers for a service that can fail. The log line is also the key looked up in failingCalls, so
// a test names a failing call exactly as it appears in the log. The call is recorded before the
// lookup, so a failed one is logged too. On failure kReason goes into allegro_error, except for
// reasonlessCall, which leaves the text as it stood; on success the answer is 0 and the text is
// not touched.
int result(const std::string& call, int failure = -1) {
    record(call);
    if (failingCalls.count(call) == 0) return 0;
    if (call != reasonlessCall) std::snprintf(allegro_error, ALLEGRO_ERROR_SIZE, "%s", kReason);
    return failure;
}

const StartupServices kFakeServices = {
    [] { return result("allegro_init"); },
    {
        [](int bits) { record("set_color_depth " + std::to_string(bits)); },
        [](int card, int width, int height, int, int) {
            // As Allegro's: every call starts by emptying allegro_error.
            allegro_error[0] = '\0';
            // Closing the graphics mode makes no bitmap, and it has its own log line, which the
            // failure cases expect ahead of the two boxes.
            if (card == GFX_TEXT) return result("set_gfx_mode text");
            std::string mode = card == GFX_AUTODETECT_WINDOWED ? "windowed " : "other ";
            // Gives lines such as "set_gfx_mode windowed 640x480". A card other than
            // GFX_AUTODETECT_WINDOWED would read "other" and match no expected line.
            const int failure = result("set_gfx_mode " + mode + std::to_string(width) + "x" + std::to_string(height));
            // A screen in memory, for what the presentation draws on a new one.
            if (failure == 0) screen = create_bitmap(width, height);
            return failure;
        },
        [](const char* title) { record(std::string("watch close button of ") + title); },
        []() -> std::optional<std::string> { return std::nullopt; },  // no desktop scale: a 1x window
        [] {
            DesktopView view;
            // Without a monitor the view keeps its default values; the fullscreen case needs the
            // monitor and the window manager's support filled in below.
            if (!onAFullscreenDesktop) return view;  // no monitor known
            view.monitors = MonitorSet{{kMonitor}, 0, kMonitor};
            view.windowManagerFullscreen = true;
            return view;
        },
        [](bool fullscreen, const ScreenRect&) { record(fullscreen ? "fullscreen on" : "fullscreen off"); },
        [] { return true; },  // the window manager confirms the fullscreen
        [](const ScreenRect&) { record("place window"); },
        [](const ScreenRect&) { record("cover monitor"); },
        [](const char* text) { record(std::string("box above the game: ") + text); },
    },
    [] { return result("install_timer"); },
    [] { return result("install_keyboard"); },
    // A working mouse answers with its number of buttons.
    [] { return failingCalls.count("install_mouse") ? result("install_mouse") : (record("install_mouse"), 3); },
    [](int colour) { return result("text_mode " + std::to_string(colour)); },
    [](int digital, int midi) { record("reserve_voices " + std::to_string(digital) + " " + std::to_string(midi)); },
    [](int digital, int midi, const char*) {
        // Names the digital driver asked for, so that the first attempt and the silent one are
        // separate keys: "install_sound autodetect" can fail while "install_sound none" works.
        std::string drivers = digital == DIGI_AUTODETECT ? "autodetect" : digital == DIGI_NONE ? "none" : "other";
        // Each attempt replaces the line, so what the library said while autodetecting cannot turn
        // up in the report on the silent driver.
        soundLibrarySaid = digital == DIGI_AUTODETECT ? soundLibraryLine : "";
        // The expected lines carry no suffix, so a request for a MIDI driver would show up as a
        // mismatch.
        return result("install_sound " + drivers + (midi == MIDI_NONE ? "" : " with midi"));
    },
    [] { return soundLibrarySaid; },
    [] { return static_cast<std::time_t>(kStartTimeSeconds); },
    [](std::uint32_t seed) { record("srand " + std::to_string(seed)); },
    [](int ticksPerSecond) { return result("startTickSource " + std::to_string(ticksPerSecond)) == 0; },
    // Real bitmaps, so that a game could draw on what start-up made.
    [](int width, int height) -> BITMAP* {
        // Both layers have the same size, so the count is what tells their calls apart: the first
        // is the back buffer, the second the text layer. It starts at 0 for each case because each
        // child is a fresh copy of a parent that does not call this service.
        static int made = 0;
        const std::string call = "create_bitmap " + std::to_string(width) + "x" + std::to_string(height) +
                                 (++made == 1 ? ", first" : ", second");
        // A failure gives a null pointer instead of the -1 of result(), as create_bitmap itself
        // does.
        return result(call) == 0 ? create_bitmap(width, height) : nullptr;
    },
    [](const char* text) { record(std::string("message: ") + text); },
    [](int status) {
        // Recorded before the process ends, so the test sees the exit both in its place among the
        // calls and as the child's status.
        record("exit " + std::to_string(status));
        // Must not return, or startUp would go on after a fatal error. _exit also skips the exit
        // handlers the child inherited from the test program.
        _exit(status);
    },
};

// What one child did: its log split into entries, in the order of the calls, and how it ended.
struct StartUpRecord {
    std::vector<std::string> calls;
    // Stays -1 when the child did not exit by itself, for example when a signal killed it.
    int status = -1;
};

// DISPLAY is the child's when given; a null one unsets it.
struct Environment {
    const char* reasonless = "";  // the failing call that gives no reason
    // Has three states: left out, the child inherits the DISPLAY of the test run; a null pointer
    // unsets it; a string, even an empty one, replaces it.
    std::optional<const char*> display{};
    const char* soundLibraryLine = "";
    // The default matches the 640x480 window in kUpToSound. Asking for fullscreen also gives the
    // fakes a desktop that can do it.
    ScreenRequest screen = kOneToOneWindow;
};

// Runs startUp in a forked child with the given calls failing and returns what it logged. The
// parent reads the pipe to its end, then collects the exit status, then cuts the text into
// entries.
StartUpRecord startUpWith(const std::set<std::string>& failing, const Environment& environment = {}) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    // The child gets its own copy of the globals and of the environment, so the settings below
    // reach neither the parent nor the next case.
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        logFd = fds[1];
        failingCalls = failing;
        reasonlessCall = environment.reasonless;
        soundLibraryLine = environment.soundLibraryLine;
        // The optional is tested before the pointer in it: an empty one must not be dereferenced,
        // and setenv needs a string.
        if (environment.display && *environment.display != nullptr) setenv("DISPLAY", *environment.display, 1);
        if (environment.display && *environment.display == nullptr) unsetenv("DISPLAY");
        onAFullscreenDesktop = environment.screen.fullscreen;
        startUp(kFakeServices, environment.screen);
        // Reached when startUp returns. The line makes a missing layer visible in the call list,
        // since the status is 99 either way.
        record(backBuffer != nullptr && textLayer != nullptr ? "startUp returned with both layers"
                                                             : "startUp returned without a layer");
        _exit(kReturnedStatus);
    }
    // The parent must give up its own write end, or the read loop below would wait forever for an
    // end of file.
    close(fds[1]);
    std::string text;
    char buffer[512];
    ssize_t got;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(got));
    close(fds[0]);
    int status = 0;
    // Waiting comes after reading: a child that filled the pipe would block in write, and a parent
    // already waiting for it would never empty the pipe.
    waitpid(child, &status, 0);

    StartUpRecord run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Messages carry their own newline, so they come out as a line and an empty one.
    size_t start = 0;
    // A message "X\n" is logged as "X\n\n", giving the line "X" and an empty one; the empty one
    // puts the newline back, so the entry reads "X\n" again. Text after the last newline is
    // dropped.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = text.substr(start, end - start);
        if (line.empty() && !run.calls.empty()) {
            run.calls.back() += "\n";
            continue;
        }
        run.calls.push_back(line);
    }
    return run;
}

// The second box of a failure for which the fake gave kReason. A reasonless call leads to other
// words, which the FailureReason cases spell out.
const std::string kReport = std::string("message: REPORT:  ") + kReason + "\n";
// The calls of a windowed start up to the first attempt at sound. The order matters beyond the
// comparison: the fullscreen test skips the first four entries by position.
const std::vector<std::string> kUpToSound = {"allegro_init",
                                             "set_color_depth 32",
                                             "set_gfx_mode windowed 640x480",
                                             "watch close button of Quipsnap",
                                             "install_timer",
                                             "install_keyboard",
                                             "install_mouse",
                                             "text_mode " + std::to_string(0xff00ff),
                                             "reserve_voices 32 -1",
                                             "install_sound autodetect"};
// The low 32 bits of the start time seed the generator.
const std::vector<std::string> kAfterSound = {"srand " + std::to_string(0x23456789u), "startTickSource 60",
                                              "create_bitmap 640x480, first", "create_bitmap 640x480, second",
                                              "startUp returned with both layers"};

// Takes the first list by value, so the shared constants passed in stay as they are.
std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The calls of a successful start up to and including the given one: "install_timer" gives the
// first five. A name that is not in the list gives the whole list, so a mistyped case fails on the
// comparison.
std::vector<std::string> upTo(const std::string& last) {
    std::vector<std::string> calls;
    for (const std::string& call : joined(kUpToSound, kAfterSound)) {
        calls.push_back(call);
        if (call == last) break;
    }
    return calls;
}

// The whole list is compared, so a stray message, a return to text mode or a call made twice would
// fail here as well.
TEST(StartUp, WithEveryServiceRunningStartsTheTimerAndMakesBothLayers) {
    StartUpRecord run = startUpWith({});
    EXPECT_EQ(run.calls, joined(kUpToSound, kAfterSound));
    EXPECT_EQ(run.status, kReturnedStatus);
}

// One fatal step: the call that fails, whether text mode is set before the boxes, and the words of
// the first box. Only a failed allegro_init comes without the return to text mode.
struct FailureCase {
    std::string failingCall;
    bool closesGraphicsMode;
    std::string message;
};

// Names the case in a failure message. The call texts hold spaces, which test names may not, so
// this suite keeps its numbered names.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.failingCall; }

class StartUpFailure : public ::testing::TestWithParam<FailureCase> {};

// Nothing may follow the failed call but the way out. For "install_timer" that is five calls, text
// mode, the error, the report and the exit: nine entries.
TEST_P(StartUpFailure, ShowsTwoBoxesInOrderAndEndsWithANonZeroStatus) {
    const FailureCase& failure = GetParam();
    StartUpRecord run = startUpWith({failure.failingCall});
    std::vector<std::string> expected = upTo(failure.failingCall);
    if (failure.closesGraphicsMode) expected.push_back("set_gfx_mode text");
    expected.push_back("message: " + failure.message);
    expected.push_back(kReport);
    expected.push_back("exit 1");
    EXPECT_EQ(run.calls, expected);
    EXPECT_EQ(run.status, kStartupFailureExitStatus);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StartUpFailure,
    ::testing::Values(
        FailureCase{"allegro_init", false, "ERROR:  Failed to initialize allegro library.  Terminating program.\n"},
        FailureCase{"set_gfx_mode windowed 640x480", true,
                    "ERROR:  Failure to init video mode!  Terminating program.\n"},
        FailureCase{"install_timer", true, "ERROR:  Failed to install timer.  Terminating program.\n"},
        FailureCase{"install_keyboard", true, "ERROR:  Failed to install keyboard.  Terminating program.\n"},
        FailureCase{"install_mouse", true, "ERROR:  Failed to install mouse.  Terminating program.\n"},
        FailureCase{"startTickSource 60", true, "ERROR:  Failed to start the logic timer.  Terminating program.\n"},
        FailureCase{"create_bitmap 640x480, first", true,
                    "ERROR:  Failed to create the back buffer.  Terminating program.\n"},
        FailureCase{"create_bitmap 640x480, second", true,
                    "ERROR:  Failed to create the text layer.  Terminating program.\n"}));

// One source of a report's reason. The reasons are listed without the prefix and the closing
// newline, which the test takes off and adds back.
struct ReasonCase {
    const char* name;
    std::set<std::string> failing;
    Environment environment;
    std::vector<std::string> reasons;  // after "REPORT:  ", report by report
};

void PrintTo(const ReasonCase& c, std::ostream* out) { *out << c.name; }

class FailureReason : public ::testing::TestWithParam<ReasonCase> {};

// Where Allegro gives no reason, the report says what the failed step could
// not open; a reason is never one that an earlier step left behind.
TEST_P(FailureReason, EachReportGivesItsOwnStepsReason) {
    const ReasonCase& failure = GetParam();
    StartUpRecord run = startUpWith(failure.failing, failure.environment);
    const std::string report = "message: REPORT:  ";
    std::vector<std::string> reasons;
    for (const std::string& call : run.calls)
        if (call.starts_with(report)) reasons.push_back(call.substr(report.size()));
    std::vector<std::string> expected;
    expected.reserve(failure.reasons.size());
    for (const std::string& reason : failure.reasons) expected.push_back(reason + "\n");
    EXPECT_EQ(reasons, expected);
}

// Serves as a key in failingCalls and as reasonlessCall, so it must equal the fake's log line to
// the letter.
constexpr const char* kGraphicsMode = "set_gfx_mode windowed 640x480";
constexpr const char* kNoCard = "cannot find card 'no_sound_device'";
constexpr const char* kNoSoundDevice = "no sound device could be opened";

// The cases fix which reason wins. Allegro's own text comes first, then the sound library's line,
// then a general sentence for the step. A failed init or graphics mode speaks of DISPLAY; the
// mouse does not, even with DISPLAY set. In the last case the first sound failure leaves kReason
// in allegro_error and the second writes nothing, so a stale text would appear as kReason twice.
INSTANTIATE_TEST_SUITE_P(
    Steps, FailureReason,
    ::testing::Values(
        ReasonCase{"InitWithDisplayUnset",
                   {"allegro_init"},
                   {.reasonless = "allegro_init", .display = nullptr},
                   {"no display could be opened: DISPLAY is not set"}},
        ReasonCase{"InitWithDisplayEmpty",
                   {"allegro_init"},
                   {.reasonless = "allegro_init", .display = ""},
                   {"no display could be opened: DISPLAY is not set"}},
        ReasonCase{"InitWithDisplayNamed",
                   {"allegro_init"},
                   {.reasonless = "allegro_init", .display = ":97"},
                   {"no display could be opened at DISPLAY=:97"}},
        ReasonCase{"GraphicsMode",
                   {kGraphicsMode},
                   {.reasonless = kGraphicsMode, .display = ":97"},
                   {"no display could be opened at DISPLAY=:97"}},
        ReasonCase{
            "Mouse", {"install_mouse"}, {.reasonless = "install_mouse", .display = ":97"}, {"no reason was given"}},
        ReasonCase{"Sound", {"install_sound autodetect"}, {.reasonless = "install_sound autodetect"}, {kNoSoundDevice}},
        ReasonCase{"SoundWithTheSoundLibrarysLine",
                   {"install_sound autodetect"},
                   {.reasonless = "install_sound autodetect", .soundLibraryLine = kNoCard},
                   {kNoCard}},
        ReasonCase{
            "SoundWithAllegrosReasonFirst", {"install_sound autodetect"}, {.soundLibraryLine = kNoCard}, {kReason}},
        ReasonCase{"SilentSoundAfterAReasonForTheFirst",
                   {"install_sound autodetect", "install_sound none"},
                   {.reasonless = "install_sound none"},
                   {kReason, kNoSoundDevice}}),
    [](const ::testing::TestParamInfo<ReasonCase>& info) { return std::string(info.param.name); });

// A missing sound device is not fatal: after the two boxes the silent driver is tried, and the
// rest of start-up runs as usual.
TEST(StartUp, WithoutDigitalSoundReportsAndGoesOnSilently) {
    StartUpRecord run = startUpWith({"install_sound autodetect"});
    std::vector<std::string> expected = kUpToSound;
    expected.push_back("message: ERROR:  Failure to install sound.  Attempting to run without sound.\n");
    expected.push_back(kReport);
    expected.push_back("reserve_voices -1 -1");  // the silent driver needs the voices back
    expected.push_back("install_sound none");
    EXPECT_EQ(run.calls, joined(expected, kAfterSound));
    EXPECT_EQ(run.status, kReturnedStatus);
}

// Each attempt brings its own error and report, and the second ends the program. Unlike the steps
// in StartUpFailure, no return to text mode is expected before the last boxes.
TEST(StartUp, WithNoSoundAtAllReportsBothAttemptsAndEnds) {
    StartUpRecord run = startUpWith({"install_sound autodetect", "install_sound none"});
    std::vector<std::string> expected = kUpToSound;
    expected.push_back("message: ERROR:  Failure to install sound.  Attempting to run without sound.\n");
    expected.push_back(kReport);
    expected.push_back("reserve_voices -1 -1");
    expected.push_back("install_sound none");
    expected.push_back("message: ERROR:  Failed to install sound.  Terminating program.\n");
    expected.push_back(kReport);
    expected.push_back("exit 1");
    EXPECT_EQ(run.calls, expected);
    EXPECT_EQ(run.status, kStartupFailureExitStatus);
}

// Started fullscreen, the game leaves it for the sound boxes, which keep
// their order and words, and takes it again once they are answered.
TEST(StartUp, FullscreenWithoutDigitalSoundShowsTheBoxesInTheWindowAndGoesBack) {
    StartUpRecord run = startUpWith({"install_sound autodetect"}, {.screen = ScreenRequest{std::nullopt, true}});
    // What taking the screen looks like in the log. It is expected twice: at the start, and after
    // the boxes.
    const std::vector<std::string> fullscreen = {"set_gfx_mode windowed 1920x1080", "fullscreen on",
                                                 "watch close button of Quipsnap"};
    std::vector<std::string> expected = {"allegro_init", "set_color_depth 32"};
    expected = joined(expected, fullscreen);
    // Leaves out the first four entries, through the close button, since the fullscreen lines
    // above stand in for the window's; the rest begins at "install_timer".
    expected = joined(expected, std::vector<std::string>(kUpToSound.begin() + 4, kUpToSound.end()));
    // One switch to the window serves both boxes; there is no going back and forth between them.
    expected =
        joined(expected, {"fullscreen off", "set_gfx_mode windowed 640x480", "watch close button of Quipsnap",
                          "message: ERROR:  Failure to install sound.  Attempting to run without sound.\n", kReport});
    // The screen is taken again before the silent driver is tried, not at the end of start-up.
    expected = joined(expected, fullscreen);
    expected = joined(expected, {"reserve_voices -1 -1", "install_sound none"});
    // The layers are still 640x480 on a 1920x1080 screen. The fakes for placing the window,
    // covering the monitor and a box above the game record their calls too, so the comparison also
    // shows that none was made.
    EXPECT_EQ(run.calls, joined(expected, kAfterSound));
    EXPECT_EQ(run.status, kReturnedStatus);
}

}  // namespace
}  // namespace quipsnap
