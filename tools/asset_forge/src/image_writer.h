// Writes a finished picture in the format its name asks for: ".png", ".jpg" (opaque sheets) or ".webp".
#pragma once

#include <cairo.h>

#include <filesystem>

namespace forge {

// Throws with the path when the file cannot be written or the extension is not one of the three.
void writeImage(cairo_surface_t* surface, const std::filesystem::path& path);

}  // namespace forge
