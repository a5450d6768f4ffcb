/*
 * Shows the list of dresses with a preview of the selected one, and lets the player buy or wear
 * it. initDress selects the worn dress, fills the preview and then builds the rows; from there
 * selectRow moves the selection and refreshes both. The button goes through pressAction, which
 * wears an owned dress directly or asks first and buys through buy(), after which effAct plays the
 * change and puts the dress on. _selectDressId drives the preview and the button, while the maps
 * keyed by dress id let showRowLook restyle one row without searching the list again.
 */
#include "app/ui/tollgate_ui/player_layer.h"

#include <algorithm>

#include "app/game/center/player_data_center.h"
#include "app/game/config/gem_item_config.h"
#include "app/game/config/lang_config.h"
#include "app/game/other/support_function.h"
#include "app/ui/tollgate_ui/card_list.h"
#include "app/ui/tollgate_ui/tips_panel.h"
#include "app/ui/tollgate_ui/up_panel_host.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "morvix/data_module.h"
#include "morvix/log.h"
#include "morvix/package_factory.h"
#include "morvix/table_functions.h"

namespace {

constexpr int kRewardCaptionTextId = 19;
constexpr int kPickUpCaptionTextId = 20;
constexpr int kUseTextId = 46;
constexpr int kInUseTextId = 47;
constexpr int kPurchaseTextId = 60;
constexpr int kPearlsShortTip = 1;
constexpr int kConfirmTip = 91;
constexpr int kEffectZOrder = 1000;
constexpr int kMaskZOrder = 100;
constexpr float kPriceGap = 8.0f;
constexpr float kMarkDegreesPerSecond = 90.0f;
constexpr const char* kChangeEffect = "skel_huanzhuang";
constexpr const char* kChangeAnimation = "shizhuang";
constexpr const char* kPreviewAnimation = "breath_1";
constexpr const char* kButtonPicture = "zhujue_btn.png";
constexpr const char* kInUsePicture = "zhujue_inuse_btn.png";

constexpr eng::Color3B kDimmed{100, 100, 100};
constexpr eng::Color3B kOwnedName{125, 61, 55};
constexpr eng::Color3B kNotOwnedName{204, 153, 102};
constexpr eng::Color3B kSelectedName{255, 252, 220};
constexpr eng::Color4B kSelectedOutline{115, 46, 32, 255};
constexpr int kSelectedOutlineWidth = 4;

// The dress rows of the object tables, copied once.
const morvix::Value& dressRow(int dressId) {
    static const morvix::Value rows = morvix::copy(morvix::loadDataModule("res/config/common")["Player"]);
    return rows[dressId];
}

// Without installed texts this gives nil, and callers read their fields from it in the same way.
const morvix::Value& dressText(int dressId) {
    static const morvix::Value nil;
    return g_langConfig != nullptr ? g_langConfig->PlayerDressConfig[dressId] : nil;
}

float rowScale(int dressId) {
    return dressId == 6 ? 1.2f : dressId == 8 ? 1.0f : 1.3f;
}

float previewScale(int dressId) {
    return dressId == 7 ? 1.3f : 1.6f;
}

// The dress's skeleton in place of a placeholder, which is hidden; nothing (printed) without its files.
std::shared_ptr<eng::SkeletonAnimation> skeletonAt(eng::Node& placeholder, int dressId, float scale) {
    // Hidden before loading, so the placeholder does not show even when the skeleton cannot be
    // made. It stays in the tree, and its position and z order are reused for every later preview.
    placeholder.setVisible(false);
    const std::string stem = "skel_" + std::string(dressRow(dressId)["name"].asString());
    auto skeleton = eng::SkeletonAnimation::createWithFile(stem + ".json", stem + ".atlas");
    if (!skeleton || placeholder.getParent() == nullptr) return nullptr;
    skeleton->setPosition(placeholder.getPosition());
    skeleton->setScale(scale);
    placeholder.getParent()->addChild(skeleton, placeholder.getLocalZOrder());
    return skeleton;
}

// Dress 1 counts as worn when there is no record or none has been saved.
int wornDress() {
    return g_playerDataCenter != nullptr ? static_cast<int>(g_playerDataCenter->kvNumber("dress_id", 1)) : 1;
}

}  // namespace

PlayerLayer::PlayerLayer() : MapPanel({"zhujue_ui_0.ExportJson", "zhujue_open", "zhujue_close"}, kPanelIndex) {}

