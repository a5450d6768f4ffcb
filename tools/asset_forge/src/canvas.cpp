/*
 * Draws shapes, text and emoji pictures with cairo on one ARGB surface. A shape comes in as a
 * callback that adds its outline to the context it is handed, so one callback serves for filling,
 * stroking and casting a shadow. Shadows are built on extra surfaces of the canvas's size:
 * castShadow takes the drawn ink, tints and blurs its silhouette and paints it, and withShadow
 * then puts the ink on top. While withShadow runs its callback, _cr points at such a surface, so
 * drawing code must go through the canvas or cr() and not keep an older context.
 */
#include "canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "emoji_library.h"
#include "shadow_fit.h"

namespace forge {

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// FreeType faces are not safe to share between threads, so each worker opens the game font once for itself.
cairo_font_face_t* threadFont() {
    struct Font {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        cairo_font_face_t* cairoFace = nullptr;
        Font() {
            if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not start");
            if (FT_New_Face(library, kFontFile, 0, &face) != 0)
                throw std::runtime_error(std::string("font ") + kFontFile + " is missing (install fonts-wqy-microhei)");
            cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
        }
        // The order is the reverse of the opening: cairo's face uses the FreeType face, which
        // belongs to the library.
        ~Font() {
            cairo_font_face_destroy(cairoFace);
            FT_Done_Face(face);
            FT_Done_FreeType(library);
        }
    };
    thread_local Font font;
    return font.cairoFace;
}

void setSource(cairo_t* cr, const Rgba& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// One box pass along a line of count samples, read every srcStride bytes and written every dstStride bytes.
void boxBlurLine(const uint8_t* src, int srcStride, uint8_t* dst, int dstStride, int count, int radius) {
    // A running sum gives the mean of 2 * radius + 1 samples, with the end samples repeated beyond
    // the edges. For 3, 6, 9 and radius 1 the sums are 12, 18 and 24, giving 4, 6 and 8. The
    // source must not be the destination, because samples already passed are read again when they
    // leave the window.
    const int window = radius * 2 + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += src[std::clamp(i, 0, count - 1) * srcStride];
    for (int i = 0; i < count; ++i) {
        dst[i * dstStride] = static_cast<uint8_t>(sum / window);
        const int add = std::min(i + radius + 1, count - 1);
        const int drop = std::max(i - radius, 0);
        sum += src[add * srcStride] - src[drop * srcStride];
    }
}

}  // namespace

Surface makeSurface(int width, int height) {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

void blurSurface(cairo_surface_t* surface, int radiusX, int radiusY) {
    if (radiusX < 1 && radiusY < 1) return;
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    std::vector<uint8_t> line(static_cast<size_t>(std::max(w, h)) * 4);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h && radiusX > 0; ++y) {
            uint8_t* row = data + static_cast<size_t>(y) * stride;
            // The four bytes of a pixel are blurred alike. Colour is stored multiplied by alpha,
            // so clear pixels add no dark fringe.
            for (int c = 0; c < 4; ++c) boxBlurLine(row + c, 4, line.data() + c, 4, w, radiusX);
            std::copy(line.begin(), line.begin() + static_cast<size_t>(w) * 4, row);
        }
        for (int x = 0; x < w && radiusY > 0; ++x) {
            uint8_t* col = data + static_cast<size_t>(x) * 4;
            for (int c = 0; c < 4; ++c) boxBlurLine(col + c, stride, line.data() + c, 4, h, radiusY);
            for (int y = 0; y < h; ++y)
                std::copy_n(&line[static_cast<size_t>(y) * 4], 4, col + static_cast<size_t>(y) * stride);
        }
    }
    // The pixels were changed without cairo's knowledge; the flush above and this call keep its
    // view of the surface in step.
    cairo_surface_mark_dirty(surface);
}

Canvas::Canvas(int width, int height, const EmojiLibrary& emoji) : _width(width), _height(height), _emoji(emoji) {
    _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    _cr = cairo_create(_surface);
}

Canvas::~Canvas() {
    cairo_destroy(_cr);
    if (_surface) cairo_surface_destroy(_surface);
}

Surface Canvas::release() {
    cairo_surface_flush(_surface);
    Surface out(_surface);
    // The canvas's reference goes to the returned Surface, and this adds another for the
    // destructor to drop.
    cairo_surface_reference(_surface);
    return out;
}

