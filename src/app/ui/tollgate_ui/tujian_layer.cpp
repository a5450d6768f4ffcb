/*
 * Shows the handbook as three tabs of cards for items, enemies and towers, filled from the
 * language config and tinted by whether the player has met the entry. The item list is built with
 * the panel, the other two when their tab is first chosen. Opening and closing both go through
 * uiAct, which plays a timeline and finishes in timelineEnded. _uiInAct blocks input during a
 * timeline, and _valid lets the panel close only once. While open, the panel holds the top panel's
 * return button, and returnFunc gives it back to the map.
 */
#include "app/ui/tollgate_ui/tujian_layer.h"

#include <algorithm>
#include <numeric>

#include "app/game/center/player_data_center.h"
#include "app/game/config/lang_config.h"
#include "app/game/other/support_function.h"
#include "app/scenes/title_shell.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "app/ui/tollgate_ui/tollgate_layer.h"
#include "app/ui/tollgate_ui/up_panel_layer.h"
#include "engine/scene/scale9_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/timeline_player.h"
#include "engine/ui/ui_loader.h"
#include "morvix/package_factory.h"

namespace handbook {

namespace {
// A met row's sort key drops by this much, which puts it before every row not met (the lists are shorter).
constexpr int kSeenLead = 100;
}  // namespace

// Builds the key under which a row is looked up in the player's handbook data. An enemy's level is
// appended to its id, so id 3 at level 2 becomes "32" and each level counts as an entry of its
// own.
std::string entryId(int type, const morvix::Value& row) {
    const std::string id = std::to_string(row["id"].asInt());
    return type == kEnemy ? id + std::to_string(row["lv"].asInt()) : id;
}

// Returns row indices from 0, with the entries already met first and table order kept within both
// groups. With rows 2 and 4 of four met, the keys are 1, -98, 3, -96 and the order is 1, 3, 0, 2.
// The table itself counts from 1, hence the k + 1.
std::vector<int> listOrder(const morvix::Value& rows, int type, const PlayerDataCenter& record) {
    const int count = static_cast<int>(rows.length());
    std::vector<int> keys(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const bool seen = record.queryHandbookData(type, entryId(type, rows[k + 1])).has_value();
        keys[static_cast<std::size_t>(k)] = k + 1 - (seen ? kSeenLead : 0);
    }
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    return order;
}

// share is a percentage: 50 gives half of kFullBar.
float barWidth(int share) {
    return static_cast<float>(share) * 0.01f * kFullBar;
}

}  // namespace handbook