PlayerLayer::DressState PlayerLayer::dressState(int dressId) {
    // Ownership is tested before the worn id, so a dress recorded as worn but not held still
    // counts as not owned. Only a count of exactly 1 means owned.
    if (g_playerDataCenter == nullptr || g_playerDataCenter->queryGoodsData(dressGoodsId(dressId)) != 1) {
        return DressState::NotOwned;
    }
    return dressId == wornDress() ? DressState::Worn : DressState::Owned;
}

void PlayerLayer::initContent() {
    recordIn(g_playerLayerUI);
    initDress();
}

void PlayerLayer::initDress() {
    const morvix::widget& root = *_rootwidget;
    // Comes first because updateDressInfo and addRows both read the selection.
    _selectDressId = wornDress();
    modal::setText(root, "pifu_zhenzhu_miaoshu", g_getStr(kRewardCaptionTextId));
    modal::setText(root, "pifu_beike_miaoshu", g_getStr(kPickUpCaptionTextId));
    addEdgeMasks();
    modal::onTouchUp(root, "goumai_btn", [this] { pressAction(); });
    updateDressInfo();
    addRows();
}

// Lays one picture over both ends of the list, flipped for the left end. Each copy is anchored at
// its outer bottom corner, so it reaches inwards from the edge of the list.
void PlayerLayer::addEdgeMasks() {
    const morvix::widget& root = *_rootwidget;
    eng::Node* holder = root.seekByName("zhujue_huanfu");
    eng::Node* list = root.seekByName("scrollView_hf");
    if (holder == nullptr || list == nullptr) return;
    const eng::Rect box = card_list::boxIn(*holder, *list);
    for (const bool left : {true, false}) {
        std::shared_ptr<eng::Sprite> mask =
            morvix::pFactory::spriteCreate(SupportFunction::getPng("shizhuang_zhezhao"));
        if (!mask) return;
        mask->setFlippedX(left);
        mask->setAnchorPoint({left ? 0.0f : 1.0f, 0.0f});
        // Stretches the mask to the list's height: a list 300 high and a picture 100 high give a
        // scale of 3. The lower bound of 1 avoids a division by zero for an empty picture.
        mask->setScaleY(box.size.height / std::max(1.0f, mask->getContentSize().height));
        mask->setPosition({left ? box.getMinX() : box.getMaxX(), box.getMinY()});
        holder->addChild(mask, kMaskZOrder);
    }
}

void PlayerLayer::addRows() {
    const morvix::widget& root = *_rootwidget;
    const auto list = root.seek<eng::ui::ScrollView>("scrollView_hf");
    const auto templ = root.seek<eng::ui::Widget>("pifu");
    if (!list || !templ) {
        morvix::logf("zhujue_ui_0.ExportJson: no list \"scrollView_hf\" holding a row \"pifu\"");
        return;
    }
    // Without a player record the count is 0 and the list gets no rows.
    const int count = g_playerDataCenter != nullptr ? g_playerDataCenter->_playerDressMaxn : 0;
    const std::vector<std::shared_ptr<eng::ui::Widget>> rows =
        card_list::fill(*list, *templ, static_cast<std::size_t>(count), kRowGap);
    for (const std::shared_ptr<eng::ui::Widget>& row : rows) {
        // The row's tag serves as the dress id, so everything stored or captured below depends on
        // the tags that card_list::fill leaves on the rows.
        const int dressId = row->getTag();
        const morvix::widget parts(row);
        _rows[dressId] = row;
        if (eng::Node* placeholder = parts.seekByName("showPic_pifu")) {
            if (auto skeleton = skeletonAt(*placeholder, dressId, rowScale(dressId))) {
                skeleton->setToSetupPose();
                _dressSpList[dressId] = skeleton;
            }
        }
        if (auto name = parts.seek<eng::ui::Text>("name")) {
            name->setString(modal::padded(dressText(dressId)["name"].asString()));
            _dressLbList[dressId] = name;
        }
        row->setTouchEnabled(true);
        modal::onTouchUp(*row, [this, dressId] { selectRow(dressId); });
        // Has to follow the filling of the three maps, since showRowLook finds the row, its
        // skeleton and its name only there.
        showRowLook(dressId, dressId == _selectDressId);
        if (dressId == _selectDressId) _selectWdt = row;
    }
}

