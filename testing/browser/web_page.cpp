#include "web_page.h"

#include <png.h>

#include <cstdint>
#include <functional>
#include <utility>

#include "waiting.h"

namespace e2e {
namespace {

constexpr int kBase64Bits = 6;
constexpr double kLoadSeconds = 30.0;

std::string fromBase64(const std::string& text) {
    static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        const size_t value = kAlphabet.find(c);
        if (value == std::string::npos) continue;  // the padding
        bits = bits << kBase64Bits | static_cast<unsigned>(value);
        count += kBase64Bits;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<char>(bits >> count & 0xff));
        }
    }
    return bytes;
}

Image imageOfPng(const std::string& png) {
    png_image decoder{};
    decoder.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&decoder, png.data(), png.size())) fail("the screenshot is no PNG");
    decoder.format = PNG_FORMAT_BGRA;
    const int width = static_cast<int>(decoder.width), height = static_cast<int>(decoder.height);
    Image image{width, height, std::vector<std::uint32_t>(static_cast<size_t>(width) * height)};
    if (!png_image_finish_read(&decoder, nullptr, image.pixels.data(), 0, nullptr)) fail("the screenshot is no PNG");
    for (std::uint32_t& pixel : image.pixels) pixel &= 0xffffff;
    return image;
}

// Each key the games read, as the browser's keyboard describes it.
nlohmann::json keyEvent(const std::string& type, const std::string& code) {
    nlohmann::json event = {{"type", type}, {"code", code}};
    if (code == "Space")
        event.update({{"key", " "}, {"windowsVirtualKeyCode", 32}, {"text", " "}});
    else if (code == "Enter")
        event.update({{"key", "Enter"}, {"windowsVirtualKeyCode", 13}, {"text", "\r"}});
    else if (code == "Escape")
        event.update({{"key", "Escape"}, {"windowsVirtualKeyCode", 27}});
    else if (code == "F11")
        event.update({{"key", "F11"}, {"windowsVirtualKeyCode", 122}});
    else if (code.starts_with("Arrow")) {
        static const std::vector<std::pair<std::string, int>> kArrows = {
            {"ArrowLeft", 37}, {"ArrowUp", 38}, {"ArrowRight", 39}, {"ArrowDown", 40}};
        for (const auto& [name, virtualKey] : kArrows)
            if (name == code) event.update({{"key", name}, {"windowsVirtualKeyCode", virtualKey}});
    }
    if (type == "keyUp") event.erase("text");
    return event;
}

}  // namespace

WebPage::WebPage(DevTools& browser, const std::string& url, const Viewport& viewport) : browser_(browser) {
    targetId_ = browser_.call("Target.createTarget", {{"url", "about:blank"}})["targetId"];
    session_ = browser_.call("Target.attachToTarget", {{"targetId", targetId_}, {"flatten", true}})["sessionId"];
    browser_.call("Runtime.enable", {}, session_);
    browser_.call("Page.enable", {}, session_);
    browser_.call("Emulation.setDeviceMetricsOverride",
                  {{"width", viewport.widthCss},
                   {"height", viewport.heightCss},
                   {"deviceScaleFactor", viewport.devicePixelRatio},
                   {"mobile", viewport.touch}},
                  session_);
    if (viewport.touch) browser_.call("Emulation.setTouchEmulationEnabled", {{"enabled", true}}, session_);
    if (!viewport.audio)
        browser_.call("Page.addScriptToEvaluateOnNewDocument",
                      {{"source", "delete window.AudioContext; delete window.webkitAudioContext;"}}, session_);
    browser_.call("Page.navigate", {{"url", url}}, session_);
    // The page's own document, past its scripts, not the blank one before it.
    if (!waitFor("location.href === " + nlohmann::json(url).dump() + " && document.readyState !== 'loading'",
                 kLoadSeconds))
        fail("the page did not load: " + url);
}

WebPage::~WebPage() { browser_.tell("Target.closeTarget", {{"targetId", targetId_}}); }

nlohmann::json WebPage::evaluate(const std::string& expression) {
    nlohmann::json answer =
        browser_.call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}}, session_);
    if (answer.contains("exceptionDetails")) fail("the page threw on " + expression + ": " + answer.dump());
    return answer["result"].value("value", nlohmann::json());
}

// A name the page has not defined yet, while it loads, is a condition not met.
bool WebPage::waitFor(const std::string& expression, double timeoutSeconds) {
    const std::string condition = "(() => { try { return Boolean(" + expression + "); } catch { return false; } })()";
    return waitUntil([&] { return evaluate(condition) == true; }, timeoutSeconds);
}

