/*
 * Draws nodes off-screen in software and copies the finished pixels into a texture that a child
 * sprite shows. The canvas, target and shown texture are made once, in setUp, at a fixed size;
 * render reuses them on each call.
 */
#include "engine/scene/render_texture.h"

#include <algorithm>

#include "engine/render/software_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"

namespace eng {

RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height) {
    auto node = Node::create<RenderTexture>();
    // A zero or negative side becomes 1, so a 0 by 50 request gives a 1 by 50 picture.
    node->setUp(std::max(width, 1), std::max(height, 1));
    return node;
}

void RenderTexture::setUp(int width, int height) {
    _canvas = std::make_unique<SoftwareRenderer>(width, height);
    _target = Texture::createTarget(width, height);
    _texture = std::make_shared<Texture>(Image(width, height), "render_texture");
    _sprite = Sprite::createWithTexture(_texture);
    // The pixels already carry their alpha; normal blending would multiply by it again and darken
    // soft edges.
    _sprite->setBlendFunc(BlendMode::PREMULTIPLIED);
    _sprite->setAnchorPoint({0, 0});
    setContentSize(_texture->getContentSize());
    addChild(_sprite);
}

void RenderTexture::render(const std::vector<Node*>& nodes, std::optional<Color4B> clear) {
    const Rect area(Vec2{}, _target->getContentSize());
    _canvas->beginFrame({0, 0, 0, 0});
    _canvas->pushTarget(_target, area, clear);
    for (Node* node : nodes) {
        const Node* parent = node->getParent();
        // visit is given the parent's transform, so a node inside a tree lands at its world place.
        node->visit(*_canvas, parent != nullptr ? parent->getNodeToWorldTransform() : AffineTransform::identity());
    }
    _canvas->popTarget();
    _canvas->endFrame();
    // The shown texture is a plain one, so a window's back end uploads the new pixels like any picture's.
    _texture->editImage().pixels = _target->getImage().pixels;
}

}  // namespace eng
