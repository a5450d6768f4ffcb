// The drawing back end the director renders each frame through; nodes draw themselves into it as textured
// triangles in world (design) coordinates. The base class maps them onto the current target and keeps the
// state shared by both back ends: the target stack, the stencil mode and scratch buffers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/types.h"

namespace eng {

class DrawnSizes;
class Texture;

enum class BlendMode {
    // Source over, straight alpha.
    NORMAL,
    // Source alpha, one: glows and light effects.
    ADDITIVE,
    // Source already multiplied by its alpha (the contents of a render target).
    PREMULTIPLIED,
    // Keeps the target where the source is opaque, clears it elsewhere (dst *= srcAlpha).
    MASK_IN,
    // Clears the target where the source is opaque (dst *= 1 - srcAlpha).
    MASK_OUT,
};

// Positions in world coordinates (y up) when handed to drawTriangles; texture coordinates 0-1 from the
// top-left of the texture.
struct Vertex {
    Vec2 pos;
    float u = 0.0f;
    float v = 0.0f;
    Color4B color;
};

class Renderer {
public:
    Renderer();
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /* FRAME */
    virtual void beginFrame(const Color4B& clearColor) = 0;
    virtual void endFrame() = 0;
    // The output's size in pixels (the window or the off-screen frame).
    virtual Size getOutputSize() const = 0;
    // The world rectangle the output shows (by default the output's own pixels) and the part of the output it is
    // shown in, in fractions of the output's width and height from its top-left (all of it, or less in a window
    // with bars). Nothing is drawn outside that part.
    void setView(const Rect& worldRect, const Rect& shownIn = Rect(0.0f, 0.0f, 1.0f, 1.0f));
    Rect getView() const;
    // The output pixels the view is shown in (y down from the top-left).
    Rect getViewportPixels() const;

    // True for a display shown on the wall clock, where frames never wait for pictures decoding in the
    // background; off-screen back ends run on a stepped clock and wait for them, so every run goes the same.
    virtual bool presentsInRealTime() const { return false; }
    // False for back ends that keep their render targets on the graphics card only.
    virtual bool drawsTargetsInMemory() const { return true; }

    /* CAPTURE */
    // Back ends that can read their pixels back save a PNG of the last frame.
    virtual bool canCapture() const { return false; }
    virtual bool capture([[maybe_unused]] const std::string& pngPath) { return false; }

    /* DRAWING */
    // Triangles as index triples into `vertices`; no texture draws the vertex colours alone.
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       BlendMode blend);
    // A convenience for the common four-corner quad (bottom-left, bottom-right, top-right, top-left).
    void drawQuad(const Texture* texture, const Vertex (&corners)[4], BlendMode blend);

    /* TARGETS */
    // Draws into `target` until the matching popTarget; `worldRect` is the world area it covers.
    void pushTarget(const std::shared_ptr<Texture>& target, const Rect& worldRect,
                    std::optional<Color4B> clear = Color4B{0, 0, 0, 0});
    void popTarget();
    // Covers the current view at the viewport's resolution, one buffer per nesting level; valid until the
    // renderer is destroyed. Clipping nodes compose their content in these.
    std::shared_ptr<Texture> getScratchTarget(int level);
    // The world rectangle the current target covers.
    Rect getTargetWorldRect() const;

    /* SURVEY */
    // Every picture drawn from then on is recorded there (null stops it); the survey outlives the renderer's use.
    void setDrawnSizes(DrawnSizes* survey) { _drawnSizes = survey; }

    /* STENCIL */
    // While on, everything drawn is turned into a white coverage mask: a threshold below 1 keeps only the
    // texels whose alpha is above it, 1 or more keeps the whole shape.
    void setStencilMode(std::optional<float> alphaThreshold) { _stencilThreshold = alphaThreshold; }
    std::optional<float> getStencilMode() const { return _stencilThreshold; }

protected:
    // Back ends receive positions in pixels of the bound target (y down) and draw them.
    virtual void submit(const Texture* texture, std::span<const Vertex> pixelVertices,
                        std::span<const std::uint16_t> indices, BlendMode blend) = 0;
    // Binds a target (null: the output) and clears it when asked.
    virtual void bindTarget(Texture* target, std::optional<Color4B> clear) = 0;
    // Called by back ends at the start of a frame: the target stack is emptied.
    void resetTargets();

private:
    struct TargetFrame {
        std::shared_ptr<Texture> target;
        Rect worldRect;
        AffineTransform worldToPixels;
    };

    Rect _view;
    bool _viewSet = false;
    Rect _shownIn{0.0f, 0.0f, 1.0f, 1.0f};
    std::vector<TargetFrame> _targets;
    std::vector<std::shared_ptr<Texture>> _scratch;
    std::optional<float> _stencilThreshold;
    std::vector<Vertex> _pixelVertices;
    DrawnSizes* _drawnSizes = nullptr;
};

}  // namespace eng