void WebPage::waitUntilReady(double timeoutSeconds) {
    // Anything but black: the screen opens black, and every game's first
    // frame has colour or text on it.
    const char* kDrawnAndFocused =
        "typeof shownSerial === 'number' && shownSerial > 0 && "
        "frameImage.data.some((byte, i) => i % 4 !== 3 && byte !== 0) && "
        "document.activeElement === canvas";
    if (!waitFor(kDrawnAndFocused, timeoutSeconds))
        fail("the page showed no frame the game drew; it says: \"" + status() + "\"");
}

Image WebPage::frame() {
    const std::string rgba = fromBase64(evaluate(R"((() => {
        const bytes = frameImage.data;
        let text = "";
        for (let i = 0; i < bytes.length; i += 0x8000)
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        return btoa(text);
    })())"));
    Image image{kFrameWidthPx, kFrameHeightPx, std::vector<std::uint32_t>(rgba.size() / 4)};
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const auto byte = [&](size_t at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(rgba[at])); };
        image.pixels[i] = byte(4 * i) << 16 | byte(4 * i + 1) << 8 | byte(4 * i + 2);
    }
    return image;
}

Image WebPage::waitForFrame(const std::function<bool(const Image&)>& check, double timeoutSeconds) {
    Image last;
    waitUntil([&] { return check(last = frame()); }, timeoutSeconds);
    return last;
}

Image WebPage::screenshot() {
    return imageOfPng(fromBase64(browser_.call("Page.captureScreenshot", {{"format", "png"}}, session_)["data"]));
}

void WebPage::keyDown(const std::string& code) {
    browser_.call("Input.dispatchKeyEvent", keyEvent("keyDown", code), session_);
}

void WebPage::keyUp(const std::string& code) {
    browser_.call("Input.dispatchKeyEvent", keyEvent("keyUp", code), session_);
}

void WebPage::pressKey(const std::string& code, double holdSeconds) {
    keyDown(code);
    sleepSeconds(holdSeconds);
    keyUp(code);
}

std::pair<double, double> WebPage::pagePoint(int frameX, int frameY) {
    const nlohmann::json rect = evaluate(R"((() => {
        const r = canvas.getBoundingClientRect();
        return [r.left, r.top, r.width, r.height];
    })())");
    const double left = rect[0], top = rect[1], width = rect[2], height = rect[3];
    return {left + (frameX + 0.5) * width / kFrameWidthPx, top + (frameY + 0.5) * height / kFrameHeightPx};
}

void WebPage::click(int frameX, int frameY, double holdSeconds) {
    const auto [x, y] = pagePoint(frameX, frameY);
    browser_.call("Input.dispatchMouseEvent", {{"type", "mouseMoved"}, {"x", x}, {"y", y}}, session_);
    browser_.call("Input.dispatchMouseEvent",
                  {{"type", "mousePressed"}, {"x", x}, {"y", y}, {"button", "left"}, {"clickCount", 1}}, session_);
    sleepSeconds(holdSeconds);
    browser_.call("Input.dispatchMouseEvent",
                  {{"type", "mouseReleased"}, {"x", x}, {"y", y}, {"button", "left"}, {"clickCount", 1}}, session_);
}

void WebPage::tap(int frameX, int frameY, double holdSeconds) {
    const auto [x, y] = pagePoint(frameX, frameY);
    browser_.call("Input.dispatchTouchEvent", {{"type", "touchStart"}, {"touchPoints", {{{"x", x}, {"y", y}}}}},
                  session_);
    sleepSeconds(holdSeconds);
    browser_.call("Input.dispatchTouchEvent", {{"type", "touchEnd"}, {"touchPoints", nlohmann::json::array()}},
                  session_);
}

void WebPage::startAgain(double timeoutSeconds) {
    const nlohmann::json before = evaluate("performance.timeOrigin");
    evaluate("document.querySelector('#status button').click()");
    if (!waitFor("performance.timeOrigin !== " + before.dump(), timeoutSeconds)) fail("the game was not started again");
    waitUntilReady(timeoutSeconds);
}

void WebPage::blur() { evaluate("window.dispatchEvent(new Event('blur')), canvas.blur()"); }

std::string WebPage::status() { return evaluate("document.getElementById('status').textContent"); }

std::vector<std::string> WebPage::errors() {
    browser_.pump(0);
    for (const nlohmann::json& event : browser_.takeEvents()) {
        if (event.value("sessionId", "") != session_) continue;
        if (event["method"] == "Runtime.exceptionThrown")
            errors_.push_back(event["params"]["exceptionDetails"].dump());
        else if (event["method"] == "Runtime.consoleAPICalled" && event["params"]["type"] == "error")
            errors_.push_back(event["params"]["args"].dump());
    }
    return errors_;
}

}  // namespace e2e
