#pragma once
// Writes a 32-bit Allegro bitmap (0x00RRGGBB) as an RGB PNG file.

#include <allegro.h>

#include <string>

bool savePng(BITMAP* bitmap, const std::string& path);
