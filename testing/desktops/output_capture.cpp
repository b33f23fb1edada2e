/*
 * Gives a check the pixels of a screen area from the source that an environment variable selects.
 * With a command there, its whole output is read into memory, parsed as a PPM and then cut to the
 * area; otherwise the area comes from the X display, or nothing is returned. A command that cannot
 * start, exits with a non-zero status or prints other data goes to fail().
 */
#include "output_capture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "waiting.h"

namespace e2e {
namespace {

constexpr int kPpmMaxValue = 255;

std::string commandOutput(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) fail("cannot run the output capture: " + command);
    std::string output;
    char buffer[1 << 16];
    for (size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) output.append(buffer, got);
    // release() takes the pipe from its deleter, so that it is closed only once and its exit
    // status is seen here.
    if (pclose(pipe.release()) != 0) fail("the output capture failed: " + command);
    return output;
}

// A binary PPM ("P6", 8-bit samples) as an image.
Image fromPpm(const std::string& ppm) {
    std::istringstream header(ppm);
    std::string magic;
    Image image;
    int maxValue = 0;
    header >> magic >> image.width >> image.height >> maxValue;
    header.get();  // the one whitespace before the samples
    const auto start = static_cast<size_t>(header.tellg());
    const size_t samples = static_cast<size_t>(image.width) * image.height * 3;
    if (magic != "P6" || maxValue != kPpmMaxValue || !header || ppm.size() < start + samples)
        fail("the output capture gave no 8-bit binary PPM");
    image.pixels.reserve(samples / 3);
    for (size_t at = start; at < start + samples; at += 3) {
        const auto sample = [&](size_t offset) {
            // A plain char may be negative from 0x80 up, and its sign bits would then spill into
            // the other samples.
            return static_cast<std::uint32_t>(static_cast<unsigned char>(ppm[at + offset]));
        };
        image.pixels.push_back(sample(0) << 16 | sample(1) << 8 | sample(2));
    }
    return image;
}

Image cropped(const Image& whole, const ScreenArea& area) {
    Image part{area.width, area.height, {}};
    // Places outside the capture become black, so that the result keeps the area's size: x = -2
    // with width 5 gives two black columns, then columns 0 to 2.
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            part.pixels.push_back(x >= 0 && y >= 0 && x < whole.width && y < whole.height ? whole.at(x, y) : 0);
    return part;
}

}  // namespace

std::optional<Image> outputShot(Display* display, const ScreenArea& area) {
    const char* command = std::getenv(kOutputCaptureVariable);
    if (command == nullptr) return shotOfArea(display, area);
    if (std::strcmp(command, "none") == 0) return std::nullopt;
    return cropped(fromPpm(commandOutput(command)), area);
}

}  // namespace e2e
