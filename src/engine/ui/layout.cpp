#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace eng::ui {

void Layout::setBackGroundImage(const std::string& name, const PictureStyle& style) {
    _backgroundImageName = name;
    // A background always covers the whole box.
    _backgroundStyle = {style.scale9, style.capInsets, true};
    replacePicture(*this, _backgroundImage, name, _backgroundStyle, LOOK_Z);
}

void Layout::onSizeChanged() {
    if (_backgroundImage) {
        fitPicture(*_backgroundImage, getContentSize(), _backgroundStyle);
    }
}

void Layout::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!_backgroundColor || getDisplayedOpacity() == 0) {
        return;
    }
    const Color3B& tint = getDisplayedColor();
    const Color4B& c = *_backgroundColor;
    const Color4B color{static_cast<std::uint8_t>(c.r * tint.r / 255), static_cast<std::uint8_t>(c.g * tint.g / 255),
                        static_cast<std::uint8_t>(c.b * tint.b / 255),
                        static_cast<std::uint8_t>(c.a * getDisplayedOpacity() / 255)};
    _mesh.clear();
    _mesh.addRect(Rect(Vec2{}, getContentSize()), TexCoords{}, nodeToWorld, color, false);
    _mesh.draw(renderer, nullptr, BlendMode::NORMAL);
}

void Layout::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!_clipping || !isVisible()) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    // Children are drawn into a picture covering the box and only that picture is laid on the frame.
    const AffineTransform world = getNodeToParentTransform().concat(parentToWorld);
    const Rect box = world.apply(Rect(Vec2{}, getContentSize()));
    const Rect area = renderer.getTargetWorldRect();
    const float left = std::max(box.getMinX(), area.getMinX());
    const float right = std::min(box.getMaxX(), area.getMaxX());
    const float bottom = std::max(box.getMinY(), area.getMinY());
    const float top = std::min(box.getMaxY(), area.getMaxY());
    if (right <= left || top <= bottom) {
        return;
    }
    const Rect clip{left, bottom, right - left, top - bottom};
    const Size out = renderer.getOutputSize();
    const Rect view = renderer.getView();
    const int width = std::max(1, static_cast<int>(std::ceil(clip.size.width * out.width / view.size.width)));
    const int height = std::max(1, static_cast<int>(std::ceil(clip.size.height * out.height / view.size.height)));
    if (!_clipTarget || _clipTarget->getPixelsWide() != width || _clipTarget->getPixelsHigh() != height) {
        _clipTarget = Texture::createTarget(width, height);
        _clipTarget->setFilter(TextureFilter::NEAREST);
    }
    renderer.pushTarget(_clipTarget, clip);
    Widget::visit(renderer, parentToWorld);
    renderer.popTarget();
    const Color4B white{255, 255, 255, 255};
    const Vertex corners[4] = {{{clip.getMinX(), clip.getMinY()}, 0.0f, 1.0f, white},
                               {{clip.getMaxX(), clip.getMinY()}, 1.0f, 1.0f, white},
                               {{clip.getMaxX(), clip.getMaxY()}, 1.0f, 0.0f, white},
                               {{clip.getMinX(), clip.getMaxY()}, 0.0f, 0.0f, white}};
    renderer.drawQuad(_clipTarget.get(), corners, BlendMode::PREMULTIPLIED);
}

void Layout::copyLayoutLook(Layout& to) const {
    to.setBackGroundColor(_backgroundColor);
    to.setBackGroundImage(_backgroundImageName, _backgroundStyle);
    to.setClippingEnabled(_clipping);
}

std::shared_ptr<Widget> Layout::createCloneInstance() const {
    auto copy = Node::create<Layout>();
    copyLayoutLook(*copy);
    return copy;
}

}  // namespace eng::ui
