#pragma once
// A game's page in the browser, as a player meets it: opened in a tab of its
// own at a size and pixel ratio, ready once it shows a frame the game drew,
// driven by the keyboard, the mouse and touches, and read back as the frame
// it presented, as a screenshot and as the words it says.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devtools.h"
#include "picture.h"

namespace e2e {

// The browser's window for a page: its inside in CSS pixels and how many
// device pixels make one, as a phone's or a laptop's screen has them.
struct Viewport {
    int widthCss = 1400;
    int heightCss = 1100;
    double devicePixelRatio = 1;
    bool touch = false;
    bool audio = true;  // false: a browser without Web Audio, as a machine without a sound card
};

class WebPage {
public:
    WebPage(DevTools& browser, const std::string& url, const Viewport& viewport = {});
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    // The expression's value in the page; an exception in it fails the test.
    nlohmann::json evaluate(const std::string& expression);
    // Whether the expression turned true within the time.
    bool waitFor(const std::string& expression, double timeoutSeconds);
    // Waits until the page has shown a frame the game drew (the game reads
    // its input from then on) and the game's canvas has the focus; a page
    // that does not fails the test with what it said.
    void waitUntilReady(double timeoutSeconds);

    // The frame the page showed last, as the game drew it (before the scale).
    Image frame();
    // Waits until the page shows a frame that satisfies the check; returns the last one read.
    Image waitForFrame(const std::function<bool(const Image&)>& check, double timeoutSeconds);
    // What the browser's window shows, in device pixels.
    Image screenshot();

    // A key as the browser's keyboard sends it (KeyboardEvent.code, e.g. "ArrowLeft").
    void keyDown(const std::string& code);
    void keyUp(const std::string& code);
    void pressKey(const std::string& code, double holdSeconds = 0.1);
    // The left button pressed and released on a frame pixel, through the page's scale.
    void click(int frameX, int frameY, double holdSeconds = 0.1);
    // A finger on a frame pixel, lifted after the time.
    void tap(int frameX, int frameY, double holdSeconds = 0.1);
    // Presses the end line's button, which starts the game again in a new
    // page, and waits until that page is ready.
    void startAgain(double timeoutSeconds);
    // The page's window loses the focus, as when the player clicks another window.
    void blur();

    // What the page says in its status line.
    std::string status();
    // The page's uncaught exceptions and console errors so far.
    std::vector<std::string> errors();

private:
    // A frame pixel's place in the page's CSS pixels.
    std::pair<double, double> pagePoint(int frameX, int frameY);

    DevTools& browser_;
    std::string targetId_;
    std::string session_;
    std::vector<std::string> errors_;
};

}  // namespace e2e
