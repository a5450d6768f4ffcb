// A toggle: a background picture (another one while selected) with a tick picture over it while selected; a
// release inside flips it and reports the new state.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace eng::ui {

class CheckBox : public Widget {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using EventCallback = std::function<void(CheckBox* sender, EventType type)>;

    CheckBox();
    std::string_view getClassName() const override { return "CheckBox"; }

    // Empty names show nothing for that picture.
    void loadTextures(const std::string& background, const std::string& backgroundSelected, const std::string& cross,
                      const std::string& backgroundDisabled, const std::string& crossDisabled);
    // Changes the look only: no event.
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    void addEventListener(EventCallback callback) { _onEvent = std::move(callback); }

protected:
    std::shared_ptr<Widget> createCloneInstance() const override;
    void onSizeChanged() override;
    void onBrightChanged() override;
    void onTouch(TouchEventType type, const Touch& touch) override;

private:
    enum Part { BACKGROUND, BACKGROUND_SELECTED, CROSS, BACKGROUND_DISABLED, CROSS_DISABLED, PARTS };

    void refreshLook();

    std::string _names[PARTS];
    std::shared_ptr<Node> _pictures[PARTS];
    bool _selected = false;
    EventCallback _onEvent;
};

}  // namespace eng::ui
