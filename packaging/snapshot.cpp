// GAME_snapshot OUTPUT_DIR: draws its game's showcase frame and icons off
// screen and writes into OUTPUT_DIR GAME.png (the whole frame), GAME-SIZE.png
// icons and GAME_window_identity.cpp, the program's window identity with the
// same icons at the window's sizes.

#include <allegro.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame.h"
#include "game_showcases.h"
#include "headless_allegro.h"
#include "png_file.h"

namespace {

// The macro must expand to comma-separated integers to fill the braces.
constexpr int kIconSizesPx[] = {ICON_SIZES_PX};               // from icon_sizes.txt
constexpr int kWindowIconSizesPx[] = {WINDOW_ICON_SIZES_PX};  // from window_icon_sizes.txt
constexpr unsigned kOpaqueAlpha = 0xff000000u;

// The icon at sizePx, drawn for that size by the game.
BITMAP* makeIcon(const Showcase& showcase, int sizePx) {
    // The caller owns the bitmap and must destroy it.
    BITMAP* icon = create_bitmap(sizePx, sizePx);
    showcase.drawIcon(icon);
    return icon;
}

// The icons as _NET_WM_ICON holds them (window_identity.h), one size a line.
bool writeWindowIdentity(const Showcase& showcase, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) return false;
    // The array is of unsigned long because Xlib takes 32-bit property data as longs, even where a
    // long has 64 bits.
    std::fprintf(file,
                 "// Written by the snapshot tool: %s's window identity, with its icons.\n"
                 "#include \"game_descriptor.h\"\n#include \"window_identity.h\"\n\nnamespace {\nconst unsigned long "
                 "kIcon[] = {\n",
                 showcase.game);
    for (int size : kWindowIconSizesPx) {
        BITMAP* icon = makeIcon(showcase, size);
        // Each icon is its width and height, then its pixels row by row from the top. The trailing
        // commas are legal in an initialiser, so the last pixel needs no special case.
        std::fprintf(file, "%d, %d,", size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                int pixel = getpixel(icon, x, y);
                // Packs 0xAARRGGBB with full alpha: red 255, green 128, blue 0 becomes 0xffff8000.
                unsigned argb = kOpaqueAlpha | static_cast<unsigned>(getr(pixel)) << 16 |
                                static_cast<unsigned>(getg(pixel)) << 8 | static_cast<unsigned>(getb(pixel));
                std::fprintf(file, " 0x%08x,", argb);
            }
        std::fprintf(file, "\n");
        destroy_bitmap(icon);
    }
    // The game's name is written both as a string and as the C++ namespace of kGameTitle, so it
    // must be a valid identifier that matches that namespace.
    std::fprintf(
        file,
        "};\n}  // namespace\n\nconst WindowIdentity& gameWindowIdentity() {\n"
        "    static const WindowIdentity kIdentity = {\"%s\", %s::kGameTitle, kIcon, sizeof kIcon / sizeof kIcon[0]};\n"
        "    return kIdentity;\n}\n",
        showcase.game, showcase.game);
    return std::fclose(file) == 0;
}

bool writeShowcase(const Showcase& showcase, const std::string& directory) {
    BITMAP* frame = create_bitmap(kFrameWidthPx, kFrameHeightPx);
    showcase.draw(frame);
    // For directory out and game hopscorch this is out/hopscorch. The directory must exist
    // already, as fopen creates none.
    const std::string prefix = directory + "/" + showcase.game;
    bool written = savePng(frame, prefix + ".png");
    for (int size : kIconSizesPx) {
        BITMAP* icon = makeIcon(showcase, size);
        // savePng stands before && written so that it runs even after an earlier failure; the
        // other images are still attempted, and one failure keeps the result false.
        written = savePng(icon, prefix + "-" + std::to_string(size) + ".png") && written;
        destroy_bitmap(icon);
    }
    written = writeWindowIdentity(showcase, prefix + "_window_identity.cpp") && written;
    destroy_bitmap(frame);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return EXIT_FAILURE;
    }
    // Allegro must be up before the first create_bitmap, and so before anything is drawn.
    if (!startHeadlessAllegro()) {
        std::fprintf(stderr, "snapshot: Allegro would not start\n");
        return EXIT_FAILURE;
    }
    const Showcase& showcase = gameShowcase();
    // Any file that could not be written ends the program with a failure status, which a calling
    // build can act on.
    if (!writeShowcase(showcase, argv[1])) {
        std::fprintf(stderr, "snapshot: cannot write the %s images into %s\n", showcase.game, argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
