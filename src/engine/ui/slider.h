// A horizontal slider: a bar, its filled part up to the percentage, and a ball that follows the finger; a
// touch on the bar or a drag sets the percentage and reports it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/percent_picture.h"
#include "engine/ui/widget.h"

namespace eng::ui {

class Slider : public Widget {
public:
    enum class EventType { PERCENT_CHANGED };
    using EventCallback = std::function<void(Slider* sender, EventType type)>;

    Slider();
    std::string_view getClassName() const override { return "Slider"; }

    void loadBarTexture(const std::string& name, const PictureStyle& style = {});
    void loadProgressBarTexture(const std::string& name, const PictureStyle& style = {});
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    // 0 to 100, clamped; no event.
    void setPercent(float percent);
    float getPercent() const { return _percent; }
    void addEventListener(EventCallback callback) { _onEvent = std::move(callback); }

protected:
    std::shared_ptr<Widget> createCloneInstance() const override;
    void onSizeChanged() override;
    void onPressStateChanged() override;
    void onBrightChanged() override;
    void onTouch(TouchEventType type, const Touch& touch) override;

private:
    enum Ball { NORMAL, PRESSED, DISABLED, BALLS };

    void refreshLook();

    std::string _barName;
    PictureStyle _barStyle;
    std::shared_ptr<Node> _bar;
    PercentPicture _progress;
    std::string _ballNames[BALLS];
    std::shared_ptr<Node> _balls[BALLS];
    float _percent = 0.0f;
    EventCallback _onEvent;
};

}  // namespace eng::ui
