// A text widget drawn with an AngelCode bitmap font (".fnt"), for counters and prices.
#pragma once

#include <string>

#include "engine/ui/label_widget.h"

namespace eng::ui {

class TextBMFont : public LabelWidget {
public:
    TextBMFont() = default;
    std::string_view getClassName() const override { return "TextBMFont"; }

    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return _fntFile; }

protected:
    std::shared_ptr<Widget> createCloneInstance() const override;
    std::shared_ptr<Label> makeLabel() const override;

private:
    std::string _fntFile;
};

}  // namespace eng::ui
