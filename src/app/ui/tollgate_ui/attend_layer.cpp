/*
 * Fills the seven day cells from the attendance query and the economy table, then turns a press on
 * the claim button into a grant followed by a chain of flying goods. _claimState and _day are set
 * in initItem and steer what follows: the marks, the glow, the button picture and whether a press
 * claims or closes. While goods fly, _valid is false and presses on the button are ignored; the
 * end of the last flight restores it.
 */
#include "app/ui/tollgate_ui/attend_layer.h"

#include "app/game/center/player_data_center.h"
#include "app/game/config/gem_item_config.h"
#include "app/game/config/lang_config.h"
#include "app/scenes/title_shell.h"
#include "app/ui/tollgate_ui/award_fly.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "app/ui/tollgate_ui/panel_tables.h"
#include "engine/action/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace {

constexpr int kFirstDayTextId = 48;
constexpr float kDayTitleFontSize = 40.0f;
constexpr float kLightDegreesPerSecond = 90.0f;
constexpr const char* kClaimButton = "qiandao_linqu_btn";
constexpr const char* kDonePicture = "qiandao_wancheng_btn.png";
constexpr const char* kButtonSound = "sound_outbtn";
constexpr int kFlyZOrder = 1000;
constexpr float kFlyIconScale = 0.9f;

std::string numbered(const char* stem, std::int64_t k) {
    return stem + std::to_string(k);
}

}  // namespace

AttendLayer::AttendLayer() : TitlePanel({"qiandao_ui.ExportJson", "qiandao_open", "qiandao_close"}) {}

// initItem marks the days below the result as claimed. With day 3 waiting the result is 3; once
// claimed it is 4, so day 3 is marked too. Day 8 wraps to 1 before the step, while a claimed day 7
// gives 8, which no cell has, so all seven are marked and none glows.
int AttendLayer::panelDay(int claimable, int day) {
    const int d = day > kDays ? 1 : day;
    return claimable == 1 ? d : d + 1;
}

void AttendLayer::initContent() {
    recordIn(g_attendLayerUI);
    initItem();
}

void AttendLayer::initItem() {
    const morvix::widget& root = *_rootwidget;
    // Without a data centre the defaults stay, state 0 and day 1: no day is marked or glows, and
    // the button only closes the panel.
    if (g_playerDataCenter) {
        const PlayerDataCenter::Attendance query = g_playerDataCenter->queryAttendance();
        _claimState = query.claimable;
        _day = panelDay(query.claimable, query.day);
    }
    const morvix::Value& rows = panel_tables::economy()["qiandao"];
    for (int k = 1; k <= kDays; ++k) {
        if (auto title = root.seek<eng::ui::Text>(numbered("day_label_", k))) {
            title->setFontSize(kDayTitleFontSize);
            title->setString(g_getStr(kFirstDayTextId + k - 1));
        }
        // A day the economy table does not describe (a broken table, named at start) shows no award rather than
        // "nil": its claim grants nothing either.
        const morvix::Value& row = rows[k];
        const bool described = row.isTable();
        if (auto icon = root.seek<eng::ui::ImageView>(numbered("jiangli_", k))) {
            if (described) icon->loadTexture(std::string(GemItemRes::icon(static_cast<int>(row["award"][1].asInt()))));
            icon->setVisible(described);
        }
        modal::setText(root, numbered("jianglishuliang_label_", k),
                       described ? modal::padded(row["awardNum"][1].toString()) : std::string());
        if (eng::Node* mark = root.seekByName(numbered("lingqu_biaoqian_", k))) mark->setVisible(k < _day);
        if (_claimState == 1 && k == _day) {
            // Only the waiting day glows: the layout keeps every glow hidden.
            if (eng::Node* light = root.seekByName(numbered("light_", k))) {
                light->setVisible(true);
                light->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, kLightDegreesPerSecond)));
            }
        }
    }
    const auto button = root.seek<eng::ui::Button>(kClaimButton);
    if (button && _claimState == 0) button->loadTextureNormal(kDonePicture);
    modal::onTouchUp(root, kClaimButton, [this] { lqCbk(); });
}

void AttendLayer::lqCbk() {
    if (!_valid) return;
    if (_claimState == 0) {
        close();
        return;
    }
    // Cleared before the grant, so a later press takes the closing branch above and cannot claim
    // again, even when this claim grants nothing.
    _claimState = 0;
    TitleShell::instance().playSound(kButtonSound);
    const morvix::Value claimed = g_playerDataCenter ? g_playerDataCenter->claimAttendance() : morvix::Value();
    showAward(claimed);
    const morvix::widget& root = *_rootwidget;
    if (eng::Node* light = root.seekByName(numbered("light_", _day))) light->stopAllActions();
    // A claim that granted nothing (the sign-in day moved while the panel was open) leaves the day unmarked.
    if (claimed.isNil()) return;
    if (eng::Node* mark = root.seekByName(numbered("lingqu_biaoqian_", _day))) mark->setVisible(true);
    if (const auto button = root.seek<eng::ui::Button>(kClaimButton)) button->loadTextureNormal(kDonePicture);
}

void AttendLayer::showAward(const morvix::Value& data) {
    // Must leave before _valid is cleared: with no goods to fly, no end callback would come to set
    // it again and the button would stay dead.
    if (data["award"].length() == 0) return;
    _valid = false;
    // The flight starts at the icon of the day named by the row's id, or at the screen centre when
    // there is no such icon.
    eng::Vec2 from = modal::screenCentre();
    if (eng::Node* icon = (*_rootwidget).seekByName(numbered("jiangli_", data["id"].asInt()))) {
        from = convertToNodeSpace(icon->convertToWorldSpaceAR({0, 0}));
    }
    goodFly(data, 1, from);
}

// Shows one of the goods and starts the next from its rise callback, with index counting from 1 to
// the award's length. Flights overlap: three goods start at about 0, 0.6 and 1.2 s, and _valid
// returns when the last ends at about 2.2 s.
void AttendLayer::goodFly(const morvix::Value& data, std::size_t index, const eng::Vec2& from) {
    const std::shared_ptr<eng::Node> icon = award_fly::make(static_cast<int>(data["award"][index].asInt()),
                                                            data["awardNum"][index].asInt(), {kFlyIconScale});
    icon->setPosition(from);
    addChild(icon, kFlyZOrder);
    const bool last = index >= data["award"].length();
    award_fly::fly(
        *icon,
        [this, data, index, from, last] {
            if (!last) goodFly(data, index + 1, from);
        },
        [this, last] {
            if (last) _valid = true;
        });
}

void AttendLayer::enableBtn() {
    if (!_rootwidget) return;
    if (auto button = (*_rootwidget).seek<eng::ui::Widget>(kClaimButton)) button->setTouchEnabled(true);
}

void AttendLayer::disenableBtn() {
    if (!_rootwidget) return;
    if (auto button = (*_rootwidget).seek<eng::ui::Widget>(kClaimButton)) button->setTouchEnabled(false);
}
