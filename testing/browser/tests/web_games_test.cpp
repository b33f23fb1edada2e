// Every listed game's page in headless Chromium, against the Linux program
// in Xvfb: the same first frame, pixel for pixel; its boxes as dialogs that
// the game waits on; its end said in one line with a way to start again; and
// the page's own ways: the scale in device pixels, keys that never scroll it
// and are all let go when it loses the focus, and words, not a blank canvas,
// where it is served without cross-origin isolation.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "desktop.h"
#include "devtools.h"
#include "game_list.h"
#include "site_server.h"
#include "web_page.h"
#include "x_session.h"

namespace e2e {
namespace {

constexpr double kStartSeconds = 20.0;
constexpr double kFrameSeconds = 10.0;
constexpr double kExitSeconds = 5.0;
constexpr double kSettleSeconds = 0.5;

// The last event the page queued for the game: its kind and first value.
constexpr const char* kLastInputEvent = R"((() => {
    const heap = Module.HEAP32, last = (heap[bridge + BRIDGE.inputHead] + INPUT_QUEUE_LENGTH - 1) % INPUT_QUEUE_LENGTH;
    return [heap[bridge + BRIDGE.input + 3 * last], heap[bridge + BRIDGE.input + 3 * last + 1]];
})())";

// The page at scale 1, so that its canvas holds the frame itself.
std::string pageOf(const SiteServer& site, const GameCase& game) {
    return site.address(gameName(game) + ".html?scale=1");
}

// A browser without Web Audio, as the Linux program meets a machine without
// a sound card: the game's start boxes come.
const Viewport kWithoutAudio = {.audio = false};

class WebGame : public ::testing::TestWithParam<GameCase> {
protected:
    void SetUp() override {
        if (!webSiteGiven()) GTEST_SKIP() << "no site: scripts/check-web builds it and names it in E2E_WEB_SITE";
        browser = std::make_unique<DevTools>();
    }

    // Answers the boxes the game opens at its start, as a player does.
    void answerTheStartBoxes(WebPage& page) {
        for (int box = 0; box < GetParam().soundBoxes; ++box) {
            ASSERT_TRUE(page.waitFor("box.open", kStartSeconds)) << "no dialog " << box + 1 << "; " << page.status();
            page.evaluate("box.close()");
            ASSERT_TRUE(page.waitFor("!box.open", kExitSeconds));
        }
    }

    std::unique_ptr<DevTools> browser;
};

// The Linux program's settled first frame, from its window in Xvfb.
Image linuxFirstFrame(const GameCase& game) {
    XServer server;
    GameProcess program(game.program, &server);
    for (int box = 0; box < game.soundBoxes; ++box) program.dismiss(program.requireMessageBox(kStartSeconds));
    const Window window = program.waitUntilReady(game.title, kStartSeconds);
    return comparableFrame(server.connection(), window, game.standsStill, kFrameSeconds);
}

TEST_P(WebGame, ShowsTheLinuxProgramsFirstFrame) {
    if (!GetParam().standsStill) GTEST_SKIP() << "its frame moves while idle: no frame to hold it to";
    const Image expected = linuxFirstFrame(GetParam());
    SiteServer site;
    WebPage page(*browser, pageOf(site, GetParam()), kWithoutAudio);
    answerTheStartBoxes(page);
    page.waitUntilReady(kStartSeconds);
    const Image shown = page.waitForFrame([&](const Image& frame) { return frame == expected; }, kFrameSeconds);
    EXPECT_TRUE(samePicture(shown, expected));
    EXPECT_TRUE(page.errors().empty()) << page.errors().front();
}

// The game waits on its box as on the desktop: nothing is drawn behind it.
TEST_P(WebGame, ShowsEachStartBoxAsADialogAndWaitsForIt) {
    if (GetParam().soundBoxes == 0) GTEST_SKIP() << "it opens no box at its start";
    SiteServer site;
    WebPage page(*browser, pageOf(site, GetParam()), kWithoutAudio);
    ASSERT_TRUE(page.waitFor("box.open", kStartSeconds)) << page.status();
    EXPECT_EQ(page.evaluate("document.getElementById('box-text').textContent"),
              "ERROR:  Failure to install sound.  Attempting to run without sound.\n");
    const std::string published = "Atomics.load(Module.HEAP32, bridge + BRIDGE.frameSerial)";
    const nlohmann::json before = page.evaluate(published);
    sleepSeconds(1);
    EXPECT_EQ(page.evaluate(published), before) << "the game went on behind its box";
    page.evaluate("box.close()");
    // Its report is Allegro's, the Linux program's without a sound card.
    ASSERT_TRUE(page.waitFor("box.open", kStartSeconds)) << page.status();
    EXPECT_EQ(page.evaluate("document.getElementById('box-text').textContent"),
              "REPORT:  Insufficient digital voices available\n");
    page.evaluate("box.close()");
    page.waitUntilReady(kStartSeconds);
}

