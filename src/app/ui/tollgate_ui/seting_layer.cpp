/*
 * Shows and flips the music and sound switches of the settings panel. The stored number under each
 * key is the state: a press reads it, hands the opposite value to the player record, then reads it
 * again to choose the button's picture. Both switches share that path through flip and showSwitch,
 * told apart only by their key.
 */
#include "app/ui/tollgate_ui/seting_layer.h"

#include "app/game/center/player_data_center.h"
#include "app/game/config/lang_config.h"
#include "app/scenes/title_shell.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "engine/platform/device.h"
#include "engine/ui/button.h"

namespace {

constexpr int kMusicTextId = 28;
constexpr int kSoundTextId = 29;
constexpr const char* kMusicKey = "music";
constexpr const char* kSoundKey = "sound";
constexpr const char* kMusicSwitch = "music_switch";
constexpr const char* kSoundSwitch = "sound_switch";

// Only a value of 1 counts as on. With no player record both switches read as off.
bool switchOn(const char* key) {
    return g_playerDataCenter && g_playerDataCenter->kvNumber(key, 1) == 1;
}

// Switches act at the press, not the release.
void onPress(const morvix::widget& board, const char* name, std::function<void()> action) {
    if (auto control = board.seek<eng::ui::Widget>(name)) {
        control->addTouchEventListener([run = std::move(action)](eng::ui::Widget*, eng::ui::TouchEventType type) {
            if (type == eng::ui::TouchEventType::BEGAN) run();
        });
    }
}

}  // namespace

std::string SetingLayer::jsonName() {
    return eng::Device::getInstance().getPlatformId() == "ios" ? "shezhi_ios_ui.ExportJson" : "shezhi_ui.ExportJson";
}

// The base gets its own jsonName() call because _jsonName is not yet built while the base
// constructor runs.
SetingLayer::SetingLayer() : TitlePanel({jsonName(), "shezhi_open", "shezhi_close"}), _jsonName(jsonName()) {}

void SetingLayer::initContent() {
    recordIn(g_setingLayerUI);
    const morvix::widget& root = *_rootwidget;
    modal::setText(root, "music_label", g_getStr(kMusicTextId));
    modal::setText(root, "sound_label", g_getStr(kSoundTextId));
    showSwitch(kMusicKey, kMusicSwitch);
    showSwitch(kSoundKey, kSoundSwitch);
    onPress(root, kMusicSwitch, [this] { mucCbk(); });
    onPress(root, kSoundSwitch, [this] { sndCbk(); });
}

void SetingLayer::showSwitch(const char* key, const char* switchName) {
    if (auto button = (*_rootwidget).seek<eng::ui::Button>(switchName)) {
        button->loadTextureNormal(switchOn(key) ? kOnPicture : kOffPicture);
    }
}

void SetingLayer::flip(const char* key, const char* switchName) {
    if (!_valid || !g_playerDataCenter) return;
    const bool turnOn = !switchOn(key);
    // Wrapping the key in a string_view compares its characters, not the pointers.
    if (std::string_view(key) == kMusicKey) {
        g_playerDataCenter->setMusicSwitch(turnOn, std::nullopt);
    } else {
        g_playerDataCenter->setMusicSwitch(std::nullopt, turnOn);
    }
    // This reads the stored value back, so it must follow the store above; before it, the old
    // picture would be loaded again.
    showSwitch(key, switchName);
    TitleShell::instance().playSound("sound_outbtn");
}

void SetingLayer::mucCbk() {
    flip(kMusicKey, kMusicSwitch);
}

void SetingLayer::sndCbk() {
    flip(kSoundKey, kSoundSwitch);
}
