#pragma once
// A game's web page as a test's fixture, as ProgramWindowTest is for its
// window: the site served, the page opened at scale 1 (its canvas holds the
// frame itself) and ready for input, once E2E_WEB_SITE names a site.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devtools.h"
#include "site_server.h"
#include "web_page.h"

namespace e2e {

class WebGameTest : public ::testing::Test {
protected:
    WebGameTest(std::string game, double startSeconds) : game_(std::move(game)), startSeconds_(startSeconds) {}

    void SetUp() override {
        if (!webSiteGiven()) GTEST_SKIP() << "no site: scripts/check-web builds it and names it in E2E_WEB_SITE";
        browser = std::make_unique<DevTools>();
        site = std::make_unique<SiteServer>();
        page = std::make_unique<WebPage>(*browser, site->address(game_ + ".html?scale=1"));
        page->waitUntilReady(startSeconds_);
    }

    void TearDown() override {
        if (page) {
            const std::vector<std::string> errors = page->errors();
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
    }

    // Waits until the page shows exactly the expected frame, and compares the last one with it.
    ::testing::AssertionResult frameBecomes(const Image& expected, double timeoutSeconds) {
        return samePicture(page->waitForFrame([&](const Image& frame) { return frame == expected; }, timeoutSeconds),
                           expected);
    }

    std::unique_ptr<DevTools> browser;
    std::unique_ptr<SiteServer> site;
    std::unique_ptr<WebPage> page;

private:
    std::string game_;
    double startSeconds_;
};

}  // namespace e2e
