// A back end that draws nothing: frames are visited as a window's would be (clipping nodes take their scratch
// targets), for runs that measure the game-loop work or survey what is drawn. `realTime` makes frames not wait for
// pictures decoding in the background, as a window's do.
#pragma once

#include "engine/render/renderer.h"

namespace eng {

class NullRenderer : public Renderer {
public:
    NullRenderer(Size output, bool realTime) : _output(output), _realTime(realTime) {}
    void beginFrame(const Color4B&) override { resetTargets(); }
    void endFrame() override {}
    Size getOutputSize() const override { return _output; }
    bool presentsInRealTime() const override { return _realTime; }
    bool drawsTargetsInMemory() const override { return false; }

protected:
    void submit(const Texture*, std::span<const Vertex>, std::span<const std::uint16_t>, BlendMode) override {}
    void bindTarget(Texture*, std::optional<Color4B>) override {}

private:
    Size _output;
    bool _realTime;
};

}  // namespace eng
