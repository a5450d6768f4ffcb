// A text widget drawn from a char map: one picture of equal cells, the first cell showing `startChar` and the
// next ones the following characters (digits mostly).
#pragma once

#include <string>

#include "engine/ui/label_widget.h"

namespace eng::ui {

class TextAtlas : public LabelWidget {
public:
    TextAtlas() = default;
    std::string_view getClassName() const override { return "TextAtlas"; }

    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     char startChar);

protected:
    std::shared_ptr<Widget> createCloneInstance() const override;
    std::shared_ptr<Label> makeLabel() const override;

private:
    std::string _charMap;
    int _itemWidth = 0;
    int _itemHeight = 0;
    char _startChar = '0';
};

}  // namespace eng::ui
