// Every listed game's page under minutes of random input (SOAK_SECONDS, or
// two minutes): arrows, Space, Enter and clicks anywhere on the frame, every
// box answered, a game that ends by itself started again from the page's
// button, and one that stands still under the input (hopscorch's game over
// waits for Escape) asked to quit with Escape and started again. The page
// throws nothing, and it never stops showing what the game publishes.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "devtools.h"
#include "game_list.h"
#include "site_server.h"
#include "soak.h"
#include "waiting.h"
#include "web_page.h"

namespace e2e {
namespace {

constexpr double kStartSeconds = 20.0;
constexpr double kSoakFallbackSeconds = 120.0;
constexpr double kLongestHoldSeconds = 0.5;
constexpr double kStillSeconds = 3.0;
constexpr double kCatchUpSeconds = 1.0;
const char* const kPlayKeys[] = {"ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "Space", "Enter"};

class WebSoak : public ::testing::TestWithParam<GameCase> {};

TEST_P(WebSoak, RandomInputForMinutesNeverStallsThePageNorMakesItThrow) {
    if (!webSiteGiven()) GTEST_SKIP() << "no site: scripts/check-web builds it and names it in E2E_WEB_SITE";
    DevTools browser;
    SiteServer site;
    WebPage page(browser, site.address(gameName(GetParam()) + ".html?scale=1"));
    page.waitUntilReady(kStartSeconds);
    SoakRun run(kSoakFallbackSeconds);
    std::mt19937& player = run.player();
    const std::string published = "Atomics.load(Module.HEAP32, bridge + BRIDGE.frameSerial)";

    int restarts = 0;
    nlohmann::json lastPublished = page.evaluate(published);
    Clock::time_point lastChange = Clock::now();
    while (run.timeLeft()) {
        if (page.evaluate("ended") == true) {
            page.startAgain(kStartSeconds);
            ++restarts;
        } else if (page.evaluate("box.open") == true) {
            page.evaluate("box.close()");
        } else if (player() % 4 == 0) {
            page.click(static_cast<int>(player() % kFrameWidthPx), static_cast<int>(player() % kFrameHeightPx));
        } else {
            const std::string code = kPlayKeys[player() % std::size(kPlayKeys)];
            page.keyDown(code);
            sleepSeconds(kLongestHoldSeconds * static_cast<double>(player() % 100) / 100.0);
            page.keyUp(code);
        }
        // What the game publishes, the page shows within a second.
        const nlohmann::json now = page.evaluate(published);
        if (now != lastPublished) {
            lastPublished = now;
            lastChange = Clock::now();
            EXPECT_TRUE(page.waitFor("shownSerial >= " + now.dump(), kCatchUpSeconds))
                << "the page stopped showing the game's frames at " << now;
        } else if (secondsSince(lastChange) > kStillSeconds && page.evaluate("!ended && !box.open") == true) {
            page.pressKey("Escape");
            lastChange = Clock::now();
        }
        const std::vector<std::string> errors = page.errors();
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    RecordProperty("restarts", restarts);
}

INSTANTIATE_TEST_SUITE_P(Listed, WebSoak, ::testing::ValuesIn(listedGames()),
                         [](const auto& info) { return info.param.title; });

}  // namespace
}  // namespace e2e