void Canvas::roundedRect(cairo_t* cr, const Box& b, double radius) {
    // A radius over half the shorter side would make the corner arcs overlap. A box 40 by 20 with
    // radius 15 gets 10, a pill shape.
    const double r = std::min({radius, b.w / 2, b.h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x + b.w - r, b.y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, M_PI / 2);
    cairo_arc(cr, b.x + r, b.y + b.h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, b.x + r, b.y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Canvas::ellipse(cairo_t* cr, const Box& b) {
    cairo_save(cr);
    cairo_translate(cr, b.cx(), b.cy());
    cairo_scale(cr, b.w / 2, b.h / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path keeps its shape after the restore, and a later stroke then has an even width
    // instead of one stretched by the scale.
    cairo_restore(cr);
}

void Canvas::star(cairo_t* cr, const Box& b, int points, double innerRatio) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners take turns from the top. Five points give ten corners 36 degrees
        // apart, the odd ones pulled in by innerRatio.
        const double angle = -M_PI / 2 + i * M_PI / points;
        const double k = (i % 2 == 0) ? 1.0 : innerRatio;
        const double x = b.cx() + std::cos(angle) * b.w / 2 * k;
        const double y = b.cy() + std::sin(angle) * b.h / 2 * k;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

namespace {

// Fills the path with a two-stop gradient and takes the pattern back.
void fillGradient(cairo_t* cr, const Canvas::PathFn& path, cairo_pattern_t* p, const Rgba& from, const Rgba& to) {
    // The pattern is destroyed at the end, so callers pass a fresh one. Beyond the gradient's ends
    // cairo carries on the end colours, so a path may reach outside the span.
    cairo_pattern_add_color_stop_rgba(p, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(p, 1, to.r, to.g, to.b, to.a);
    cairo_new_path(cr);
    path(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

void Canvas::fillVertical(const PathFn& path, const Rgba& top, const Rgba& bottom, const Box& span) {
    fillGradient(_cr, path, cairo_pattern_create_linear(0, span.y, 0, span.y + span.h), top, bottom);
}

void Canvas::fillAcross(const PathFn& path, const Rgba& left, const Rgba& right, const Box& span) {
    fillGradient(_cr, path, cairo_pattern_create_linear(span.x, 0, span.x + span.w, 0), left, right);
}

void Canvas::fillRadial(const PathFn& path, const Rgba& inner, const Rgba& outer, const Box& span) {
    const double r = std::max(span.w, span.h) / 2;
    fillGradient(_cr, path, cairo_pattern_create_radial(span.cx(), span.cy(), 0, span.cx(), span.cy(), r), inner,
                 outer);
}

void Canvas::fill(const PathFn& path, const Rgba& colour) {
    cairo_new_path(_cr);
    path(_cr);
    setSource(_cr, colour);
    cairo_fill(_cr);
}

void Canvas::stroke(const PathFn& path, const Rgba& colour, double width) {
    cairo_new_path(_cr);
    path(_cr);
    setSource(_cr, colour);
    cairo_set_line_width(_cr, width);
    cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(_cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(_cr);
}

void Canvas::shadow(const PathFn& path, const Rgba& colour, double dx, double dy, double blur) {
    // The path runs in a new context without _cr's transform, so its coordinates are pixels of the
    // surface. The default opaque source is enough, as the mask in castShadow reads the ink's
    // alpha and not its colour.
    Surface ink = makeSurface(_width, _height);
    cairo_t* cr = cairo_create(ink.get());
    path(cr);
    cairo_fill(cr);
    cairo_destroy(cr);
    castShadow(ink.get(), colour, dx, dy, blur);
}

void Canvas::withShadow(const std::function<void()>& draw, const Rgba& colour, double dx, double dy, double blur) {
    Surface layer = makeSurface(_width, _height);
    cairo_t* cr = cairo_create(layer.get());
    cairo_matrix_t m;
    cairo_get_matrix(_cr, &m);
    // The layer takes over the current transform, so draw() lands where it would on the canvas
    // itself. A clip set on _cr is not carried over.
    cairo_set_matrix(cr, &m);
    std::swap(cr, _cr);
    draw();
    std::swap(cr, _cr);
    cairo_destroy(cr);
    castShadow(layer.get(), colour, dx, dy, blur);
    cairo_save(_cr);
    // The layer already holds device pixels, so a transform here would apply twice.
    cairo_identity_matrix(_cr);
    cairo_set_source_surface(_cr, layer.get(), 0, 0);
    cairo_paint(_cr);
    cairo_restore(_cr);
}

void Canvas::castShadow(cairo_surface_t* ink, const Rgba& colour, double dx, double dy, double blur) {
    // Half of blur, rounded, is the radius asked for: 6 asks for 3. What fitShadow returns is used
    // for both the offset and the blur.
    const ShadowFit fit = fitShadow(ink, dx, dy, static_cast<int>(std::lround(blur / 2)));
    Surface silhouette = makeSurface(_width, _height);
    cairo_t* cr = cairo_create(silhouette.get());
    setSource(cr, colour);
    cairo_mask_surface(cr, ink, fit.dx, fit.dy);
    cairo_destroy(cr);
    blurSurface(silhouette.get(), fit.radiusX, fit.radiusY);
    cairo_save(_cr);
    cairo_identity_matrix(_cr);
    cairo_set_source_surface(_cr, silhouette.get(), 0, 0);
    cairo_paint(_cr);
    cairo_restore(_cr);
}

void Canvas::glossy(const PathFn& path, const Box& span, const Rgba& base, double outline) {
    fillVertical(path, base.lighter(0.35), base.darker(0.15), span);
    cairo_save(_cr);
    cairo_new_path(_cr);
    path(_cr);
    cairo_clip(_cr);
    // For a span 100 by 50 at the origin the highlight is 84 by 21 at (8, 2). The clip keeps it
    // inside shapes that do not fill their span, such as a star.
    Box hi{span.x + span.w * 0.08, span.y + span.h * 0.04, span.w * 0.84, span.h * 0.42};
    fillVertical([&](cairo_t* cr) { roundedRect(cr, hi, hi.h / 2); }, {1, 1, 1, 0.55}, {1, 1, 1, 0.05}, hi);
    cairo_restore(_cr);
    // Drawn after the clip is lifted, as the clip would cut off the outer half of the line.
    if (outline > 0) stroke(path, base.darker(0.45), outline);
}

void Canvas::text(const std::string& utf8, double cx, double cy, double size, const Rgba& fill, const Rgba& outline,
                  double outlineWidth) {
    textGradient(utf8, cx, cy, size, fill, fill, outline, outlineWidth);
}

namespace {

// With hinting off, widths scale evenly with size, and what textAdvance measures agrees with what
// textGradient draws. Callers save and restore the context around it, since it changes the font
// settings.
void useGameFont(cairo_t* cr, double size) {
    cairo_set_font_face(cr, threadFont());
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace

double Canvas::textAdvance(const std::string& utf8, double size) {
    cairo_save(_cr);
    useGameFont(_cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(_cr, utf8.c_str(), &ext);
    cairo_restore(_cr);
    return ext.x_advance;
}

double Canvas::textGradient(const std::string& utf8, double cx, double cy, double size, const Rgba& top,
                            const Rgba& bottom, const Rgba& outline, double outlineWidth) {
    cairo_save(_cr);
    useGameFont(_cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(_cr, utf8.c_str(), &ext);
    cairo_font_extents_t font;
    cairo_font_extents(_cr, &font);
    // Centre on the font's cap band rather than on the glyphs' ink, so digits of one font share a baseline.
    const double x = cx - ext.x_advance / 2;
    // With ascent 40, descent 10 and size 48 the baseline lies 15 - 2.88 = 12.12 below cy.
    const double y = cy + (font.ascent - font.descent) / 2 - size * 0.06;
    cairo_new_path(_cr);
    cairo_move_to(_cr, x, y);
    cairo_text_path(_cr, utf8.c_str());
    if (outlineWidth > 0) {
        setSource(_cr, outline);
        // The fill covers the inner half of the line, so twice the width leaves outlineWidth
        // showing. The stroke keeps the path for that fill.
        cairo_set_line_width(_cr, outlineWidth * 2);
        cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(_cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - size / 2, 0, cy + size / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(_cr, p);
    cairo_fill(_cr);
    cairo_pattern_destroy(p);
    cairo_restore(_cr);
    return ext.x_advance;
}

void Canvas::emoji(const std::string& code, const Box& b, const Rgba* hue) {
    if (!hue) {
        _emoji.render(_cr, code, b);
        return;
    }
    cairo_push_group(_cr);
    _emoji.render(_cr, code, b);
    cairo_pattern_t* picture = cairo_pop_group(_cr);
    cairo_push_group(_cr);
    cairo_set_source(_cr, picture);
    cairo_paint(_cr);
    // This operator takes hue and saturation from the new colour and keeps the lightness beneath.
    cairo_set_operator(_cr, CAIRO_OPERATOR_HSL_COLOR);
    setSource(_cr, *hue);
    cairo_paint(_cr);
    cairo_pattern_t* tinted = cairo_pop_group(_cr);
    cairo_set_source(_cr, tinted);
    // The tint was painted over the whole group, so the picture's alpha cuts it back to the shape.
    cairo_mask(_cr, picture);
    cairo_pattern_destroy(tinted);
    cairo_pattern_destroy(picture);
}

}  // namespace forge
