// A picture cut in nine by cap insets: when the node is sized, the corners keep their size, the edges stretch
// along one axis and the centre along both. Panels, bars and caption boxes.
#pragma once

#include <memory>
#include <string>

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace eng {

struct SpriteFrame;

class Scale9Sprite : public Node {
public:
    // Cap insets are the centre rectangle in picture pixels from the picture's top-left; an empty one cuts
    // the picture in equal thirds. A missing file or frame gives an empty node (and a printed message).
    static std::shared_ptr<Scale9Sprite> create(const std::string& file, const Rect& capInsets = {});
    static std::shared_ptr<Scale9Sprite> createWithSpriteFrameName(const std::string& frameName,
                                                                   const Rect& capInsets = {});
    static std::shared_ptr<Scale9Sprite> createWithSpriteFrame(const std::shared_ptr<SpriteFrame>& frame,
                                                               const Rect& capInsets = {});

    Scale9Sprite() = default;
    std::string_view getClassName() const override { return "Scale9Sprite"; }

    /* PICTURE */
    // Keeps the node's size when it has one; otherwise takes the picture's.
    void setSpriteFrame(const std::shared_ptr<SpriteFrame>& frame);
    void setCapInsets(const Rect& capInsets) { _capInsets = capInsets; }
    const Rect& getCapInsets() const { return _capInsets; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getOriginalSize() const;

    /* DRAWING */
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    std::shared_ptr<SpriteFrame> _frame;
    Rect _capInsets;
    Mesh _mesh;
};

}  // namespace eng