// Sets the whole look of a row from ownership and selection, so it can be called again after
// either changes. A skeleton is dimmed when the dress is not owned, selected or not; the name's
// colour shows ownership only while the row is not selected. Parts missing from a row are skipped.
void PlayerLayer::showRowLook(int dressId, bool selected) {
    const bool owned = dressState(dressId) != DressState::NotOwned;
    if (const auto skeleton = _dressSpList.find(dressId); skeleton != _dressSpList.end()) {
        skeleton->second->setColor(owned ? eng::Color3B::white() : kDimmed);
    }
    if (const auto name = _dressLbList.find(dressId); name != _dressLbList.end()) {
        if (selected) {
            name->second->setColor(kSelectedName);
            name->second->enableOutline(kSelectedOutline, kSelectedOutlineWidth);
        } else {
            name->second->setColor(owned ? kOwnedName : kNotOwnedName);
            name->second->disableEffect();
        }
    }
    const auto row = _rows.find(dressId);
    if (row == _rows.end()) return;
    const morvix::widget parts(row->second);
    for (const auto& [mark, turn] :
         {std::pair{"xuanzhong_bg_1", kMarkDegreesPerSecond}, std::pair{"xuanzhong_bg_2", -kMarkDegreesPerSecond}}) {
        eng::Node* ring = parts.seekByName(mark);
        if (ring == nullptr) continue;
        ring->setVisible(selected);
        // Old turns are stopped first because a selected row can be styled again, as after a
        // purchase. Otherwise two actions of 90 degrees per second would add up to 180.
        ring->stopAllActions();
        // The two rings turn in opposite directions, one full turn in 4 seconds.
        if (selected) ring->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, turn)));
    }
    if (eng::Node* frame = parts.seekByName("xuanzhong_panel")) frame->setVisible(selected);
    if (eng::Node* frame = parts.seekByName("weixuanzhong_panel")) frame->setVisible(!selected);
}

void PlayerLayer::selectRow(int dressId) {
    // A second tap on the selected row makes no sound and does not restart the preview.
    if (dressId == _selectDressId) return;
    playClick();
    const int previous = _selectDressId;
    _selectDressId = dressId;
    // Only the two rows concerned are restyled; the others keep their look.
    showRowLook(previous, false);
    showRowLook(dressId, true);
    _selectWdt = _rows[dressId];
    updateDressInfo();
}

void PlayerLayer::updateDressInfo() {
    const morvix::widget& root = *_rootwidget;
    // The old preview has to leave the tree first, since skeletonAt adds a new child on each call.
    // If the new one cannot be loaded the pointer stays null and the next selection tries again.
    if (_dressSpine) {
        _dressSpine->removeFromParent();
        _dressSpine.reset();
    }
    if (eng::Node* placeholder = root.seekByName("show_pifu")) {
        _dressSpine = skeletonAt(*placeholder, _selectDressId, previewScale(_selectDressId));
        if (_dressSpine) _dressSpine->setAnimation(0, kPreviewAnimation, true);
    }
    updateDressBtn();
    updateDressDes();
    const morvix::Value& dress = dressRow(_selectDressId);
    // The first bonus is shown as a percentage and the second as a plain number: values of 10 and
    // 5 read " +10% " and " +5 ".
    modal::setText(root, "pifu_zhenzhu_add", " +" + dress["gemAddition"].toString() + "% ");
    modal::setText(root, "pifu_beilke_add", " +" + dress["shellAddition"].toString() + " ");
}

void PlayerLayer::updateDressDes() {
    const morvix::widget& root = *_rootwidget;
    modal::setText(root, "pifu_name", modal::padded(dressText(_selectDressId)["name"].asString()));
    modal::setText(root, "pifu_des_label", modal::padded(dressText(_selectDressId)["des"].asString()));
}

// Shows one of three states: worn with its own picture and no touch, owned with a "use" text, or
// not owned with icon and price. Each branch sets the label's text, anchor and position, so
// nothing is left over from the previous dress.
void PlayerLayer::updateDressBtn() {
    const morvix::widget& root = *_rootwidget;
    const auto button = root.seek<eng::ui::Button>("goumai_btn");
    const auto label = root.seek<eng::ui::Text>("dress_price");
    eng::Node* icon = root.seekByName("pifu_suipian_icon");
    if (!button || !label) {
        morvix::logf("zhujue_ui_0.ExportJson: no button \"goumai_btn\" with its label \"dress_price\"");
        return;
    }
    const DressState state = dressState(_selectDressId);
    const bool owned = state != DressState::NotOwned;
    button->loadTextureNormal(state == DressState::Worn ? kInUsePicture : kButtonPicture);
    button->setTouchEnabled(state != DressState::Worn);
    if (icon != nullptr) icon->setVisible(!owned);
    const eng::Size& size = button->getContentSize();
    if (owned) {
        label->setString(g_getStr(state == DressState::Worn ? kInUseTextId : kUseTextId));
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition({size.width / 2, size.height / 2});
        return;
    }
    label->setString(dressRow(_selectDressId)["price"].toString() + g_getNotrimStr(kPurchaseTextId));
    label->setAnchorPoint({0.0f, 0.5f});
    // The price starts to the right of the icon: a right edge at 60 plus the gap of 8 puts the
    // label's left side at 68. Without an icon it starts from the middle of the button.
    const float right = icon != nullptr ? icon->getBoundingBox().getMaxX() : size.width / 2;
    label->setPosition({right + kPriceGap, size.height / 2});
}

