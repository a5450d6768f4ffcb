// A progress bar widget: its picture shown to a percentage, filling from the left or from the right.
#pragma once

#include <string>

#include "engine/ui/percent_picture.h"
#include "engine/ui/widget.h"

namespace eng::ui {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    LoadingBar() = default;
    std::string_view getClassName() const override { return "LoadingBar"; }

    void loadTexture(const std::string& name, const PictureStyle& style = {});
    // 0 to 100; values outside are clamped.
    void setPercent(float percent);
    float getPercent() const { return _percent; }
    void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }

protected:
    std::shared_ptr<Widget> createCloneInstance() const override;
    void onSizeChanged() override;

private:
    PercentPicture _bar;
    float _percent = 100.0f;
    Direction _direction = Direction::LEFT;
};

}  // namespace eng::ui
