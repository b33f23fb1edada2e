/*
 * Encodes a bitmap through libpng row by row, reusing one row buffer, and reports failure to open,
 * set up or close the file as false.
 */
#include "png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace {

constexpr size_t kRgbBytes = 3;  // a pixel of an 8-bit RGB row

}  // namespace

bool savePng(BITMAP* bitmap, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // info is also null when png is, so this one test covers both, and setjmp is reached only with
    // a valid png.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, bitmap->w, bitmap->h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(bitmap->w) * kRgbBytes);
    for (int y = 0; y < bitmap->h; ++y) {
        for (int x = 0; x < bitmap->w; ++x) {
            int pixel = getpixel(bitmap, x, y);
            png_byte* rgb = &row[static_cast<size_t>(x) * kRgbBytes];
            // getr, getg and getb decode the current pixel format, so the bitmap must have been
            // created in it.
            rgb[0] = static_cast<png_byte>(getr(pixel));
            rgb[1] = static_cast<png_byte>(getg(pixel));
            rgb[2] = static_cast<png_byte>(getb(pixel));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered data, so a full disk may show only here.
    return std::fclose(file) == 0;
}