void PlayerLayer::pressAction() {
    // _valid is false while effAct runs, so a press during the change effect is dropped.
    if (!_valid || g_playerDataCenter == nullptr) return;
    playClick();
    const int dressId = _selectDressId;
    // This result only chooses the branch: -2 puts the dress on, 0 asks for confirmation, and
    // anything else reports too few pearls. After the OK, buy() calls buyDress again without the
    // flag and judges that new result.
    switch (g_playerDataCenter->buyDress(dressId, true)) {
        case -2:
            wear(dressId);
            updateDressBtn();
            return;
        case 0:
            if (const std::shared_ptr<TipPanel> prompt = TipPanel::create()) {
                // The prompt is modal, so the dress selected now is the one selected at its OK.
                std::weak_ptr<PlayerLayer> self = std::static_pointer_cast<PlayerLayer>(shared_from_this());
                prompt->autoRun(kConfirmTip, {}, [self, dressId] { buy(self, dressId); });
            }
            return;
        default:
            raiseTipPanel(kPearlsShortTip);
    }
}

// Static and given a weak pointer, because the panel may be gone when the prompt is answered. The
// purchase does not depend on the panel; only the row's new look and the change effect do, and the
// dress is put on as part of that effect.
void PlayerLayer::buy(const std::weak_ptr<PlayerLayer>& panel, int dressId) {
    const int result = g_playerDataCenter != nullptr ? g_playerDataCenter->buyDress(dressId) : -1;
    // Pearls or the ownership may have changed since the question: nothing is shown as owned unless it was bought.
    if (result == -1) raiseTipPanel(kPearlsShortTip);
    const std::shared_ptr<PlayerLayer> shown = panel.lock();
    if (result != 0 || !shown || !shown->isRunning()) return;
    // The player may now own the dress, so the row is restyled first; the button waits for effAct
    // to refresh it.
    shown->showRowLook(dressId, dressId == shown->_selectDressId);
    shown->effAct(dressId);
}

void PlayerLayer::wear(int dressId) {
    if (g_playerDataCenter == nullptr) return;
    // Saved before updateAddAttr, so that the update runs with the new dress already in the
    // record.
    g_playerDataCenter->saveKVdata("dress_id", dressId);
    g_playerDataCenter->updateAddAttr();
}

// Plays the change effect and puts the dress on kWearLead seconds before it ends. Rows can still
// be tapped meanwhile, since selectRow does not test _valid. The dress to wear is therefore
// captured, while the button and texts are refreshed for whatever is selected by then.
void PlayerLayer::effAct(int dressId) {
    _valid = false;
    float length = 0.0f;
    _effect = eng::SkeletonAnimation::createWithFile(std::string(kChangeEffect) + ".json",
                                                     std::string(kChangeEffect) + ".atlas");
    if (_effect) {
        // The effect becomes a child of this panel, so the screen centre is converted to the
        // panel's own coordinates.
        _effect->setPosition(convertToNodeSpace(modal::screenCentre()));
        _effect->setToSetupPose();
        length = _effect->setAnimation(0, kChangeAnimation, false);
        addChild(_effect, kEffectZOrder);
    }
    UpPanelHost::get().updataUnlockBtnStatus();
    // The two delays always add up to the effect's length: with 2 s and a lead of 0.5 s they would
    // be 1.5 and 0.5. An effect shorter than the lead, or none at all, gives 0 here, and the dress
    // is put on without waiting.
    const float wearAt = std::max(0.0f, length - kWearLead);
    runAction(eng::Sequence::create({eng::DelayTime::create(wearAt), eng::CallFunc::create([this, dressId] {
                                         wear(dressId);
                                         updateDressBtn();
                                         updateDressDes();
                                     }),
                                     eng::DelayTime::create(length - wearAt), eng::CallFunc::create([this] {
                                         if (_effect) _effect->removeFromParent();
                                         _effect.reset();
                                         // Set last, so the button answers again only after the
                                         // effect has been removed.
                                         _valid = true;
                                     })}));
}
