/*
 * Passes a loading bar's percentage, fill edge and box size on to one PercentPicture, which does
 * the showing. Percentage and direction are kept here as well, to serve the getters and clones.
 */
#include "engine/ui/loading_bar.h"

#include <algorithm>

namespace eng::ui {

void LoadingBar::loadTexture(const std::string& name, const PictureStyle& style) {
    const Size natural = _bar.load(*this, name, style, LOOK_Z);
    // A plain picture gives the widget its size; a nine-slice one takes on the size already set.
    if (!style.scale9) {
        setContentSize(natural);
    }
    _bar.fit(getContentSize());
    _bar.setPercent(_percent);
}

void LoadingBar::setPercent(float percent) {
    _percent = std::clamp(percent, 0.0f, 100.0f);
    _bar.setPercent(_percent);
}

void LoadingBar::setDirection(Direction direction) {
    _direction = direction;
    _bar.setFromRight(direction == Direction::RIGHT);
}

void LoadingBar::onSizeChanged() {
    _bar.fit(getContentSize());
}

std::shared_ptr<Widget> LoadingBar::createCloneInstance() const {
    auto copy = Node::create<LoadingBar>();
    copy->setContentSize(getContentSize());
    copy->loadTexture(_bar.getName(), _bar.getStyle());
    copy->setDirection(_direction);
    copy->setPercent(_percent);
    return copy;
}

}  // namespace eng::ui