// Where the page has audio, the game finds its sound: no box, and once the
// player's first key lets the browser play, the page plays what it mixed.
TEST_P(WebGame, PlaysItsSoundWithoutABoxWhereThePageHasAudio) {
    if (GetParam().soundBoxes == 0) GTEST_SKIP() << "it opens no box at its start";
    SiteServer site;
    WebPage page(*browser, pageOf(site, GetParam()));
    page.waitUntilReady(kStartSeconds);
    EXPECT_EQ(page.evaluate("box.open"), false);
    const std::string played = "Atomics.load(Module.HEAP32, bridge + BRIDGE.audioRead)";
    EXPECT_EQ(page.evaluate(played), 0) << "played before the player's first key";
    page.pressKey("ShiftLeft");
    EXPECT_TRUE(page.waitFor(played + " > 0", kExitSeconds)) << "the page played none of the game's sound";
    EXPECT_TRUE(page.errors().empty()) << page.errors().front();
}

// With the page's audio, as players have it: no start box comes.
TEST_P(WebGame, EscapeEndsItAndThePageOffersToStartAgain) {
    SiteServer site;
    WebPage page(*browser, pageOf(site, GetParam()));
    page.waitUntilReady(kStartSeconds);
    page.pressKey("Escape");
    ASSERT_TRUE(page.waitFor("ended", kExitSeconds)) << "still running: " << page.status();
    EXPECT_EQ(page.status(), gameName(GetParam()) + " has ended" + "Play again");
    page.startAgain(kStartSeconds);
    EXPECT_TRUE(page.errors().empty()) << page.errors().front();
}

// Touch as the page's description of the game asks (player.js): buttons
// shown only on a touch screen that hold their keys, a tap that holds the
// game's keys, or a tap that is a click.
TEST_P(WebGame, TakesTouchesAsItsPageDescribesThem) {
    SiteServer site;
    WebPage page(*browser, pageOf(site, GetParam()), {.touch = true});
    page.waitUntilReady(kStartSeconds);
    const std::string kind = page.evaluate("touchKind");
    if (kind == "buttons") {
        ASSERT_EQ(page.evaluate("document.getElementById('touch').hidden"), false);
        ASSERT_EQ(page.evaluate("document.querySelectorAll('#touch button').length"),
                  page.evaluate("touchKeys.length"));
        page.evaluate("document.querySelector('#touch button').dispatchEvent(new PointerEvent('pointerdown'))");
        EXPECT_EQ(page.evaluate("held.has(KEYS[touchKeys[0][0]][0])"), true) << "the button holds no key";
        page.evaluate("document.querySelector('#touch button').dispatchEvent(new PointerEvent('pointerup'))");
        EXPECT_EQ(page.evaluate("held.size"), 0);
    } else if (kind == "keys") {
        page.tap(kFrameWidthPx / 2, kFrameHeightPx / 2, 0);
        EXPECT_EQ(page.evaluate(kLastInputEvent)[0], 2) << "the tap let go of no key";
        EXPECT_EQ(page.evaluate("held.size"), 0);
    } else {
        EXPECT_EQ(kind, "pointer");
        EXPECT_EQ(page.evaluate("document.getElementById('touch').hidden"), true);
        page.tap(kFrameWidthPx / 2, kFrameHeightPx / 2, 0);
        EXPECT_EQ(page.evaluate(kLastInputEvent), nlohmann::json::array({4, 0})) << "the tap was no click";
    }
    EXPECT_TRUE(page.errors().empty()) << page.errors().front();
}

// Without a touch screen, no buttons.
TEST_P(WebGame, ShowsNoTouchButtonsWithoutATouchScreen) {
    SiteServer site;
    WebPage page(*browser, pageOf(site, GetParam()));
    page.waitUntilReady(kStartSeconds);
    EXPECT_EQ(page.evaluate("document.getElementById('touch').hidden"), true);
}

INSTANTIATE_TEST_SUITE_P(Listed, WebGame, ::testing::ValuesIn(listedGames()),
                         [](const auto& info) { return info.param.title; });

// The page's own ways, on the first listed game that stands still.
class GamePage : public ::testing::Test {
protected:
    void SetUp() override {
        if (!webSiteGiven()) GTEST_SKIP() << "no site: scripts/check-web builds it and names it in E2E_WEB_SITE";
        for (const GameCase& listed : listedGames())
            if (game.empty() && listed.standsStill && listed.soundBoxes == 0) game = gameName(listed);
        browser = std::make_unique<DevTools>();
    }
    std::string game;
    std::unique_ptr<DevTools> browser;
};

// The site's first page shows every listed game with its picture and a link to its page.
TEST_F(GamePage, TheFirstPageShowsEveryGame) {
    SiteServer site;
    WebPage page(*browser, site.address("index.html"));
    std::string expected;
    for (const GameCase& listed : listedGames()) expected += gameName(listed) + ".html ";
    EXPECT_EQ(page.evaluate(
                  R"([...document.querySelectorAll("section h2 a")].map(a => a.getAttribute("href") + " ").join(""))"),
              expected);
    EXPECT_TRUE(page.waitFor("[...document.images].every(image => image.complete && image.naturalWidth === 640)",
                             kExitSeconds));
}

