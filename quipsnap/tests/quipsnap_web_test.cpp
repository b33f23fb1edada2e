// quipsnap's page in the browser, with the page's audio as players have it:
// the first card turned tells the deal among the seconds the test saw go by
// on the calendar before the first frame, a second card of another pair
// shows beside it, and both turn back, each frame the one the game's own
// drawing makes.

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include "dealt_game_model.h"
#include "game_descriptor.h"
#include "site_server.h"
#include "waiting.h"
#include "web_page.h"

namespace quipsnap {
namespace {

constexpr double kStartSeconds = 20.0;
constexpr double kTurnSeconds = 5.0;  // a pair shows for 1.7 s before it resolves

class QuipsnapPage : public ::testing::Test {
protected:
    void SetUp() override {
        if (!e2e::webSiteGiven()) GTEST_SKIP() << "no site: scripts/check-web builds it and names it in E2E_WEB_SITE";
        browser = std::make_unique<e2e::DevTools>();
        site = std::make_unique<e2e::SiteServer>();
        // The game seeds from the calendar at its start: a second from now
        // to its first frame.
        const auto opened = static_cast<unsigned>(std::time(nullptr));
        page = std::make_unique<e2e::WebPage>(*browser, site->address(std::string(kGameName) + ".html?scale=1"));
        page->waitUntilReady(kStartSeconds);
        for (auto second = opened; second <= static_cast<unsigned>(std::time(nullptr)); ++second)
            candidates.push_back(second);
        model = std::make_unique<DealtGameModel>(candidates.front());
    }

    ::testing::AssertionResult frameBecomesTheModel() {
        const e2e::Image shown = page->waitForFrame(
            [&](const e2e::Image& frame) { return frame == model->expectedFor(frame); }, kTurnSeconds);
        return e2e::samePicture(shown, model->expectedFor(shown));
    }

    void clickCard(int slot) {
        const Card* card = board->slots[slot];
        page->click(card->x + card->width / 2, card->y + card->height / 2);
    }

    std::unique_ptr<e2e::DevTools> browser;
    std::unique_ptr<e2e::SiteServer> site;
    std::unique_ptr<e2e::WebPage> page;
    std::vector<unsigned> candidates;
    std::unique_ptr<DealtGameModel> model;
};

TEST_F(QuipsnapPage, TwoCardsOfDifferentPairsShowThenTurnBack) {
    const int first = DealtGameModel::tellingSlot(candidates);
    ASSERT_GE(first, 0) << "no card tells the " << candidates.size() << " candidate seeds apart";
    clickCard(first);
    std::optional<unsigned> seed;
    page->waitForFrame(
        [&](const e2e::Image& frame) { return (seed = model->seedShowing(frame, first, candidates)).has_value(); },
        kTurnSeconds);
    ASSERT_TRUE(seed.has_value()) << "the turned card matches no deal seeded in the seconds the page took to start";

    int second = first == 0 ? 1 : 0;
    while (board->slots[second]->pair == board->slots[first]->pair) ++second;
    clickCard(second);
    board->slots[second]->faceUp = true;
    ++flipCount;
    EXPECT_TRUE(frameBecomesTheModel()) << "the second card";
    for (int slot : {first, second}) board->slots[slot]->faceUp = false;
    EXPECT_TRUE(frameBecomesTheModel()) << "the pair turned back";
    const std::vector<std::string> errors = page->errors();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace quipsnap
