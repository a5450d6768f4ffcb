/*
 * Builds the sliding panel of star conditions and keeps the global pointer to the one on show.
 * build() registers the panel and fills it, press() flips _status and plays the matching timeline,
 * and onExit() clears the pointer again. taskText() stands apart from the instance and also serves
 * the level start panel.
 */
#include "app/ui/wdiget/pause_wdiget.h"

#include "app/game/center/config_center.h"
#include "app/game/game_model.h"
#include "app/global_var.h"
#include "app/ui/game_ui/ui_sound.h"
#include "app/ui/game_ui/ui_timeline.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "engine/ui/text.h"

namespace {

constexpr int kTimeTask = 4;
constexpr int kStageTask = 6;
constexpr float kEnglishFontSize = 30.0f;

}  // namespace

std::shared_ptr<PauseWdiget> PauseWdiget::make() {
    auto panel = eng::Node::create<PauseWdiget>();
    // build() sets the pointer at once, so a second call before the first panel leaves gets a
    // layer that was never filled.
    if (g_pauseWdiget == nullptr) panel->build();
    return panel;
}

void PauseWdiget::remove() {
    if (g_pauseWdiget != nullptr) g_pauseWdiget->removeFromParent();
}

std::string PauseWdiget::taskText(int taskId, const morvix::Value& taskData) {
    std::string text =
        g_langConfig != nullptr ? std::string(g_langConfig->LevelIntroduceConfig[taskId].asString()) : std::string();
    // Only these two kinds carry a number. For task 4 with a time of 90, the first %s in the text
    // becomes 90; other texts stay as configured.
    const char* field = taskId == kTimeTask ? "time" : taskId == kStageTask ? "stage" : nullptr;
    if (field != nullptr) {
        if (const std::size_t at = text.find("%s"); at != std::string::npos) {
            text.replace(at, 2, std::to_string(static_cast<int>(taskData[field].asNumber())));
        }
    }
    return modal::padded(text);
}

void PauseWdiget::build() {
    g_pauseWdiget = this;
    _lv = g_gameModel != nullptr ? g_gameModel->_tollgateId : 0;
    const morvix::Value row = g_configCenter->getMainData(_lv);
    _rootwidget = modal::addCentredBoard(*this, kExportFile);
    if (!_rootwidget) return;
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "renwu_" + std::to_string(i);
        modal::setText(*_rootwidget, name, taskText(static_cast<int>(row["taskID"][i].asNumber()), row["taskData"][i]));
        if (g_langType == LangConfig::kEnglish) {
            if (auto label = _rootwidget->seek<eng::ui::Text>(name)) label->setFontSize(kEnglishFontSize);
        }
    }
    mirrorArrow(true);
    modal::onTouchUp(*_rootwidget, "btn", [this] { press(); });
}

void PauseWdiget::press() {
    playUiSound("sound_btn");
    // A press during a slide is dropped, which keeps _status in step with the timeline being
    // played.
    if (_uiInAct || !_valid) return;
    _status = _status == 0 ? 1 : 0;
    UIAct(_status == 1);
    mirrorArrow(_status == 0);
}

void PauseWdiget::mirrorArrow(bool mirrored) {
    if (eng::Node* arrow = _rootwidget->seekByName("jiantou")) arrow->setFlippedX(mirrored);
}

void PauseWdiget::UIAct(bool open) {
    _uiInAct = true;
    playTimeline(_rootwidget, kExportFile, open ? "tanchu_open" : "tanchu_close", [this] { _uiInAct = false; });
}

void PauseWdiget::onExit() {
    // An unfilled layer from make() also passes through here and must not clear the pointer to the
    // panel really on show.
    if (g_pauseWdiget == this) g_pauseWdiget = nullptr;
    eng::Layer::onExit();
}
