// A drawing effect that stands in for a shader program, found by the program's shader file names
// ("tex_col_p.vsh" with "water_uv.fsh" or "water_flow.fsh", "rect_mask.vsh" with "rect_mask.fsh"), or made by
// kind, and fed uniforms by name as a program would be. Both back ends draw the effects with geometry, colour and
// derived textures, so they look alike everywhere.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/types.h"

namespace eng {

class Renderer;
class Texture;
struct TexCoords;

class ShaderEffect {
public:
    enum class Kind {
        // The texture drifts through the picture, repeating (the loading screen's water strip).
        WATER_UV,
        // The picture with the texture uniform "u_flowTex" streaming over it (the battle map's water).
        WATER_FLOW,
        // A colour over the whole picture except clear rectangles around given points (the build tip).
        RECT_MASK,
        // The picture in shades of grey.
        GREYSCALE,
        // A colour over the whole rectangle except a round hole with a soft edge (a spotlight). Uniforms:
        // "maskColor" (rgb 0-1), "center" (node space), "radius", "gradient" (edge width in radii),
        // "brightness" (bends the edge ramp: higher keeps the edge lighter for longer), "inversion" (1 a
        // hole in the cover, 0 a covered disc, between them a blend).
        SOFT_MASK,
    };

    // Nothing, with a printed message, for a pair of files no effect stands for.
    static std::shared_ptr<ShaderEffect> create(const std::string& vertexFile, const std::string& fragmentFile);
    static std::shared_ptr<ShaderEffect> create(Kind kind);

    explicit ShaderEffect(Kind kind) : _kind(kind) {}
    Kind getKind() const { return _kind; }
    // Effects that move are advanced by the node showing them.
    bool isAnimated() const { return _kind == Kind::WATER_UV || _kind == Kind::WATER_FLOW; }
    void advance(float dt) { _time += dt; }
    float getTime() const { return _time; }

    /* UNIFORMS */
    void setUniformFloat(const std::string& name, float value) { _numbers[name] = {value}; }
    void setUniformInt(const std::string& name, int value) { _numbers[name] = {static_cast<float>(value)}; }
    void setUniformVec2(const std::string& name, const Vec2& value) { _numbers[name] = {value.x, value.y}; }
    void setUniformVec4(const std::string& name, const std::array<float, 4>& value);
    void setUniformFloatArray(const std::string& name, const std::vector<float>& values) { _numbers[name] = values; }
    void setUniformTexture(const std::string& name, const std::shared_ptr<Texture>& texture);
    // The i-th number of a uniform, or the fallback when it was never set.
    float getUniform(const std::string& name, std::size_t index = 0, float fallback = 0.0f) const;
    const std::vector<float>* getUniformValues(const std::string& name) const;
    std::shared_ptr<Texture> getUniformTexture(const std::string& name) const;

    /* DRAWING */
    // Draws a sprite's rectangle with the effect: `local` is in the node's space, `coords` where it sits in
    // `texture`, `color` the node's displayed colour and opacity.
    void draw(Renderer& renderer, const Texture& texture, const Rect& local, const TexCoords& coords,
              const AffineTransform& toWorld, const Color4B& color) const;
    // The kinds that draw no picture (the masks) over a rectangle of the node's space.
    void drawShape(Renderer& renderer, const Rect& local, const AffineTransform& toWorld, const Color4B& color) const;

private:
    void drawRectMask(Renderer& renderer, const Rect& local, const AffineTransform& toWorld,
                      const Color4B& color) const;
    void drawSoftMask(Renderer& renderer, const Rect& local, const AffineTransform& toWorld,
                      const Color4B& color) const;

    Kind _kind;
    float _time = 0.0f;
    std::map<std::string, std::vector<float>> _numbers;
    std::map<std::string, std::shared_ptr<Texture>> _textures;
};

}  // namespace eng
