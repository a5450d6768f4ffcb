// The drawing back end the director renders each frame through; nodes draw themselves into it.
#pragma once

#include <string>

#include "engine/base/affine_transform.h"
#include "engine/base/color.h"
#include "engine/base/rect.h"

namespace eng {

class Renderer {
public:
    virtual ~Renderer() = default;

    /* FRAME */
    virtual void beginFrame(const Color4B& clearColor) = 0;
    virtual void endFrame() = 0;

    /* PRIMITIVES */
    // A filled rectangle given in node space, already carrying the node's displayed opacity in `color.a`.
    virtual void drawSolidRect(const AffineTransform& nodeToWorld, const Rect& rect, const Color4B& color) = 0;

    /* CAPTURE */
    // Back ends that can read their pixels back (the off-screen one) save a PNG of the last frame.
    virtual bool canCapture() const { return false; }
    virtual bool capture([[maybe_unused]] const std::string& pngPath) { return false; }
};

}  // namespace eng
