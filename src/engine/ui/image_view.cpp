/*
 * Keeps one picture child in step with the widget. A new name or slicing mode goes through
 * loadTexture, which replaces the picture, and onSizeChanged refits it to the box.
 */
#include "engine/ui/image_view.h"

namespace eng::ui {

void ImageView::loadTexture(const std::string& name) {
    _imageName = name;
    const Size natural = replacePicture(*this, _picture, name, _style, LOOK_Z);
    if (!_style.scale9) {
        setContentSize(natural);
    }
    // Called directly because a nine-sliced widget keeps its size here, yet the new picture still
    // has to be fitted.
    onSizeChanged();
}

void ImageView::setScale9Enabled(bool enabled) {
    if (enabled != _style.scale9) {
        _style.scale9 = enabled;
        loadTexture(_imageName);
    }
}

void ImageView::setCapInsets(const Rect& capInsets) {
    _style.capInsets = capInsets;
    if (_style.scale9) {
        loadTexture(_imageName);
    }
}

void ImageView::onSizeChanged() {
    if (_picture) {
        fitPicture(*_picture, getContentSize(), _style);
    }
}

std::shared_ptr<Widget> ImageView::createCloneInstance() const {
    auto copy = Node::create<ImageView>();
    copy->_style = _style;
    copy->loadTexture(_imageName);
    return copy;
}

}  // namespace eng::ui
