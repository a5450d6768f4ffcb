/*
 * Fills indexed triangles into an image in memory, one row at a time. rasterTriangles checks the
 * indices and hands each triangle to rasterTriangle, which builds three edges and a plane per
 * attribute, then narrows every row to a span of pixels whose centres lie inside. Spans with a
 * texture, one colour and normal or additive blending go to texturedSpan, which works on packed
 * pixels; the others go pixel by pixel through Sampler and blendPixel. Both routes must keep the
 * same edge clamping and blend rounding. Each row is computed from its own centre, not from the
 * row above, so its pixels do not depend on how the image is cut into bands.
 */
#include "engine/render/raster.h"

#include <algorithm>
#include <cmath>

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace eng {

namespace {

struct Rgba {
    int r, g, b, a;
};

// Divides by 255 without a division, rounding down, for 0 to 255 * 255. 255 gives (255 + 1 + 0) >>
// 8 = 1, 254 gives 0, and 65025 gives 65280 >> 8 = 255, so full times full stays full.
inline int div255(int v) {
    return (v + 1 + (v >> 8)) >> 8;
}

inline Rgba unpack(std::uint32_t p) {
    return {channel(p, 0), channel(p, 1), channel(p, 2), channel(p, 3)};
}

// Texture lookups clamp to the edge: repeating pictures are split into one piece per repeat before this.
class Sampler {
public:
    // Keeps a bare pointer to the texture's pixels, so the texture must stay alive and unchanged
    // while the sampler is used.
    explicit Sampler(const Texture& texture)
        : _pixels(texture.getImage().pixels.data()),
          _w(texture.getPixelsWide()),
          _h(texture.getPixelsHigh()),
          _linear(texture.getFilter() == TextureFilter::LINEAR) {}

    Rgba sample(float u, float v) const {
        if (!_linear) {
            // At u = 1 the product equals the width, one past the last texel; the clamp brings it
            // back.
            const int x = std::clamp(static_cast<int>(u * _w), 0, _w - 1);
            const int y = std::clamp(static_cast<int>(v * _h), 0, _h - 1);
            return unpack(_pixels[y * _w + x]);
        }
        // Texel centres lie at +0.5, so half a texel is taken off before splitting into index and
        // weight. With a width of 4 and u = 0.5, fx is 1.5: texels 1 and 2 at weight 128 each.
        const float fx = u * _w - 0.5f;
        const float fy = v * _h - 0.5f;
        // floor, not a plain cast: at u = 0 fx is -0.5, which must give index -1 and a positive
        // weight. Both neighbours then clamp to texel 0.
        const int x0 = static_cast<int>(std::floor(fx));
        const int y0 = static_cast<int>(std::floor(fy));
        const int wx = static_cast<int>((fx - x0) * 256.0f);
        const int wy = static_cast<int>((fy - y0) * 256.0f);
        const int xa = std::clamp(x0, 0, _w - 1), xb = std::clamp(x0 + 1, 0, _w - 1);
        const int ya = std::clamp(y0, 0, _h - 1), yb = std::clamp(y0 + 1, 0, _h - 1);
        const std::uint32_t p00 = _pixels[ya * _w + xa], p10 = _pixels[ya * _w + xb];
        const std::uint32_t p01 = _pixels[yb * _w + xa], p11 = _pixels[yb * _w + xb];
        auto mix = [&](int c) {
            const int top = channel(p00, c) * (256 - wx) + channel(p10, c) * wx;
            const int bottom = channel(p01, c) * (256 - wx) + channel(p11, c) * wx;
            // The two weights each add up to 256, so the sum is scaled by 65536; 32768 rounds it
            // to nearest.
            return (top * (256 - wy) + bottom * wy + 32768) >> 16;
        };
        return {mix(0), mix(1), mix(2), mix(3)};
    }

private:
    const std::uint32_t* _pixels;
    int _w, _h;
    bool _linear;
};

// The plain form of every blend mode, one channel at a time. NORMAL with source 200 at alpha 128
// over 100 gives (200 * 128 + 100 * 127) / 255 = 150.
inline std::uint32_t blendPixel(std::uint32_t dstPixel, const Rgba& s, BlendMode blend) {
    Rgba d = unpack(dstPixel);
    switch (blend) {
        case BlendMode::NORMAL:
            d.r = div255(s.r * s.a + d.r * (255 - s.a));
            d.g = div255(s.g * s.a + d.g * (255 - s.a));
            d.b = div255(s.b * s.a + d.b * (255 - s.a));
            d.a = s.a + div255(d.a * (255 - s.a));
            break;
        // The destination's alpha is left as it was; only colour is added.
        case BlendMode::ADDITIVE:
            d.r = std::min(255, d.r + div255(s.r * s.a));
            d.g = std::min(255, d.g + div255(s.g * s.a));
            d.b = std::min(255, d.b + div255(s.b * s.a));
            break;
        // The source colour already contains its alpha and is not multiplied again. The minimum
        // catches a colour too bright for its alpha, which could otherwise pass 255 and wrap in
        // the cast below.
        case BlendMode::PREMULTIPLIED:
            d.r = std::min(255, s.r + div255(d.r * (255 - s.a)));
            d.g = std::min(255, s.g + div255(d.g * (255 - s.a)));
            d.b = std::min(255, s.b + div255(d.b * (255 - s.a)));
            d.a = s.a + div255(d.a * (255 - s.a));
            break;
        case BlendMode::MASK_IN:
        case BlendMode::MASK_OUT: {
            // Masks use only the source's alpha and scale all four destination channels by it:
            // with MASK_IN, alpha 128 turns 200 into 100.
            const int keep = blend == BlendMode::MASK_IN ? s.a : 255 - s.a;
            d = {div255(d.r * keep), div255(d.g * keep), div255(d.b * keep), div255(d.a * keep)};
            break;
        }
    }
    return packRgba(static_cast<std::uint8_t>(d.r), static_cast<std::uint8_t>(d.g), static_cast<std::uint8_t>(d.b),
                    static_cast<std::uint8_t>(d.a));
}

// Two 8-bit channels a word (red and blue, or green and alpha), each in a 16-bit lane.
constexpr std::uint32_t kLanes = 0x00FF00FFu;

// Both lanes divided by 255, rounded as div255 does; each lane must hold at most 255 * 255.
inline std::uint32_t div255Lanes(std::uint32_t x) {
    // The largest lane sum is 65025 + 1 + 254 = 65280, below 65536, so the lower lane never
    // carries into the upper one.
    return ((x + 0x00010001u + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

// a * (256 - f) + b * f over 256 for all four channels; f is 0 to 256.
inline std::uint32_t lerpPixel(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    // A lane reaches at most 255 * 256 = 65280 and so fits its 16 bits. For 100 and 200 at f = 64:
    // (100 * 192 + 200 * 64) >> 8 = 125.
    const std::uint32_t rb = ((((a & kLanes) * (256 - f)) + ((b & kLanes) * f)) >> 8) & kLanes;
    // Green and alpha were shifted down before the multiplication, so their results already sit in
    // the right bytes; masking replaces the shift back.
    const std::uint32_t ga = ((((a >> 8) & kLanes) * (256 - f)) + (((b >> 8) & kLanes) * f)) & ~kLanes;
    return rb | ga;
}

// Multiplies each channel by the colour's, where 255 means unchanged.
inline std::uint32_t modulate(std::uint32_t texel, const Rgba& c) {
    return packRgba(static_cast<std::uint8_t>(div255(channel(texel, 0) * c.r)),
                    static_cast<std::uint8_t>(div255(channel(texel, 1) * c.g)),
                    static_cast<std::uint8_t>(div255(channel(texel, 2) * c.b)),
                    static_cast<std::uint8_t>(div255(channel(texel, 3) * c.a)));
}

// Source over and additive on packed pixels: the same results as blendPixel, two channels at a time.
inline std::uint32_t blendNormal(std::uint32_t d, std::uint32_t s) {
    const std::uint32_t sa = s >> 24;
    // An opaque source replaces the pixel, which the formula below would also give.
    if (sa == 255) return s;
    const std::uint32_t inv = 255 - sa;
    // The two factors add up to 255, which keeps each lane within the range div255Lanes needs.
    const std::uint32_t rb = div255Lanes((s & kLanes) * sa + (d & kLanes) * inv);
    // A source alpha lane of 255 makes the alpha come out as sa + da * (255 - sa) / 255.
    const std::uint32_t ga = div255Lanes((((s >> 8) & 0xFFu) | 0x00FF0000u) * sa + ((d >> 8) & kLanes) * inv);
    return rb | (ga << 8);
}

inline std::uint32_t blendAdditive(std::uint32_t d, std::uint32_t s) {
    const std::uint32_t sa = s >> 24;
    const std::uint32_t rb = (d & kLanes) + div255Lanes((s & kLanes) * sa);
    // Green is handled alone because the lane beside it is alpha, which additive blending must
    // preserve.
    const std::uint32_t g = ((d >> 8) & 0xFFu) + div255(static_cast<int>(((s >> 8) & 0xFFu) * sa));
    // Saturate each lane at 255.
    const std::uint32_t over = rb & 0x01000100u;
    // A sum past 255 sets the bit just above its lane, and subtracting the shifted bit turns it
    // into eight ones. 200 + 100 = 300 is 0x12C: over is 0x100, the fill is 0xFF, and the lane
    // ends at 255.
    const std::uint32_t rbSat = (rb | (over - (over >> 8))) & kLanes;
    return rbSat | (std::min<std::uint32_t>(g, 255) << 8) | (d & 0xFF000000u);
}

// A span of a textured triangle with one colour, in normal or additive blending: the hot loop of every
// sprite, label and particle. Texel positions step in 16.16 fixed point.
template <bool Linear, bool Additive>
void texturedSpan(std::uint32_t* row, int xs, int xe, const Texture& texture, float u, float v, float du, float dv,
                  const Rgba& color) {
    const std::uint32_t* texels = texture.getImage().pixels.data();
    const int w = texture.getPixelsWide(), h = texture.getPixelsHigh();
    const float half = Linear ? 0.5f : 0.0f;
    // 64 bits leave room for the whole-texel part above the 16 fraction bits; the step is rounded
    // once and then added per pixel.
    auto fixed = [](float f) { return static_cast<std::int64_t>(std::llround(f * 65536.0f)); };
    std::int64_t tx = fixed(u * w - half), ty = fixed(v * h - half);
    const std::int64_t dtx = fixed(du * w), dty = fixed(dv * h);
    // Modulating by full white returns the texel unchanged, so it can be skipped for the whole
    // span.
    const bool white = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    for (int x = xs; x < xe; ++x, tx += dtx, ty += dty) {
        // The shift rounds down for negative positions too, matching the floor in Sampler; the
        // clamps then handle the borders.
        const int ix = static_cast<int>(tx >> 16), iy = static_cast<int>(ty >> 16);
        std::uint32_t texel;
        if constexpr (Linear) {
            // The top 8 of the 16 fraction bits are the weight, 0 to 255.
            const auto fx = static_cast<std::uint32_t>((tx >> 8) & 0xFF),
                       fy = static_cast<std::uint32_t>((ty >> 8) & 0xFF);
            const int xa = std::clamp(ix, 0, w - 1), xb = std::clamp(ix + 1, 0, w - 1);
            const std::uint32_t* ra = texels + static_cast<std::ptrdiff_t>(std::clamp(iy, 0, h - 1)) * w;
            const std::uint32_t* rb = texels + static_cast<std::ptrdiff_t>(std::clamp(iy + 1, 0, h - 1)) * w;
            texel = lerpPixel(lerpPixel(ra[xa], ra[xb], fx), lerpPixel(rb[xa], rb[xb], fx), fy);
        } else {
            texel = texels[static_cast<std::ptrdiff_t>(std::clamp(iy, 0, h - 1)) * w + std::clamp(ix, 0, w - 1)];
        }
        if (texel < 0x01000000u) continue;  // clear texels change nothing in these modes
        if (!white) texel = modulate(texel, color);
        row[x] = Additive ? blendAdditive(row[x], texel) : blendNormal(row[x], texel);
    }
}

// A value that varies linearly over the triangle: value at (x, y) = base + dx * x + dy * y.
struct Plane {
    float base = 0.0f, dx = 0.0f, dy = 0.0f;
    float at(float x, float y) const { return base + dx * x + dy * y; }
};

struct Edge {
    float a, b, c;  // a * x + b * y + c >= 0 inside
    bool topLeft;   // pixels exactly on a shared edge go to one side only
};

// Two triangles sharing an edge walk it in opposite directions. The coefficients are worked out from the edge's
// ends in one fixed order and only then negated for the other direction, so both triangles find the very same
// crossing on every row: rounded separately, they could each stop short of it and leave a pixel of seam.
Edge makeEdge(const Vec2& p, const Vec2& q) {
    // The end with the smaller y comes first, or the smaller x when both are level, whichever way
    // the caller passes them.
    const bool reversed = p.y > q.y || (p.y == q.y && p.x > q.x);
    const Vec2& from = reversed ? q : p;
    const Vec2& to = reversed ? p : q;
    float a = from.y - to.y;
    float b = to.x - from.x;
    float c = -(a * from.x + b * from.y);
    if (reversed) a = -a, b = -b, c = -c;
    // With y down, a > 0 means the inside lies to the right, a left edge; a == 0 with b > 0 means
    // it lies below, a top edge.
    return {a, b, c, a > 0.0f || (a == 0.0f && b > 0.0f)};
}

void rasterTriangle(Image& target, const RowBand& band, const Texture* texture, const Sampler* sampler,
                    const Vertex* va, const Vertex* vb, const Vertex* vc, BlendMode blend) {
    float area = (vb->pos.x - va->pos.x) * (vc->pos.y - va->pos.y) - (vb->pos.y - va->pos.y) * (vc->pos.x - va->pos.x);
    // This is twice the signed area. Slivers near zero cover nothing useful and would blow up the
    // divisions by area below.
    if (std::fabs(area) < 1e-6f) return;
    // Swapping two corners makes the inside positive for all three edges, so mirrored triangles
    // are filled as well.
    if (area < 0.0f) {
        std::swap(vb, vc);
        area = -area;
    }
    const Edge eab = makeEdge(va->pos, vb->pos), ebc = makeEdge(vb->pos, vc->pos), eca = makeEdge(vc->pos, va->pos);
    // Barycentric weight planes of a, b and c, then every attribute as their blend.
    auto plane = [&](float fa, float fb, float fc) {
        // An edge's function is zero at its own two corners and equals area at the opposite one.
        // Dividing by area thus gives weight 1 at that corner, and the weighted sum reproduces the
        // three corner values.
        return Plane{(fa * ebc.c + fb * eca.c + fc * eab.c) / area, (fa * ebc.a + fb * eca.a + fc * eab.a) / area,
                     (fa * ebc.b + fb * eca.b + fc * eab.b) / area};
    };
    const Plane pu = plane(va->u, vb->u, vc->u), pv = plane(va->v, vb->v, vc->v);
    const bool flatColor = va->color == vb->color && va->color == vc->color;
    const Plane pr = plane(va->color.r, vb->color.r, vc->color.r), pg = plane(va->color.g, vb->color.g, vc->color.g);
    const Plane pb = plane(va->color.b, vb->color.b, vc->color.b), pa = plane(va->color.a, vb->color.a, vc->color.a);

    const float minY = std::min({va->pos.y, vb->pos.y, vc->pos.y}), maxY = std::max({va->pos.y, vb->pos.y, vc->pos.y});
    const float minX = std::min({va->pos.x, vb->pos.x, vc->pos.x}), maxX = std::max({va->pos.x, vb->pos.x, vc->pos.x});
    // Bounds are generous by a pixel and limited to image and band; the edge tests decide what is
    // filled.
    const int y0 = std::max({0, band.first, static_cast<int>(std::floor(minY))});
    const int y1 = std::min({target.height, band.last, static_cast<int>(std::ceil(maxY)) + 1});
    const int bx0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int bx1 = std::min(target.width, static_cast<int>(std::ceil(maxX)) + 1);
    const Edge* edges[3] = {&eab, &ebc, &eca};
    const bool fastPath =
        texture != nullptr && flatColor && (blend == BlendMode::NORMAL || blend == BlendMode::ADDITIVE);
    const bool linear = texture != nullptr && texture->getFilter() == TextureFilter::LINEAR;

    for (int y = y0; y < y1; ++y) {
        const float yc = y + 0.5f;
        int xs = bx0, xe = bx1;
        for (const Edge* e : edges) {
            const float k = e->b * yc + e->c;
            // A level edge cannot bound x: it either accepts the whole row or empties it. An
            // emptied row stays empty, since the other edges only raise xs or lower xe.
            if (e->a == 0.0f) {
                if (!(k > 0.0f || (k == 0.0f && e->topLeft))) xe = xs;
                continue;
            }
            // Pixel centres i + 0.5 on the inside of a * x + k = 0.
            const float t = -k / e->a - 0.5f;
            if (e->a > 0.0f) {
                // ceil on both sides makes the span half-open. For an edge crossing at x = 10.5, t
                // is 10: the triangle to its right starts at pixel 10 and the one to its left ends
                // before it, so that pixel is drawn once.
                xs = std::max(xs, static_cast<int>(std::ceil(t)));
            } else {
                xe = std::min(xe, static_cast<int>(std::ceil(t)));
            }
        }
        if (xs >= xe) continue;
        std::uint32_t* row = &target.pixels[static_cast<std::size_t>(y) * target.width];
        const float xc0 = xs + 0.5f;
        // Attributes are taken at the first pixel's centre and stepped by their x slope from
        // there.
        float u = pu.at(xc0, yc), v = pv.at(xc0, yc);
        float cr = pr.at(xc0, yc), cg = pg.at(xc0, yc), cb = pb.at(xc0, yc), ca = pa.at(xc0, yc);
        Rgba col{va->color.r, va->color.g, va->color.b, va->color.a};
        if (fastPath) {
            const bool additive = blend == BlendMode::ADDITIVE;
            if (linear) {
                (additive ? texturedSpan<true, true> : texturedSpan<true, false>)(row, xs, xe, *texture, u, v, pu.dx,
                                                                                  pv.dx, col);
            } else {
                (additive ? texturedSpan<false, true> : texturedSpan<false, false>)(row, xs, xe, *texture, u, v, pu.dx,
                                                                                    pv.dx, col);
            }
            continue;
        }
        for (int x = xs; x < xe; ++x) {
            if (!flatColor) {
                // Adding 0.5 rounds to nearest; the clamp absorbs small overshoots from stepping
                // in floats.
                col = {std::clamp(static_cast<int>(cr + 0.5f), 0, 255), std::clamp(static_cast<int>(cg + 0.5f), 0, 255),
                       std::clamp(static_cast<int>(cb + 0.5f), 0, 255),
                       std::clamp(static_cast<int>(ca + 0.5f), 0, 255)};
                cr += pr.dx, cg += pg.dx, cb += pb.dx, ca += pa.dx;
            }
            Rgba s = col;
            if (sampler != nullptr) {
                const Rgba t = sampler->sample(u, v);
                s = {div255(t.r * col.r), div255(t.g * col.g), div255(t.b * col.b), div255(t.a * col.a)};
                u += pu.dx, v += pv.dx;
            }
            // A source with zero alpha must still be written for MASK_IN, where it erases the
            // pixel. For MASK_OUT it keeps everything, so skipping is right.
            if (s.a != 0 || blend == BlendMode::MASK_IN) row[x] = blendPixel(row[x], s, blend);
        }
    }
}

}  // namespace

void rasterTriangles(Image& target, const RowBand& band, const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const std::uint16_t> indices, BlendMode blend) {
    std::optional<Sampler> sampler;
    // A texture without pixels is treated as none, and the triangles are filled with their vertex
    // colours.
    if (texture != nullptr && !texture->getImage().empty()) sampler.emplace(*texture);
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // An index past the vertices drops its own triangle only.
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size()) {
            continue;
        }
        // Texture and sampler are passed or withheld together, so the fast path never reads an
        // empty image.
        rasterTriangle(target, band, sampler ? texture : nullptr, sampler ? &*sampler : nullptr, &vertices[indices[i]],
                       &vertices[indices[i + 1]], &vertices[indices[i + 2]], blend);
    }
}

}  // namespace eng
