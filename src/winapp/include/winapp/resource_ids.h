// The resources of tovik-at.exe, read by both the resource compiler and the C++ sources (so
// plain macros).
#pragma once

#define TOVIK_ICON_RESOURCE 1
#define TOVIK_LOGO_BITMAP 2
