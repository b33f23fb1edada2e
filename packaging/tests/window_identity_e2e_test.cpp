// Each game's window as a desktop reads it: the class its menu entry names,
// its process, and its icons at the installed sizes, the installed pictures
// pixel for pixel.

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
constexpr int kIconSizesPx[] = {ICON_SIZES_PX};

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
        e2e::GameProcess game(std::string(BUILD_DIR) + "/" + name + "/" + name, &server);
        Window window = game.waitForWindow(windowTitle(name), kWindowSeconds);
        Display* display = server.connection();

        EXPECT_EQ(e2e::readWindowClass(display, window), (e2e::WindowClass{name, windowTitle(name)}));
        EXPECT_EQ(e2e::readWindowPid(display, window), game.pid());
        EXPECT_EQ(e2e::readClientMachine(display, window), hostName());

        std::vector<e2e::Image> icons = e2e::readWindowIcons(display, window);
        ASSERT_EQ(icons.size(), std::size(kIconSizesPx));
        for (size_t i = 0; i < icons.size(); ++i) {
            const std::string size = std::to_string(kIconSizesPx[i]);
            EXPECT_TRUE(e2e::samePicture(icons[i], readPng(IMAGE_DIR "/" + name + "-" + size + ".png"))) << size;
        }
    }
}

}  // namespace