namespace {

constexpr const char* kButtonSound = "sound_outbtn";
constexpr const char* kTabOn = "tujian_btnon.png";
constexpr const char* kTabOff = "tujian_btndefault.png";
constexpr const char* kShade = "tujian2px";
constexpr const char* kSpeedFill = "tujian_sudutianchong.png";
constexpr const char* kHealthFill = "tujian_xueliangtianchong.png";
constexpr const char* kBreath = "breath";
constexpr float kEntryGap = 40.0f;
constexpr float kPictureScale = 1.3f;
constexpr int kShadeZOrder = 100;
constexpr float kShadeLift = 6.0f;
constexpr float kShadeShort = 3.0f;
constexpr float kBarHeight = 20.0f;
constexpr float kBarInset = 6.0f;
constexpr eng::Rect kBarCaps{7, 7, 2, 2};
constexpr float kSkeletonDrop = 0.4f;
constexpr float kSkeletonLift = 50.0f;
constexpr int kOutlineWidth = 8;

// The layout names that belong to one tab, and the id of its caption. The names are search keys,
// so their spelling has to match the layout.
struct TabNames {
    const char* button;
    const char* label;
    const char* list;
    int textId;
};
// Indexed directly by Tab, so the rows must stay in the order items, enemies, towers.
constexpr std::array<TabNames, 3> kTabs{{{"daoju_btn", "label_daoju", "scrollView_dj", 30},
                                         {"guanwu_btn", "label_guaiwu", "scrollView_gw", 34},
                                         {"paota_btn", "label_paota", "scrollView_pt", 35}}};
constexpr std::array<std::pair<const char*, int>, 3> kCaptions{
    {{"sudu_label", 55}, {"xueliang_label", 56}, {"tushuji_label", 57}}};

eng::Color4B opaque(const eng::Color3B& c) {
    return {c.r, c.g, c.b, 255};
}

// Yields the shared nil value while the language config is not loaded, so callers always get a
// valid reference.
const morvix::Value& handbookList(const char* name) {
    return g_langConfig != nullptr ? g_langConfig->HandbookConfig[name] : morvix::kNilValue;
}

// Searches within one entry only, because clones of a card repeat the same names. The result is
// null if the part is missing or of another type.
template <class T>
T* part(eng::Node& entry, const std::string& name) {
    return dynamic_cast<T*>(eng::ui::seekByName(entry, name));
}

void setPadded(eng::Node& entry, const std::string& name, std::string_view text) {
    if (auto* label = part<eng::ui::LabelWidget>(entry, name)) label->setString(modal::padded(text));
}

// Adds a fill to a bar's holder; if the holder or the picture is missing, the card just goes
// without it.
void addBar(eng::Node& entry, const char* holderName, const char* fill, int share) {
    eng::Node* holder = eng::ui::seekByName(entry, holderName);
    const std::shared_ptr<eng::Scale9Sprite> bar = morvix::pFactory::sprite9Create(fill);
    if (holder == nullptr || !bar) return;
    // The caps keep the rounded ends of the picture in shape while its middle is stretched to the
    // width.
    bar->setCapInsets(kBarCaps);
    bar->setPreferredSize({handbook::barWidth(share), kBarHeight});
    // Anchored at the middle of its left side, so a larger share lengthens the bar to the right.
    bar->setAnchorPoint({0.0f, 0.5f});
    bar->setPosition({kBarInset, holder->getContentSize().height / 2});
    holder->addChild(bar, 1);
}

}  // namespace

// Nothing is built and no pointer is set if claim() refuses. The opening timeline is started even
// without a board, since uiAct then ends at once and releases _uiInAct.
TujianLayer::TujianLayer() {
    if (!claim()) return;
    g_handbookLayerUI = this;
    // Closing from here plays the button sound, because the argument false means not silent.
    modal::swallowTouches(*this, [this] { returnFunc(false); });
    modal::addBackdrop(*this);
    setReturnCbk();
    _rootwidget = modal::addCentredBoard(*this, kExport);
    if (_rootwidget) {
        addEdgeShades();
        showTexts();
        initDJ();
        chooseFirstTab();
        for (const Tab tab : kAllTabs) {
            auto button = tabButton(tab);
            if (!button) continue;
            button->addTouchEventListener([this, tab](eng::ui::Widget*, eng::ui::TouchEventType type) {
                // Tabs switch when the finger goes down, not on release.
                if (type == eng::ui::TouchEventType::BEGAN) chooseTab(tab);
            });
        }
    }
    uiAct(true);
    if (g_upPanelUI != nullptr) {
        g_upPanelUI->enableAllBtn();
        // Undone in returnFunc, which shows these buttons again.
        g_upPanelUI->showUnrelatedBtn(false);
        g_upPanelUI->uiAct(true);
    }
}

// Sets the starting state that chooseTab relies on: _curBtn and _curScroll must name the visible
// tab, or the first switch would leave the item list showing.
void TujianLayer::chooseFirstTab() {
    if (auto first = tabButton(Items)) first->loadTextureNormal(kTabOn);
    for (const Tab hidden : {Enemies, Towers}) {
        if (auto list = tabList(hidden)) list->setVisible(false);
    }
    _curBtn = tabButton(Items);
    _curScroll = tabList(Items);
}

std::shared_ptr<eng::ui::Button> TujianLayer::tabButton(Tab tab) const {
    return _rootwidget ? _rootwidget->seek<eng::ui::Button>(kTabs[tab].button) : nullptr;
}

