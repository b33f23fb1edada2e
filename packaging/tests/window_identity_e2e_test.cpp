// Each game's window as a desktop reads it: the class its menu entry names,
// its process, and its icons at the title bar's, the task bar's and the task
// switcher's sizes (16, 32 and 48 px), the installed pictures pixel for pixel.

#include "window_manager.h"
#include "window_properties.h"
#include "x_session.h"

#include <png.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "game_list.h"

namespace {

constexpr double kWindowSeconds = 10.0;
constexpr int kWindowIconSizesPx[] = {WINDOW_ICON_SIZES_PX};

// The picture the build drew for installing, pixels as 0xAARRGGBB; empty when unreadable.
e2e::Image readPng(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    e2e::Image image;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
    png.format = PNG_FORMAT_ARGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) return image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    for (size_t i = 0; i < bytes.size(); i += 4)
        image.pixels.push_back(std::uint32_t{bytes[i]} << 24 | std::uint32_t{bytes[i + 1]} << 16 |
                               std::uint32_t{bytes[i + 2]} << 8 | bytes[i + 3]);
    return image;
}

std::string hostName() {
    char host[HOST_NAME_MAX + 1] = {};
    gethostname(host, sizeof host - 1);
    return host;
}

TEST(WindowIdentity, EveryGamesWindowCarriesItsClassProcessHostAndInstalledIcons) {
    for (const std::string& name : kGames) {
        SCOPED_TRACE(name);
        e2e::XServer server;
        e2e::GameProcess game(programPath(name), &server);
        Window window = game.waitForWindow(windowTitle(name), kWindowSeconds);
        Display* display = server.connection();

        EXPECT_EQ(e2e::readWindowClass(display, window), (e2e::WindowClass{name, windowTitle(name)}));
        EXPECT_EQ(e2e::readWindowPid(display, window), game.pid());
        EXPECT_EQ(e2e::readClientMachine(display, window), hostName());

        std::vector<e2e::Image> icons = e2e::readWindowIcons(display, window);
        ASSERT_EQ(icons.size(), std::size(kWindowIconSizesPx));
        for (size_t i = 0; i < icons.size(); ++i) {
            const std::string size = std::to_string(kWindowIconSizesPx[i]);
            EXPECT_TRUE(e2e::samePicture(
                icons[i], readPng(std::string(IMAGE_DIR "/").append(name).append("-").append(size).append(".png"))))
                << size;
        }
    }
}

// The mean of each colour channel over a picture.
struct MeanColour {
    double red = 0, green = 0, blue = 0;
};

MeanColour meanColour(const e2e::Image& image) {
    MeanColour mean;
    for (std::uint32_t pixel : image.pixels) {
        mean.red += (pixel >> 16) & 0xffu;
        mean.green += (pixel >> 8) & 0xffu;
        mean.blue += pixel & 0xffu;
    }
    const double count = image.pixels.empty() ? 1.0 : static_cast<double>(image.pixels.size());
    return {mean.red / count, mean.green / count, mean.blue / count};
}

// Under a real window manager the title bar shows the game's own icon: the
// square at its left has the colours of the installed 16 px icon. The mostly
// black hopscorch icon is far in colour from Allegro's own green icon on the
// title bar's blue, so the two are told apart.
TEST(WindowIdentityUnderAWindowManager, TheTitleBarShowsTheGamesIcon) {
    constexpr double kChannelTolerance = 40.0;  // openbox scales and blends the icon
    const std::string name = "hopscorch";
    e2e::XServer server;
    e2e::WindowManager windowManager(server);
    e2e::GameProcess game(programPath(name), &server);
    const Window window = game.waitForWindow(windowTitle(name), kWindowSeconds);
    e2e::sleepSeconds(1.0);  // the window manager draws the icon once it has read it
    const e2e::Image shown = e2e::shotOfArea(server.connection(), e2e::titleBarIconOf(server.connection(), window));
    ASSERT_FALSE(shown.pixels.empty()) << "no title bar around the window";
    const MeanColour onTitleBar = meanColour(shown);
    const MeanColour installed = meanColour(readPng(std::string(IMAGE_DIR "/")
                                                        .append(name)
                                                        .append("-")
                                                        .append(std::to_string(kWindowIconSizesPx[0]))
                                                        .append(".png")));
    EXPECT_NEAR(onTitleBar.red, installed.red, kChannelTolerance);
    EXPECT_NEAR(onTitleBar.green, installed.green, kChannelTolerance);
    EXPECT_NEAR(onTitleBar.blue, installed.blue, kChannelTolerance);
}

}  // namespace
