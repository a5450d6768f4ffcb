#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

namespace eng {

Texture::Texture(Image image, std::string name) : _image(std::move(image)), _name(std::move(name)) {}

std::shared_ptr<Texture> Texture::createTarget(int width, int height, TargetPixels pixels) {
    Image image;
    if (pixels == TargetPixels::IN_MEMORY) {
        image = Image(std::max(width, 1), std::max(height, 1));
    } else {
        image.width = std::max(width, 1);
        image.height = std::max(height, 1);
    }
    auto texture = std::make_shared<Texture>(std::move(image));
    texture->_renderTarget = true;
    return texture;
}

Image& Texture::editImage() {
    ++_revision;
    _variants.clear();
    return _image;
}

const Texture& Texture::variant(Variant kind, float threshold) const {
    const int level =
        kind == Variant::ALPHA_MASK ? static_cast<int>(std::lround(std::clamp(threshold, 0.0f, 1.0f) * 255)) : 0;
    auto& slot = _variants[{kind, level}];
    if (!slot) {
        // A target kept on the graphics card has no pixels here: its copies are blank, as its memory picture
        // would be.
        Image copy = _image.pixels.empty() ? Image(_image.width, _image.height) : _image;
        for (std::uint32_t& p : copy.pixels) {
            if (kind == Variant::GREYSCALE) {
                const auto lum =
                    static_cast<std::uint8_t>((channel(p, 0) * 77 + channel(p, 1) * 150 + channel(p, 2) * 29) >> 8);
                p = packRgba(lum, lum, lum, channel(p, 3));
            } else {
                // A zero threshold still leaves fully clear pixels out, as a stencil test of alpha > threshold does.
                p = channel(p, 3) > level ? packRgba(255, 255, 255, 255) : 0u;
            }
        }
        slot = std::make_unique<Texture>(std::move(copy), _name);
        slot->_filter = _filter;
    }
    return *slot;
}

}  // namespace eng
