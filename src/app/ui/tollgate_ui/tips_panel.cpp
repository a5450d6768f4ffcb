/*
 * Turns a tip id into a prompt: the first digit gives the type, boardOf maps the type to one of
 * four boards, and initUi fills that board and wires its buttons. create only finds the parent;
 * autoRun stores the arguments, attaches the prompt and then builds it, and promptText relies on
 * _tp and _sid being set by then. The buttons end in removePrompt, but the purchase button first
 * buys the chapter or calls openPanelFor. A failed purchase can raise a second prompt through
 * raiseTipPanel.
 */
#include "app/ui/tollgate_ui/tips_panel.h"

#include <charconv>

#include "app/game/center/player_data_center.h"
#include "app/game/config/lang_config.h"
#include "app/game/other/enum.h"
#include "app/global_var.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "app/ui/tollgate_ui/modal_parent.h"
#include "morvix/data_module.h"
#include "morvix/log.h"

namespace {

constexpr int kOkTextId = 1;
constexpr int kCancelTextId = 2;
constexpr int kPurchaseTextId = 60;
constexpr int kPearlsShortTip = 1;
constexpr int kShellsShortTip = 75;
constexpr std::string_view kEconomyModule = "res/config/gem_system";

int typeOf(TipsType type) {
    return static_cast<int>(type);
}

std::string numberText(double value) {
    morvix::Value number(value);
    return number.toString();
}

// Looks at one character only, so "75" gives 7 and "812" gives 8; an empty text or one without a
// leading digit gives 0.
int leadingDigit(const std::string& tid) {
    return tid.empty() || tid[0] < '0' || tid[0] > '9' ? 0 : tid[0] - '0';
}

// The whole number the text starts with; 0 when it starts with none or does not fit.
int leadingNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

// The table is named by a member pointer, so the check for a missing g_langConfig sits in one
// place. The nil value is static because a reference to it is returned.
const morvix::Value& langTable(morvix::Value LangConfig::*table) {
    static const morvix::Value nil;
    return g_langConfig ? g_langConfig->*table : nil;
}

}  // namespace

std::shared_ptr<TipPanel> TipPanel::create() {
    eng::Node* const parent = modal::promptParent();
    if (parent == nullptr) return nullptr;
    auto prompt = eng::Node::create<TipPanel>();
    // Held weakly, so the prompt does not keep a scene alive that goes away between create and
    // autoRun.
    prompt->_parent = parent->shared_from_this();
    return prompt;
}

std::optional<int> TipPanel::boardOf(int tipsType) {
    switch (static_cast<TipsType>(tipsType)) {
        case TipsType::zhenzhuLack:
        case TipsType::tiliLack:
        case TipsType::otherLack:
            return 1;
        case TipsType::lvLack:
        case TipsType::dressLack:
        case TipsType::daojuLack:
            return 2;
        case TipsType::actionConfirm:
            return 3;
        case TipsType::unlockLvLack:
            return 4;
    }
    return std::nullopt;
}

TipPanel& TipPanel::autoRun(int tid, Data data, std::function<void()> okfunc) {
    return autoRun(std::to_string(tid), std::move(data), std::move(okfunc));
}

TipPanel& TipPanel::autoRun(const std::string& tid, Data data, std::function<void()> okfunc) {
    _tid = tid;
    _data = std::move(data);
    _okfunc = std::move(okfunc);
    _tp = leadingDigit(_tid);
    const std::optional<int> board = boardOf(_tp);
    // Checked before the prompt is attached: its backdrop would take every touch with no board to close it.
    if (!board) {
        morvix::logf("prompt %s: no prompt type %d; nothing is shown", _tid.c_str(), _tp);
        return *this;
    }
    // Attaching comes before initUi, which takes the prompt off its parent again when the board
    // cannot be built.
    if (const std::shared_ptr<eng::Node> parent = _parent.lock()) parent->addChild(shared_from_this(), g_tipsUIZorder);
    initUi(*board);
    return *this;
}

