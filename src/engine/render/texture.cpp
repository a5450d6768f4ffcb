#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {

std::atomic<std::size_t> s_liveBytes{0};

}  // namespace

Texture::Texture(Image image, std::string name) : _image(std::move(image)), _name(std::move(name)) {
    account();
}

std::shared_ptr<Texture> Texture::fromFile(Image image, const std::string& path) {
    auto texture = std::make_shared<Texture>(std::move(image), path);
    texture->_file = path;
    return texture;
}

Texture::~Texture() {
    s_liveBytes -= _accountedBytes;
}

void Texture::account() const {
    // What the vector holds, not what it shows: an emptied vector may keep its whole block.
    const std::size_t bytes = _image.pixels.capacity() * sizeof(std::uint32_t);
    s_liveBytes += bytes - _accountedBytes;
    _accountedBytes = bytes;
}

std::size_t Texture::getLiveBytes() {
    return s_liveBytes;
}

const Image& Texture::getImage() const {
    if (_image.pixels.empty() && !_file.empty() && !_image.empty()) {
        std::string error;
        auto image = decodeImageFile(_file, error);
        if (image && image->width == _image.width && image->height == _image.height) {
            _image.pixels = std::move(image->pixels);
        } else {
            // The file changed or went away since it was read: the picture shows blank rather than wrong.
            std::fprintf(stderr, "texture: cannot read %s again: %s\n", _file.c_str(),
                         image ? "its size has changed" : error.c_str());
            _image.pixels.assign(static_cast<std::size_t>(_image.width) * _image.height, 0u);
        }
        account();
    }
    return _image;
}

void Texture::releasePixels() const {
    if (_file.empty() || _image.pixels.empty()) return;
    // Assigning an empty list would keep the block: a fresh vector hands it back.
    std::vector<std::uint32_t>().swap(_image.pixels);
    account();
}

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
    getImage();
    _file.clear();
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
        const Image& pixels = getImage();
        Image copy = pixels.pixels.empty() ? Image(pixels.width, pixels.height) : pixels;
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
