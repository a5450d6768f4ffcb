// A picture that other nodes are drawn into and that shows itself as a sprite. Drawing happens off-screen
// in software whichever back end shows the result, so the picture is the same in a window and headless.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace eng {

class SoftwareRenderer;
class Sprite;
class Texture;

class RenderTexture : public Node {
public:
    static std::shared_ptr<RenderTexture> create(int width, int height);

    RenderTexture();
    ~RenderTexture() override;
    std::string_view getClassName() const override { return "RenderTexture"; }

    /* DRAWING INTO IT */
    // Draws the nodes, with their world transforms, onto the picture; world (0, 0) to (width, height) covers
    // it. With a colour the picture is cleared to it first, otherwise the drawing goes over what is there.
    void render(const std::vector<Node*>& nodes, std::optional<Color4B> clear = std::nullopt);
    void clear(const Color4B& color) { render({}, color); }

    /* THE PICTURE */
    // Colours are stored multiplied by their alpha; the sprite draws them so.
    const std::shared_ptr<Texture>& getTexture() const { return _texture; }
    Sprite* getSprite() const { return _sprite.get(); }

private:
    void setUp(int width, int height);

    std::unique_ptr<SoftwareRenderer> _canvas;
    std::shared_ptr<Texture> _target;
    std::shared_ptr<Texture> _texture;
    std::shared_ptr<Sprite> _sprite;
};

}  // namespace eng
