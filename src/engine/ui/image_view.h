// A widget showing one picture; nine-sliced it stretches to the widget's size, plain it takes the picture's.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace eng::ui {

class ImageView : public Widget {
public:
    ImageView() = default;
    std::string_view getClassName() const override { return "ImageView"; }

    void loadTexture(const std::string& name);
    const std::string& getTextureName() const { return _imageName; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _style.scale9; }
    void setCapInsets(const Rect& capInsets);

protected:
    std::shared_ptr<Widget> createCloneInstance() const override;
    void onSizeChanged() override;

private:
    std::string _imageName;
    PictureStyle _style;
    std::shared_ptr<Node> _picture;
};

}  // namespace eng::ui