TEST_F(GamePage, SaysItNeedsCrossOriginIsolationWhereTheHostSendsNone) {
    SiteServer site(Isolation::NotSent);
    WebPage page(*browser, site.address(game + ".html"));
    ASSERT_TRUE(page.waitFor("document.getElementById('status').textContent !== ''", kStartSeconds));
    EXPECT_NE(page.status().find("cross-origin isolation"), std::string::npos) << page.status();
    EXPECT_NE(page.status().find("Cross-Origin-Opener-Policy: same-origin"), std::string::npos) << page.status();
}

struct ScaleCase {
    const char* name;
    Viewport viewport;
    int scale;  // in device pixels
};
void PrintTo(const ScaleCase& scaleCase, std::ostream* out) { *out << scaleCase.name; }

class PageScale : public GamePage, public ::testing::WithParamInterface<ScaleCase> {};

// Each frame pixel an N x N block of device pixels, at the largest N that fits.
TEST_P(PageScale, FitsTheLargestWholeScaleInDevicePixels) {
    SiteServer site;
    WebPage page(*browser, site.address(game + ".html"), GetParam().viewport);
    page.waitUntilReady(kStartSeconds);
    const int scale = GetParam().scale;
    EXPECT_EQ(page.evaluate("canvas.width"), kFrameWidthPx * scale);
    const nlohmann::json corner = page.evaluate(
        "[canvas.getBoundingClientRect().left * devicePixelRatio, canvas.getBoundingClientRect().top * "
        "devicePixelRatio]");
    // A screenshot between two reads of the same frame, the same over half a
    // second, shows that frame once the browser has drawn it.
    Image frame, shot;
    ASSERT_TRUE(waitUntil(
        [&] {
            frame = page.frame();
            sleepSeconds(kSettleSeconds);
            shot = page.screenshot();
            return page.frame() == frame;
        },
        kFrameSeconds));
    const int left = static_cast<int>(std::lround(corner[0].get<double>()));
    const int top = static_cast<int>(std::lround(corner[1].get<double>()));
    int differing = 0;
    for (int y = 0; y < kFrameHeightPx * scale; ++y)
        for (int x = 0; x < kFrameWidthPx * scale; ++x)
            if (shot.at(left + x, top + y) != frame.at(x / scale, y / scale)) ++differing;
    EXPECT_EQ(differing, 0) << "pixels that are not their frame pixel's colour at scale " << scale << ", the canvas at "
                            << corner.dump() << " of a " << shot.width << "x" << shot.height << " shot";
}

INSTANTIATE_TEST_SUITE_P(DevicePixels, PageScale,
                         ::testing::Values(ScaleCase{"OneToOneOnALargeWindow", {1400, 1100, 1}, 2},
                                           ScaleCase{"TwiceOnAHighDensityScreen", {700, 600, 2}, 2},
                                           ScaleCase{"OneOnASmallWindow", {700, 600, 1}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// F11 and the page's button take the frame fullscreen at the screen's
// largest whole scale, and back.
TEST_F(GamePage, F11AndTheButtonSwitchFullscreen) {
    SiteServer site;
    WebPage page(*browser, site.address(game + ".html"));
    page.waitUntilReady(kStartSeconds);
    page.pressKey("F11");
    ASSERT_TRUE(page.waitFor("document.fullscreenElement === main", kExitSeconds));
    EXPECT_TRUE(page.waitFor("canvas.width === " + std::to_string(kFrameWidthPx) +
                                 " * Math.max(1, Math.floor(Math.min(screen.width * devicePixelRatio / 640, "
                                 "screen.height * devicePixelRatio / 480)))",
                             kExitSeconds))
        << page.evaluate("[canvas.width, screen.width, screen.height]").dump();
    page.pressKey("F11");
    EXPECT_TRUE(page.waitFor("document.fullscreenElement === null", kExitSeconds));
    page.evaluate("document.getElementById('fullscreen').click()");
    EXPECT_TRUE(page.waitFor("document.fullscreenElement === main", kExitSeconds));
    EXPECT_TRUE(page.errors().empty()) << page.errors().front();
}

TEST_F(GamePage, KeysNeverScrollThePageAndABlurLetsGoOfThemAll) {
    SiteServer site;
    WebPage page(*browser, site.address(game + ".html"));
    page.waitUntilReady(kStartSeconds);
    page.evaluate("document.body.style.minHeight = '5000px'");
    for (const char* code : {"ArrowDown", "Space", "ArrowRight"}) page.pressKey(code);
    EXPECT_EQ(page.evaluate("window.scrollY"), 0);

    page.keyDown("ArrowLeft");
    ASSERT_TRUE(page.waitFor("held.size === 1", kExitSeconds));
    page.blur();
    EXPECT_TRUE(page.waitFor("held.size === 0", kExitSeconds)) << "a key stayed down";
    // The game was told: the last event in its queue lets go of the key.
    EXPECT_EQ(page.evaluate(kLastInputEvent), nlohmann::json::array({2, 82}));
    EXPECT_TRUE(page.errors().empty()) << page.errors().front();
}

}  // namespace
}  // namespace e2e
