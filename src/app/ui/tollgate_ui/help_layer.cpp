#include "app/ui/tollgate_ui/help_layer.h"

#include <string>

#include "app/game/config/lang_config.h"
#include "app/scenes/title_shell.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "app/ui/tollgate_ui/watch_button.h"

namespace {

constexpr int kCreditsTextId = 68;

// The credits are centred over two lines. Blanks at the ends of the whole text alone would push its first line to
// the right and its last to the left, so every line gets the blanks the padded text has at its ends.
std::string evenlyPadded(const std::string& text) {
    const std::string whole = modal::padded(text);
    const std::size_t first = whole.find_first_not_of(' ');
    if (first == std::string::npos) return whole;
    const std::string lead(first, ' ');
    const std::string trail(whole.size() - 1 - whole.find_last_not_of(' '), ' ');
    std::string even;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = whole.find('\n', start);
        const std::string line = whole.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::size_t from = line.find_first_not_of(' ');
        const std::string words =
            from == std::string::npos ? "" : line.substr(from, line.find_last_not_of(' ') - from + 1);
        even += lead + words + trail;
        if (end == std::string::npos) return even;
        even += '\n';
        start = end + 1;
    }
}

}  // namespace

HelpLayer::HelpLayer() : TitlePanel({"bangzhu_ui.ExportJson", "bangzhu_open", "bangzhu_close"}) {}

void HelpLayer::initContent() {
    recordIn(g_helpLayerUI);
    modal::setText(*_rootwidget, "miaoshu_label", evenlyPadded(g_getStr(kCreditsTextId)));
    modal::onTouchUp(*_rootwidget, watch_button::kName, [this] { watchOpening(); });
}

void HelpLayer::watchOpening() {
    if (!_valid) return;
    // The panel stays until the scene change takes it away.
    _valid = false;
    TitleShell::instance().playSound("sound_outbtn");
    TitleShell::instance().enterScene("opening_scene");
}

void HelpLayer::enableBtn() {
    watch_button::setTouchable(_rootwidget, true);
}

void HelpLayer::disenableBtn() {
    watch_button::setTouchable(_rootwidget, false);
}
