/*
 * Shows a picture up to a percentage by one of two routes: a Sprite is wrapped in a ProgressTimer
 * that cuts it, and another node is resized. Box, percentage and edge are stored, and refresh
 * applies them together, so they may be set before a picture is loaded.
 */
#include "engine/ui/percent_picture.h"

#include <algorithm>

#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "engine/ui/widget.h"

namespace eng::ui {

Size PercentPicture::load(Widget& owner, const std::string& name, const PictureStyle& style, int z) {
    _name = name;
    _style = style;
    if (_node) {
        owner.removeChild(_node.get());
        _node.reset();
        // _timer is a bare pointer to the object _node owns, so both are cleared together.
        _timer = nullptr;
    }
    std::shared_ptr<Node> picture = makePicture(name, style);
    if (!picture) {
        return {};
    }
    const Size natural = naturalSize(*picture);
    if (auto sprite = std::dynamic_pointer_cast<Sprite>(picture)) {
        auto timer = ProgressTimer::create(sprite);
        timer->setType(ProgressTimer::Type::BAR);
        timer->setBarChangeRate({1.0f, 0.0f});
        _timer = timer.get();
        picture = timer;
    }
    _node = picture;
    owner.addLookChild(_node, z);
    // A box set earlier survives a change of picture; the natural size serves only until there is
    // one.
    fit(_size.width > 0.0f ? _size : natural);
    return natural;
}

void PercentPicture::fit(const Size& size) {
    _size = size;
    refresh();
}

void PercentPicture::setPercent(float percent) {
    _percent = std::clamp(percent, 0.0f, 100.0f);
    refresh();
}

void PercentPicture::setFromRight(bool fromRight) {
    _fromRight = fromRight;
    refresh();
}

void PercentPicture::refresh() {
    if (!_node) {
        return;
    }
    const float edge = _fromRight ? 1.0f : 0.0f;
    if (_timer != nullptr) {
        _timer->setMidpoint({edge, 0.0f});
        _timer->setPercentage(_percent);
        fitPicture(*_node, _size, _style);
        return;
    }
    // A nine-slice fill keeps its caps: it is resized to the shown part and pinned to its edge.
    _node->setContentSize({_size.width * _percent / 100.0f, _size.height});
    // Anchor and position share the edge, so the fill grows inward: 25 % of a 200 wide box from
    // the right is 50 wide, pinned at x = 200.
    _node->setAnchorPoint({edge, 0.5f});
    _node->setPosition(_size.width * edge, _size.height * 0.5f);
}

}  // namespace eng::ui
