// A drawing surface for one picture: cairo underneath, with the game look's shared strokes on top
// (gradient fills, outlines, soft drop shadows, outlined text and Twemoji pictures).
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "color.h"

namespace forge {

class EmojiLibrary;

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
};

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

Surface makeSurface(int width, int height);

class Canvas {
public:
    using PathFn = std::function<void(cairo_t*)>;

    Canvas(int width, int height, const EmojiLibrary& emoji);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return _cr; }
    int width() const { return _width; }
    int height() const { return _height; }
    Box bounds() const { return {0, 0, double(_width), double(_height)}; }
    // Hands the finished picture over; the canvas must not be drawn on afterwards.
    Surface release();

    /* PATHS */
    static void roundedRect(cairo_t* cr, const Box& b, double radius);
    static void ellipse(cairo_t* cr, const Box& b);
    static void star(cairo_t* cr, const Box& b, int points, double innerRatio);

    /* FILLS */
    void fillVertical(const PathFn& path, const Rgba& top, const Rgba& bottom, const Box& span);
    void fillAcross(const PathFn& path, const Rgba& left, const Rgba& right, const Box& span);
    void fillRadial(const PathFn& path, const Rgba& inner, const Rgba& outer, const Box& span);
    void fill(const PathFn& path, const Rgba& colour);
    void stroke(const PathFn& path, const Rgba& colour, double width);
    // A blurred copy of the shape in colour, offset by (dx, dy), under whatever is drawn next.
    void shadow(const PathFn& path, const Rgba& colour, double dx, double dy, double blur);
    // Draws whatever draw() paints, with a soft shadow of its silhouette beneath it.
    // The canvas calls inside draw() go to a layer of their own while it runs.
    // Both kinds of shadow shrink where the picture leaves them too little room (see fitShadow).
    void withShadow(const std::function<void()>& draw, const Rgba& colour, double dx, double dy, double blur);
    // The classic glossy look: gradient body, darker outline, soft highlight over the top half.
    void glossy(const PathFn& path, const Box& span, const Rgba& base, double outline);

    /* TEXT AND PICTURES */
    void text(const std::string& utf8, double cx, double cy, double size, const Rgba& fill, const Rgba& outline,
              double outlineWidth);
    // Text filled top to bottom with a gradient; gives the width the text advances by.
    double textGradient(const std::string& utf8, double cx, double cy, double size, const Rgba& top, const Rgba& bottom,
                        const Rgba& outline, double outlineWidth);
    // The advance width of the text at that size, for laying out glyphs.
    double textAdvance(const std::string& utf8, double size);
    // hue, when given, recolours the picture keeping its light and shade (a blue crab for a stronger rank).
    void emoji(const std::string& code, const Box& b, const Rgba* hue = nullptr);

private:
    // Paints the blurred silhouette of ink (a surface of the canvas's size) in device space.
    void castShadow(cairo_surface_t* ink, const Rgba& colour, double dx, double dy, double blur);

    int _width;
    int _height;
    cairo_surface_t* _surface = nullptr;
    cairo_t* _cr = nullptr;
    const EmojiLibrary& _emoji;
};

// Blurs a picture in place by three box passes of the given radii across and down (close to a Gaussian).
void blurSurface(cairo_surface_t* surface, int radiusX, int radiusY);

}  // namespace forge
