// snapshot OUTPUT_DIR: draws every game's showcase frame off screen and writes
// GAME.png (the whole frame) and GAME-SIZE.png icons into OUTPUT_DIR.

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame.h"
#include "game_showcases.h"
#include "headless_allegro.h"
#include "png_file.h"

namespace {

constexpr int kIconSizesPx[] = {ICON_SIZES_PX};  // from icon_sizes.txt

bool writeShowcase(const Showcase& showcase, const std::string& directory) {
    BITMAP* frame = create_bitmap(kFrameWidthPx, kFrameHeightPx);
    showcase.draw(frame);
    bool written = savePng(frame, directory + "/" + showcase.game + ".png");
    for (int size : kIconSizesPx) {
        BITMAP* icon = create_bitmap(size, size);
        stretch_blit(frame, icon, showcase.iconLeft, showcase.iconTop, showcase.iconSizePx,
                     showcase.iconSizePx, 0, 0, size, size);
        written = savePng(icon, directory + "/" + showcase.game + "-" + std::to_string(size) + ".png") &&
                  written;
        destroy_bitmap(icon);
    }
    destroy_bitmap(frame);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: snapshot OUTPUT_DIR\n");
        return EXIT_FAILURE;
    }
    if (!startHeadlessAllegro()) {
        std::fprintf(stderr, "snapshot: Allegro would not start\n");
        return EXIT_FAILURE;
    }
    for (const Showcase* showcase : gameShowcases()) {
        if (!writeShowcase(*showcase, argv[1])) {
            std::fprintf(stderr, "snapshot: cannot write the %s images into %s\n", showcase->game, argv[1]);
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
