// What the three text widgets share: a label child at the widget's lower-left corner whose size is the
// widget's, and the text get and set. The subclasses differ in the kind of font.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/widget.h"

namespace eng {
class Label;
}

namespace eng::ui {

class LabelWidget : public Widget {
public:
    std::string getDescriptionText() const override { return _text; }

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    Label* getLabel() const { return _label.get(); }

protected:
    // Makes the label for the current text; called whenever the font changes.
    virtual std::shared_ptr<Label> makeLabel() const = 0;
    void rebuildLabel();
    // The widget's size follows the label after every change.
    void fitToLabel();

private:
    std::string _text;
    std::shared_ptr<Label> _label;
};

}  // namespace eng::ui
