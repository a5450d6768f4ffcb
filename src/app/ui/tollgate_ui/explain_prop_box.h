// The box over a battle that tells what each of the four bonus cards does: a title, one line and the picture of
// each card. It takes every touch while it is up; only its return button closes it.
#pragma once

#include <memory>
#include <optional>

#include "app/ui/tollgate_ui/modal_kit.h"
#include "morvix/widget.h"

class ExplainPropBox : public modal::ModalLayer {
public:
    static constexpr const char* kExport = "propexplain_ui.ExportJson";

    // Builds the box on the battle scene and shows it; null while no battle scene exists.
    static std::shared_ptr<ExplainPropBox> create();
    ExplainPropBox() = default;
    std::string_view getClassName() const override { return "ExplainPropBox"; }

    void onEnter() override;
    void onExit() override;

    /* STATE */
    std::optional<morvix::widget> _rootwidget;

private:
    void fill();
};