// The tips table is indexed by the whole id, so "75" reads row 75 and not row 7. The chapter
// unlock prompt takes its text from the chapter's own entry instead.
std::string TipPanel::promptText() const {
    if (_tp == typeOf(TipsType::unlockLvLack)) {
        return modal::padded(langTable(&LangConfig::Gem_system_config)["unlock_level"][_sid]["des"].asString());
    }
    const morvix::Value& tips = langTable(&LangConfig::TipsContentConfig);
    const std::string_view text = tips[leadingNumber(_tid)].asString();
    if (_tp == typeOf(TipsType::tiliLack)) {
        const double* cost = std::get_if<double>(&_data);
        // No cost, or a cost of 1 or less, uses the fixed sentence. A cost of 2 replaces the first
        // %s of the tip's text, and a text without %s is shown unchanged.
        if (cost == nullptr || *cost <= 1)
            return modal::padded(langTable(&LangConfig::Tips1CarrotContentConfig).asString());
        std::string filled(text);
        if (const std::size_t at = filled.find("%s"); at != std::string::npos) filled.replace(at, 2, numberText(*cost));
        return modal::padded(filled);
    }
    return modal::padded(text);
}

void TipPanel::initUi(int idx) {
    if (idx < 1 || idx > 4) return;
    // The type digit is cut off and the rest is the chapter: "812" gives 12, and an id with
    // nothing after its digit gives 0. This must precede promptText and the price lookup, which
    // both index by _sid.
    if (_tp == typeOf(TipsType::unlockLvLack)) _sid = leadingNumber(std::string_view(_tid).substr(1));
    _rootwidget = modal::addCentredBoard(*this, kBoards[idx - 1]);
    // Without its board (the layout's fault is printed) the prompt could never be closed: it goes at once.
    if (!_rootwidget) {
        removePrompt();
        return;
    }
    const morvix::widget& board = *_rootwidget;
    modal::setText(board, "miaoshu", promptText());
    modal::onTouchUp(board, "turnoff", [this] { removePrompt(); });
    switch (idx) {
        case 1:
            modal::setText(board, "label_queren", g_getStr(kOkTextId));
            modal::onTouchUp(board, "btn_queren", [this] { removePrompt(); });
            break;
        case 3:
            modal::setText(board, "label_miaofei", g_getStr(kCancelTextId));
            modal::setText(board, "label_goumai", g_getStr(kOkTextId));
            modal::onTouchUp(board, "btn_mianfei", [this] { removePrompt(); });
            modal::onTouchUp(board, "btn_goumai", [this] {
                // _okfunc belongs to this prompt and may take it off the stage, so the reference
                // keeps both alive until removePrompt is done.
                const auto keepAlive = shared_from_this();
                if (_okfunc) _okfunc();
                removePrompt();
            });
            break;
        // Board 4 adds a price and then shares the purchase button set-up with board 2.
        case 4: {
            const morvix::Value& coins = morvix::loadDataModule(kEconomyModule)["unlock_level"][_sid]["coins"];
            modal::setText(board, "zhenzhu_jiage", modal::padded(coins.toString()));
            [[fallthrough]];
        }
        default:
            modal::setText(board, "label_goumai", g_getStr(kPurchaseTextId));
            modal::onTouchUp(board, "btn_goumai", [this] { buyCbk(); });
            break;
    }
}

void TipPanel::buyCbk() {
    const auto keepAlive = shared_from_this();
    if (_tp == typeOf(TipsType::unlockLvLack)) {
        // Without a player record the answer is -1, the same as a pearl shortage, so that prompt
        // follows. Other nonzero answers just close this one.
        const int result = g_playerDataCenter ? g_playerDataCenter->unlockTollgateLvByZZ(_sid) : -1;
        if (result == 0 && unlockChapterOnMap) {
            unlockChapterOnMap(_sid);
        } else if (result == -1) {
            raiseTipPanel(kPearlsShortTip);
        }
    } else if (openPanelFor) {
        openPanelFor(_tp);
    }
    removePrompt();
}

void TipPanel::removePrompt() {
    const auto keepAlive = shared_from_this();
    removeFromParent();
}

void TipPanel::onExit() {
    modal::ModalLayer::onExit();
    if (_tid != std::to_string(kShellsShortTip)) return;
    // Clears the holder's raw pointer however the prompt left the stage, since it would otherwise
    // point at a freed prompt. get_if gives null when _data holds something else, so an id 75
    // raised without a holder passes through.
    if (TipPanelHolder* const* holder = std::get_if<TipPanelHolder*>(&_data); holder && *holder) {
        (*holder)->_tipsPanel = nullptr;
    }
}

void raiseTipPanel(int tid) {
    if (const std::shared_ptr<TipPanel> prompt = TipPanel::create()) prompt->autoRun(tid);
}
