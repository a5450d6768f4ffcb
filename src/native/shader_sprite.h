// A sprite drawn through a shader program named by its vertex and fragment files, fed uniforms by name. The
// program is the renderer's drawing effect for that pair of files.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/vec2.h"
#include "engine/scene/sprite.h"

namespace qn {

class ShaderSprite : public eng::Sprite {
public:
    // The picture from the cached frame of that name, else from the image file.
    static std::shared_ptr<ShaderSprite> create(const std::string& image);
    std::string_view getClassName() const override { return "ShaderSprite"; }

    // False (printed) when the renderer has no effect for the pair; the sprite then draws its plain picture.
    bool setShader(const std::string& vertexFile, const std::string& fragmentFile);

    /* UNIFORMS: ignored until a shader is set */
    void setUniformVec2(const std::string& name, const eng::Vec2& value);
    void setUniformVec4(const std::string& name, const std::array<float, 4>& value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformInt(const std::string& name, int value);
    // The first count numbers of values.
    void setUniformFloatArray(const std::string& name, const std::vector<float>& values, std::size_t count);
};

}  // namespace qn
