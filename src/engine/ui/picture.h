// The picture a widget shows for one of its images: a frame of the loaded sprite sheets when one has the name,
// else the image file of that name; nine-sliced when the widget asks. An empty name is no picture.
#pragma once

#include <memory>
#include <string>

#include "engine/base/types.h"

namespace eng {
class Node;
}

namespace eng::ui {

class Widget;

struct PictureStyle {
    bool scale9 = false;
    Rect capInsets;
    // A plain picture is scaled to fill the box (backgrounds) instead of keeping its size.
    bool stretch = false;
};

// Null for an empty name; an unknown name gives an empty picture and the caches' message.
std::shared_ptr<Node> makePicture(const std::string& name, const PictureStyle& style);
// The picture's own size before any fitting.
Size naturalSize(const Node& picture);
// Centres the picture in a box of `size`: a nine-slice picture is sized to it, a plain one keeps its size
// unless the style stretches it.
void fitPicture(Node& picture, const Size& size, const PictureStyle& style);

// Replaces `slot` (a look child of `owner`) with the named picture and fits it; gives the picture's natural size.
Size replacePicture(Widget& owner, std::shared_ptr<Node>& slot, const std::string& name, const PictureStyle& style,
                    int z);

}  // namespace eng::ui
