// One picture of a sprite sheet: where it sits in the sheet's texture, whether the packer turned it a quarter
// turn, and how it sits in its original (untrimmed) picture.
#pragma once

#include <memory>

#include "engine/base/types.h"

namespace eng {

class Texture;

struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    // In texture pixels from the top-left, with the size as the picture is shown (before the packer's turn).
    Rect rect;
    // Packers turn frames a quarter turn clockwise to fit them; the frame occupies rect's size swapped.
    bool rotated = false;
    // The trimmed picture's centre relative to the original picture's centre, y up.
    Vec2 offset;
    Size originalSize;

    // A frame showing a whole texture, or a rectangle of it.
    static std::shared_ptr<SpriteFrame> create(const std::shared_ptr<Texture>& texture);
    static std::shared_ptr<SpriteFrame> create(const std::shared_ptr<Texture>& texture, const Rect& rect);
};

}  // namespace eng
