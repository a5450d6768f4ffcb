// A push button: pictures for rest, held and disabled (an empty name leaves that state on the rest picture),
// a centred caption, and a slight zoom while held.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace eng {
class Label;
}

namespace eng::ui {

class Button : public Widget {
public:
    Button();
    std::string_view getClassName() const override { return "Button"; }
    std::string getDescriptionText() const override { return _titleText; }

    /* PICTURES */
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void loadTextureNormal(const std::string& name);
    void loadTexturePressed(const std::string& name);
    void loadTextureDisabled(const std::string& name);
    const std::string& getNormalTextureName() const { return _names[NORMAL]; }
    void setScale9Enabled(bool enabled);
    void setCapInsets(const Rect& capInsets);
    // False: the widget takes the rest picture's size; true: the pictures stretch to the widget's size.
    void setSizeFromPicture(bool fromPicture) { _sizeFromPicture = fromPicture; }

    /* CAPTION */
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return _titleText; }
    void setTitleFontName(const std::string& font);
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return _titleFontSize; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return _titleColor; }
    Label* getTitleRenderer() const { return _title.get(); }

    /* PRESS */
    void setPressedActionEnabled(bool enabled) { _zoomOnPress = enabled; }
    bool isPressedActionEnabled() const { return _zoomOnPress; }
    // 0.1 grows the button by 10 % while held.
    void setZoomScale(float scale) { _zoomScale = scale; }
    float getZoomScale() const { return _zoomScale; }

protected:
    std::shared_ptr<Widget> createCloneInstance() const override;
    void onSizeChanged() override;
    void onPressStateChanged() override;
    void onBrightChanged() override;

private:
    enum State { NORMAL, PRESSED, DISABLED, STATES };

    void loadState(State state, const std::string& name);
    void refreshLook();
    void refreshTitle();

    std::string _names[STATES];
    std::shared_ptr<Node> _pictures[STATES];
    PictureStyle _style;
    bool _sizeFromPicture = true;
    std::string _titleText;
    std::string _titleFont;
    float _titleFontSize = 24.0f;
    Color3B _titleColor;
    std::shared_ptr<Label> _title;
    bool _zoomOnPress = true;
    float _zoomScale = 0.1f;
};

}  // namespace eng::ui