std::shared_ptr<eng::ui::ScrollView> TujianLayer::tabList(Tab tab) const {
    return _rootwidget ? _rootwidget->seek<eng::ui::ScrollView>(kTabs[tab].list) : nullptr;
}

// Puts a shade on the left and right edge of the list area. It is measured on the item list, and
// the one pair serves all three tabs. The board must exist.
void TujianLayer::addEdgeShades() {
    eng::Node* holder = _rootwidget->seekByName("panel");
    const std::shared_ptr<eng::ui::ScrollView> list = tabList(Items);
    if (holder == nullptr || !list) return;
    const eng::Rect box = list->getWorldBoundingBox();
    // The list and the holder may have different parents, so the corners go through world
    // coordinates into the holder's space.
    const eng::Vec2 lowLeft = holder->convertToNodeSpace({box.getMinX(), box.getMinY()});
    const eng::Vec2 lowRight = holder->convertToNodeSpace({box.getMaxX(), box.getMinY()});
    // Half the height is the right scale for a picture 2 units high: a list of 400 gives 197, so
    // the shade is 394 high and, raised by 6, ends level with the top of the list.
    const float stretch = list->getContentSize().height / 2 - kShadeShort;
    for (const bool left : {true, false}) {
        const std::shared_ptr<eng::Sprite> shade = morvix::pFactory::spriteCreate(SupportFunction::getPng(kShade));
        if (!shade) continue;
        shade->setFlippedX(left);
        shade->setScaleY(stretch);
        // Anchored at its outer lower corner, so that each shade extends inwards from its edge.
        shade->setAnchorPoint({left ? 0.0f : 1.0f, 0.0f});
        shade->setPosition({left ? lowLeft.x : lowRight.x, lowLeft.y + kShadeLift});
        holder->addChild(shade, kShadeZOrder);
    }
}

void TujianLayer::showTexts() {
    for (const TabNames& tab : kTabs) modal::setText(*_rootwidget, tab.label, g_getStr(tab.textId));
    outlineLabels(Items);
}

// Sets the outline on all three labels, so the tab chosen before loses its highlight without being
// remembered.
void TujianLayer::outlineLabels(Tab chosen) {
    for (const Tab tab : kAllTabs) {
        if (auto label = _rootwidget->seek<eng::ui::Text>(kTabs[tab].label)) {
            label->enableOutline(opaque(tab == chosen ? kChosenOutline : kOtherOutline), kOutlineWidth);
        }
    }
}

void TujianLayer::chooseTab(Tab tab) {
    const std::shared_ptr<eng::ui::ScrollView> list = tabList(tab);
    const std::shared_ptr<eng::ui::Button> button = tabButton(tab);
    // Leaves before anything is changed if the tab is incomplete or already showing, so a repeated
    // touch makes no sound.
    if (!list || !button || list == _curScroll) return;
    TitleShell::instance().playSound(kButtonSound);
    // The enemy and tower lists are built on first use, which spares the opening from loading
    // their pictures and skeletons.
    if (tab == Enemies && !_gwinit) initGW();
    if (tab == Towers && !_ptinit) initPT();
    // The old tab must be switched off while _curBtn and _curScroll still refer to it.
    if (_curBtn) _curBtn->loadTextureNormal(kTabOff);
    if (_curScroll) _curScroll->setVisible(false);
    button->loadTextureNormal(kTabOn);
    list->setVisible(true);
    _curBtn = button;
    _curScroll = list;
    outlineLabels(tab);
}

void TujianLayer::initDJ() {
    buildList("scrollView_dj", "daoju", handbookList("dj"), handbook::kItem, &TujianLayer::fillItem);
}

void TujianLayer::initGW() {
    // Set before the build, so the list is attempted only once even if buildList returns early.
    _gwinit = true;
    buildList("scrollView_gw", "guaiwu", handbookList("gw"), handbook::kEnemy, &TujianLayer::fillEnemy);
}

