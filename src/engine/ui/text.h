// A TrueType text widget: font file and size, an optional text box with alignment, and an outline. Its colour
// is the node colour, so timelines and tints colour the text.
#pragma once

#include <optional>
#include <string>

#include "engine/render/text_style.h"
#include "engine/ui/label_widget.h"

namespace eng::ui {

class Text : public LabelWidget {
public:
    Text();
    std::string_view getClassName() const override { return "Text"; }

    void setFontName(const std::string& font);
    const std::string& getFontName() const { return _style.fontFile; }
    void setFontSize(float size);
    float getFontSize() const { return _style.fontSize; }
    // A width of 0 means no wrapping; a height of 0 fits the text.
    void setTextAreaSize(const Size& size);
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);
    void enableOutline(const Color4B& color, int width);
    void disableEffect();

protected:
    std::shared_ptr<Widget> createCloneInstance() const override;
    std::shared_ptr<Label> makeLabel() const override;

private:
    void restyle();

    TextStyle _style;
};

}  // namespace eng::ui
