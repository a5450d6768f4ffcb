/*
 * Picks an encoder by the file's extension and writes a cairo image surface through it. PNG goes
 * straight to cairo, which undoes the premultiplied alpha itself; JPEG and WebP first pass through
 * straightRgba, which gives a tightly packed buffer of w * 4 bytes per row.
 */
#include "image_writer.h"

#include <jpeglib.h>
#include <webp/encode.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace forge {

namespace {

// Cairo keeps premultiplied native-endian ARGB; encoders want straight RGBA.
std::vector<uint8_t> straightRgba(cairo_surface_t* surface, int& w, int& h) {
    cairo_surface_flush(surface);
    w = cairo_image_surface_get_width(surface);
    h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by the stride, which may be wider than w * 4 bytes.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            uint8_t* o = &out[(static_cast<size_t>(y) * w + x) * 4];
            // Undoes the premultiplication with rounding: colour 64 at alpha 128 gives (64 * 255 +
            // 64) / 128 = 128. Alpha 0 gives 0 and avoids a division by zero, and the cap keeps a
            // colour above its alpha within a byte.
            auto un = [a](uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
            o[0] = static_cast<uint8_t>(un((p >> 16) & 0xff));
            o[1] = static_cast<uint8_t>(un((p >> 8) & 0xff));
            o[2] = static_cast<uint8_t>(un(p & 0xff));
            o[3] = static_cast<uint8_t>(a);
        }
    }
    return out;
}

void writeJpeg(cairo_surface_t* surface, const std::filesystem::path& path) {
    int w = 0, h = 0;
    const std::vector<uint8_t> rgba = straightRgba(surface, w, h);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path.string());
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = w;
    info.image_height = h;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before; they also reset the quality,
    // which therefore comes after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
    // jpeg_write_scanlines advances next_scanline, so the loop needs no counter of its own.
    while (info.next_scanline < info.image_height) {
        const uint8_t* src = &rgba[static_cast<size_t>(info.next_scanline) * w * 4];
        for (int x = 0; x < w; ++x) {
            // A sheet in JPEG has no alpha: transparent pixels become the sea colour behind them.
            const double a = src[x * 4 + 3] / 255.0;
            const uint8_t bg[3] = {28, 132, 178};
            // The colour is straight here, so alpha is applied just once. White at alpha 128 gives
            // red 128 + 28 * 127 / 255 = 141 after truncation.
            for (int c = 0; c < 3; ++c) row[x * 3 + c] = static_cast<uint8_t>(src[x * 4 + c] * a + bg[c] * (1 - a));
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

void writeWebp(cairo_surface_t* surface, const std::filesystem::path& path) {
    int w = 0, h = 0;
    const std::vector<uint8_t> rgba = straightRgba(surface, w, h);
    uint8_t* encoded = nullptr;
    const size_t size = WebPEncodeLosslessRGBA(rgba.data(), w, h, w * 4, &encoded);
    if (size == 0) throw std::runtime_error("cannot encode " + path.string());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(encoded), static_cast<std::streamsize>(size));
    // The buffer was allocated by libwebp and is freed before the stream is checked, so the throw
    // below does not leak it.
    WebPFree(encoded);
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void writeImage(cairo_surface_t* surface, const std::filesystem::path& path) {
    // The extension keeps its dot and is compared with case, so ".PNG" and ".jpeg" both throw.
    const std::string ext = path.extension().string();
    if (ext == ".png") {
        if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot write " + path.string());
    } else if (ext == ".jpg") {
        writeJpeg(surface, path);
    } else if (ext == ".webp") {
        writeWebp(surface, path);
    } else {
        throw std::runtime_error("no writer for the picture " + path.string());
    }
}

}  // namespace forge
