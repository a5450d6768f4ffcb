// A widget picture shown up to a percentage of its width, from its left or right edge: the fill of loading
// bars and sliders. A nine-slice picture is resized to the shown part; a plain one is cut.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/picture.h"

namespace eng {
class Node;
class ProgressTimer;
}  // namespace eng

namespace eng::ui {

class Widget;

class PercentPicture {
public:
    // Replaces the picture under `owner`; gives its natural size (nothing shown for an empty name).
    Size load(Widget& owner, const std::string& name, const PictureStyle& style, int z);
    // Lays the picture over a box of `size` (its full width at 100 %).
    void fit(const Size& size);
    void setPercent(float percent);
    void setFromRight(bool fromRight);
    const std::string& getName() const { return _name; }
    const PictureStyle& getStyle() const { return _style; }

private:
    void refresh();

    std::string _name;
    PictureStyle _style;
    std::shared_ptr<Node> _node;
    ProgressTimer* _timer = nullptr;
    Size _size;
    float _percent = 100.0f;
    bool _fromRight = false;
};

}  // namespace eng::ui
