// The HUD's offers: the full-screen bomb, used from stock or bought for pearls, and the revival when the hero falls.
#include <string>

#include "app/game/center/object_center.h"
#include "app/game/center/player_data_center.h"
#include "app/game/config/lang_config.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/other/type_info.h"
#include "app/ui/game_ui/confirm_layer.h"
#include "app/ui/game_ui/game_ui_layer.h"
#include "app/ui/game_ui/ui_sound.h"
#include "app/ui/tollgate_ui/tips_box.h"
#include "engine/action/actions.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace {

constexpr int kBombGoods = PlayerDataCenter::goodsNo(GoodsId::superBomb);
constexpr int kBombQuestionText = 65;
constexpr int kRebornQuestionText = 66;
constexpr float kNoticeDelay = 0.064f;

// The text of the table entry with its "%s" replaced by the amount.
std::string withAmount(int textId, std::int64_t amount) {
    std::string text = g_getStr(textId);
    // Only the first "%s" is filled: its two characters give way to the number, so "Pay %s?" with
    // 30 becomes "Pay 30?". A text without the mark comes back unchanged.
    if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, std::to_string(amount));
    return text;
}

// Both callbacks are moved into the box and run after this returns, so whatever they capture must
// still be alive when the player answers.
void ask(const std::string& text, std::function<void()> ok, std::function<void()> close = {}) {
    if (auto box = TipsBox::create()) box->setData(text, std::move(ok), std::move(close));
}

}  // namespace

// Without player data the label reads "x0"; while no layout is loaded, or when it has no such
// label, nothing happens.
void GameUiLayer::showBombCount() {
    auto* label = _rootwidget ? dynamic_cast<eng::ui::Text*>(_rootwidget->seekByName("shuliang_ext")) : nullptr;
    if (label == nullptr) return;
    const std::int64_t stock = g_playerDataCenter != nullptr ? g_playerDataCenter->queryGoodsData(kBombGoods) : 0;
    label->setString("x" + std::to_string(stock));
}

void GameUiLayer::bombCallback() {
    playUiSound("sound_btn");
    GameModel& model = *g_gameModel;
    // The allowance of uses is checked before the stock, so once it is at 0 a press gives only the
    // click sound and no offer to buy.
    if (model._powderKegUseTime < 1 || g_playerDataCenter == nullptr) return;
    if (g_playerDataCenter->queryGoodsData(kBombGoods) >= 1) {
        // One use costs both counters: an allowance of 1 and a stock of 3 end as 0 and 2, and the
        // label then shows "x2".
        --model._powderKegUseTime;
        g_objectCenter->create(TypeInfo::get("powderkeg"), morvix::Value::newTable());
        if (auto* button = dynamic_cast<eng::ui::Widget*>(_rootwidget->seekByName("zhadan_btn"))) {
            button->setTouchEnabled(false);
            button->setBright(false);
        }
        g_playerDataCenter->addGoodsData(kBombGoods, -1);
        showBombCount();
        return;
    }
    g_gameCtrl->UIPause();
    // The question states what the purchase really takes.
    ask(withAmount(kBombQuestionText, g_playerDataCenter->goodsPrice(kBombGoods)), [this] {
        // A result of 0 means bought. That only refreshes the count; the bomb is not set off here
        // and takes another press.
        if (g_playerDataCenter->buyGoods(kBombGoods) == 0) {
            showBombCount();
        } else {
            noticePearlsLacking([this] { _valid = true; });
        }
    });
}

void GameUiLayer::noticePearlsLacking(std::function<void()> closed) {
    // The action runs after this method has returned, so closed is captured by value.
    runAction(eng::Sequence::create({eng::DelayTime::create(kNoticeDelay), eng::CallFunc::create([this, closed] {
                                         openConfirm(ConfirmLayer::kPearlsLacking, {}, closed);
                                     })}));
}

void GameUiLayer::showReborn(std::function<void()> okFunc, std::function<void()> closeFunc) {
    g_gameCtrl->UIPause();
    ask(
        withAmount(kRebornQuestionText, PlayerDataCenter::reborn_price_gem),
        [this, okFunc, closeFunc] {
            if (g_playerDataCenter != nullptr && g_playerDataCenter->buyReborn() == 0) {
                // The revival work runs first, while the battle is still paused; resuming comes
                // after it.
                if (okFunc) okFunc();
                g_gameCtrl->UIResume();
            } else {
                // closeFunc is handed to the notice instead of being run here, so the refusal
                // takes effect only when the notice is closed.
                noticePearlsLacking(closeFunc);
            }
        },
        [closeFunc] {
            if (closeFunc) closeFunc();
            if (g_gameCtrl != nullptr) g_gameCtrl->UIResume();
        });
}