void TujianLayer::initPT() {
    _ptinit = true;
    buildList("scrollView_pt", "paota", handbookList("pt"), handbook::kTower, &TujianLayer::fillTower);
}

// Fills a scroll view with one card per row, using the layout's single card both as template and
// as first entry. `fill` dresses a card for its type. The board must exist; without the list, the
// template or the player data nothing changes.
void TujianLayer::buildList(const char* listName, const char* templateName, const morvix::Value& rows, int type,
                            void (TujianLayer::*fill)(eng::Node&, const morvix::Value&, bool)) {
    const auto list = _rootwidget->seek<eng::ui::ScrollView>(listName);
    const auto first = _rootwidget->seek<eng::ui::Widget>(templateName);
    if (!list || !first || g_playerDataCenter == nullptr) return;
    const eng::Vec2 origin = first->getPosition();
    const float dx = first->getContentSize().width + kEntryGap;
    const std::vector<int> order = handbook::listOrder(rows, type, *g_playerDataCenter);
    // A table without the list (already reported when the texts were loaded) leaves no template standing.
    first->setVisible(!order.empty());
    const eng::Size inner = list->getInnerContainerSize();
    // Ten cards 300 wide with a gap of 40 need an inner width of 3400; the height is kept.
    list->setInnerContainerSize({static_cast<float>(order.size()) * dx, inner.height});
    // The clones are taken before the template is dressed, so each starts from the layout's look.
    std::vector<std::shared_ptr<eng::ui::Widget>> entries{first};
    eng::Node* content = first->getParent();
    // Starts at 1 because the template itself is entry 0.
    for (std::size_t k = 1; k < order.size(); ++k) {
        entries.push_back(first->clone());
        content->addChild(entries.back());
    }
    for (std::size_t k = 0; k < order.size(); ++k) {
        // order counts from 0 and the table from 1.
        const morvix::Value& row = rows[order[k] + 1];
        eng::Node& entry = *entries[k];
        entry.setPosition({origin.x + static_cast<float>(k) * dx, origin.y});
        (this->*fill)(entry, row,
                      g_playerDataCenter->queryHandbookData(type, handbook::entryId(type, row)).has_value());
    }
}

// Items and towers share one card design whose part names differ only in the suffix. An entry not
// yet met differs only in the tint of its picture; its name and description are shown all the
// same.
void TujianLayer::fillPictureEntry(eng::Node& entry, const morvix::Value& row, bool seen, const char* suffix) {
    const std::string tail(suffix);
    if (auto* picture = part<eng::ui::ImageView>(entry, "showPic_" + tail)) {
        picture->loadTexture(std::string(row["icon"].asString()));
        picture->setScale(kPictureScale);
        picture->setColor(seen ? kSeen : kUnseen);
    }
    setPadded(entry, "label_" + tail, row["name"].asString());
    setPadded(entry, "jieshao_" + tail, row["des"].asString());
}

void TujianLayer::fillItem(eng::Node& entry, const morvix::Value& row, bool seen) {
    fillPictureEntry(entry, row, seen, "dj");
}

void TujianLayer::fillTower(eng::Node& entry, const morvix::Value& row, bool seen) {
    fillPictureEntry(entry, row, seen, "pt");
}

