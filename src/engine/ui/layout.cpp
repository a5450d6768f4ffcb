/*
 * Draws a panel's fill and background picture and cuts its children to its box when clipping is
 * on. A clipping panel redirects its whole visit into a scratch texture covering the target's
 * area, then lays only the part inside the box on the outer target. The file-wide depth counter
 * gives nested clipping panels separate scratch textures.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace eng::ui {

namespace {

// Scratch pictures from this level up belong to clipping panels; clipping nodes use the levels below.
constexpr int CLIP_LEVEL_BASE = 64;
// Number of clipping panels being visited right now. An outer panel uses level 64 and one nested
// in it 65, so the inner one does not overwrite the picture still being filled.
int g_clipDepth = 0;

}  // namespace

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
    // Each channel is scaled by the displayed tint in whole numbers, rounding down: 200 under a
    // tint of 128 gives 200 * 128 / 255 = 100.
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
    // Children are drawn into a scratch picture of the whole target and only the box is laid on the frame.
    const AffineTransform world = getNodeToParentTransform().concat(parentToWorld);
    const Rect box = world.apply(Rect(Vec2{}, getContentSize()));
    const Rect area = renderer.getTargetWorldRect();
    const float left = std::max(box.getMinX(), area.getMinX());
    const float right = std::min(box.getMaxX(), area.getMaxX());
    const float bottom = std::max(box.getMinY(), area.getMinY());
    const float top = std::min(box.getMaxY(), area.getMaxY());
    // With no overlap between box and target the children are not visited at all. The test on the
    // area's size also keeps the divisions in `u` and `v` below away from zero.
    if (right <= left || top <= bottom || area.size.width <= 0.0f || area.size.height <= 0.0f) {
        return;
    }
    const std::shared_ptr<Texture> content = renderer.getScratchTarget(CLIP_LEVEL_BASE + g_clipDepth);
    ++g_clipDepth;
    renderer.pushTarget(content, area);
    // Takes parentToWorld, as the unclipped branch does, and not `world`, which already contains
    // this node's own transform. The push and pop of the target and the depth count must stay
    // paired around this call.
    Widget::visit(renderer, parentToWorld);
    renderer.popTarget();
    --g_clipDepth;
    const auto u = [&](float x) { return (x - area.getMinX()) / area.size.width; };
    // Texture rows run down from the top while world y runs up. For an area from y 0 to 600, y =
    // 600 gives 0 and y = 150 gives 0.75.
    const auto v = [&](float y) { return (area.getMaxY() - y) / area.size.height; };
    const Color4B white{255, 255, 255, 255};
    const Vertex corners[4] = {{{left, bottom}, u(left), v(bottom), white},
                               {{right, bottom}, u(right), v(bottom), white},
                               {{right, top}, u(right), v(top), white},
                               {{left, top}, u(left), v(top), white}};
    renderer.drawQuad(content.get(), corners, BlendMode::PREMULTIPLIED);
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
