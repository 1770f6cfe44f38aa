// The resources of tovik-at.exe, read by both the resource compiler and the C++ sources (so
// plain macros).
#pragma once

#define TOVIK_ICON_RESOURCE 1
#define TOVIK_LOGO_BITMAP 2
// The logo drawn at three times its size, scaled down to the screen's resolution.
#define TOVIK_LOGO_LARGE_BITMAP 3