// Enemies appear as a breathing skeleton instead of a still picture, and their cards also carry
// captions and two bars.
void TujianLayer::fillEnemy(eng::Node& entry, const morvix::Value& row, bool seen) {
    eng::Node* place = eng::ui::seekByName(entry, "showPic_gw");
    eng::Node* frame = eng::ui::seekByName(entry, "tukuang_gw");
    const std::string icon(row["icon"].asString());
    if (place != nullptr) {
        // The picture node only supplies the position. The skeleton is added to the entry, since
        // as a child of the hidden node it would not be seen.
        place->setVisible(false);
        if (auto skeleton = eng::SkeletonAnimation::createWithFile(icon + ".json", icon + ".atlas")) {
            // The drop is 0.4 of the frame's height, or 0 without a frame. A frame 300 high gives
            // 120, and with the lift of 50 the skeleton stands 70 below the picture's position.
            const float drop = frame != nullptr ? kSkeletonDrop * frame->getContentSize().height : 0.0f;
            skeleton->setScale(kPictureScale);
            skeleton->setPosition({place->getPositionX(), place->getPositionY() - drop + kSkeletonLift});
            skeleton->setAnimation(0, kBreath, true);
            skeleton->setColor(seen ? kSeen : kUnseen);
            entry.addChild(skeleton);
        }
    }
    setPadded(entry, "label_gw", row["name"].asString());
    setPadded(entry, "tushuji_mioashu_label", row["tsj"].asString());
    for (const auto& [name, textId] : kCaptions) {
        if (auto* caption = part<eng::ui::LabelWidget>(entry, name)) caption->setString(g_getStr(textId));
    }
    const int speed = static_cast<int>(row["speed"].asInt());
    // A speed of 0 leaves out both bars, the health bar included.
    if (speed == 0) return;
    addBar(entry, "sudu_jindu", kSpeedFill, speed);
    addBar(entry, "xueliang_jindu", kHealthFill, static_cast<int>(row["hp"].asInt()));
}

void TujianLayer::setReturnCbk() {
    if (g_upPanelUI == nullptr) return;
    // A call without a sender closes the panel silently; a press on the button passes its sender
    // and is heard.
    g_upPanelUI->setReturnCbk([this](eng::ui::Widget* sender) { returnFunc(sender == nullptr); });
}

void TujianLayer::enableBtn() {
    setTabsTouch(true);
}

void TujianLayer::disenableBtn() {
    setTabsTouch(false);
}

void TujianLayer::setTabsTouch(bool enabled) {
    for (const Tab tab : kAllTabs) {
        if (auto button = tabButton(tab)) button->setTouchEnabled(enabled);
    }
}

// Plays the opening or closing timeline with the tabs switched off. Calls made while one is
// running are ignored.
void TujianLayer::uiAct(bool open) {
    if (_uiInAct) return;
    _uiInAct = true;
    disenableBtn();
    const bool playing = _rootwidget && eng::ui::TimelinePlayer::play(**_rootwidget, eng::ui::loadExportDesc(kExport),
                                                                      open ? kOpenTimeline : kCloseTimeline,
                                                                      [this, open] { timelineEnded(open); }) != nullptr;
    // A layout without the timeline (its fault already printed) must not leave the panel stuck.
    if (!playing) timelineEnded(open);
}

// After opening, the tabs are released. After closing, _uiInAct stays set, so nothing can start
// again while the layer is being removed.
void TujianLayer::timelineEnded(bool open) {
    if (open) {
        _uiInAct = false;
        enableBtn();
        return;
    }
    if (g_upPanelUI != nullptr) {
        g_upPanelUI->uiAct(true);
        g_upPanelUI->setVisible(true);
    }
    // Leaving the parent may drop the last other reference, so this one keeps the layer alive
    // until the function has returned.
    const auto keepAlive = shared_from_this();
    removeFromParent();
}

// Closes the panel once. A request during the opening timeline is dropped without using up _valid,
// so the player can try again afterwards.
void TujianLayer::returnFunc(bool isNoSound) {
    if (!_valid || _uiInAct) return;
    _valid = false;
    if (!isNoSound) TitleShell::instance().playSound(kButtonSound);
    uiAct(false);
    if (g_upPanelUI != nullptr) {
        g_upPanelUI->setVisible(false);
        g_upPanelUI->showUnrelatedBtn(true);
    }
    // Gives the return button back to the map and sets the map's own _valid, so its chapters react
    // again.
    if (g_tollgatelUI != nullptr) g_tollgatelUI->setReturnCbk();
}

void TujianLayer::onExit() {
    // A newer handbook that has already taken the pointer keeps it.
    if (g_handbookLayerUI == this) g_handbookLayerUI = nullptr;
    UpLayer::onExit();
}
