/*
 * Lays out the chapter map from the exported board, wires its buttons and sets its scenery moving.
 * The constructor loads the level list and the star sums first, because chapter buttons, labels
 * and medals are dressed from them. onEnter then adds snow, turns the hints in g_mainModel into
 * delayed steps and scrolls to the chapter they point at. _valid is the latch shared by the
 * chapter buttons and the return button: opening a page or leaving clears it, and setReturnCbk
 * sets it again. Nodes are looked up by name and may be absent, in which case the part that needs
 * them is skipped.
 */
#include "app/ui/tollgate_ui/tollgate_layer.h"

#include "app/global_var.h"
#include "app/main_model.h"
#include "app/scenes/title_shell.h"
#include "app/scenes/tollgate_scene.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "app/ui/tollgate_ui/pick_lv_layer.h"
#include "app/ui/tollgate_ui/tollgate_rules.h"
#include "app/ui/tollgate_ui/up_layer.h"
#include "app/ui/tollgate_ui/up_panel_layer.h"
#include "engine/action/actions.h"
#include "engine/core/director.h"
#include "engine/core/texture_cache.h"
#include "engine/render/texture.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/label_widget.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "morvix/data_module.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

namespace {

constexpr const char* kButtonSound = "sound_outbtn";
constexpr int kShopVitalityTab = 4;
constexpr int kMaxChapterButtons = 1000;
// A cloud drifts right to x 4000, reappears at -300 and goes on to where it started.
constexpr float kCloudEnd = 4000.0f;
constexpr float kCloudRestart = -300.0f;
constexpr float kShadowLeft = 40.0f;
constexpr float kShadowDrop = 200.0f;
constexpr float kPadLift = 200.0f;
constexpr float kShadeOverlap = 60.0f;
constexpr float kShadeWidth = 1.1f;

// One drifting cloud with its shadow. offset is added to the lower or upper base height in
// _btnRangeY, and speed is in units per second, since addClouds computes durations as distance
// over speed.
struct Cloud {
    const char* image;
    const char* shadow;
    float startX;
    bool upper;  // in the upper part of the band
    float offset;
    float speed;
};
// The order of the rows matters: scroll passes index + 1 to parallaxShift, so the first cloud
// shifts by 0.4 of the scroll offset and the fourth by 0.7.
constexpr std::array<Cloud, TollgateLayer::kClouds> kCloudTable{{
    {"scene_xuanguan_yun1.png", "scene_xuanguan_yinying1.png", 300.0f, false, -54.0f, 3.0f},
    {"scene_xuanguan_yun2.png", "scene_xuanguan_yinying2.png", 1000.0f, false, -36.0f, 5.0f},
    {"scene_xuanguan_yun3.png", "scene_xuanguan_yinying3.png", 400.0f, true, 20.0f, 4.0f},
    {"scene_xuanguan_yun2.png", "scene_xuanguan_yinying2.png", 1200.0f, true, 36.0f, 6.0f},
}};

// A looping frame animation. The pattern must hold %d for the frame number, and `at` counts only
// for a row without a placeholder.
struct FrameLoop {
    const char* pattern;
    const char* placeholder;  // the export's stand-in whose place it takes, or none
    int frames;
    float perFrame;
    eng::Vec2 at;
    int zOrder;
};
constexpr std::array<FrameLoop, 5> kFrameLoops{{
    {"chuan_%d.png", "chuan", 5, 0.2f, {}, 100},
    {"pingzi_%d.png", "pingzi", 4, 0.2f, {}, 100},
    {"fire_%d.png", nullptr, 7, 0.1f, {550.0f, 1075.0f}, 1},
    {"bone_%d.png", nullptr, 4, 0.2f, {2010.0f, 1055.0f}, 1},
    {"water_%d.png", nullptr, 3, 0.1f, {1300.0f, 882.0f}, 1},
}};

eng::Size visibleSize() {
    return eng::Director::getInstance().getVisibleSize();
}

// Turns "chuan_%d.png" into "chuan_1.png", the still image the sprite starts with. A pattern
// without %d makes replace throw, so each table row needs one.
std::string firstFrame(const char* pattern) {
    std::string name = pattern;
    name.replace(name.find("%d"), 2, "1");
    return name;
}

}  // namespace

// One stem names both the .json and the .atlas file. Callers test the result for null before they
// use it.
std::shared_ptr<eng::SkeletonAnimation> TollgateLayer::skeleton(const std::string& stem) {
    return eng::SkeletonAnimation::createWithFile(stem + ".json", stem + ".atlas");
}

// The order of the steps counts: the board must exist before anything is sought on it, _btnRangeY
// must be filled before addClouds reads it, and _lvList and _pageXXNum before buildChapter does.
// Without a board the layer stays empty, with _btnNum at 0.
TollgateLayer::TollgateLayer() {
    for (const char* texture : {"scene_xuanguan.jpg", "scene_xuanguan2.jpg"}) {
        // Only backgrounds already in the texture cache are switched to unsmoothed sampling; one
        // that is not there is passed over.
        if (auto found = eng::TextureCache::getInstance().getTextureForKey(texture)) found->setAliasTexParameters();
    }
    _rootwidget = modal::addCentredBoard(*this, kExport);
    if (!_rootwidget) return;
    _scrollView = _rootwidget->seek<eng::ui::ScrollView>("scrollView");
    // The heights of two buttons give the base lines for the lower and the upper clouds. With
    // btn_4 at y 400 the lower base is 240; a missing button leaves its base at 0.
    if (eng::Node* low = seek("btn_4")) _btnRangeY[0] = low->getPosition().y - 160.0f;
    if (eng::Node* high = seek("btn_3")) _btnRangeY[1] = high->getPosition().y + 100.0f;
    if (eng::Node* medal = seek("xunzhang_panel")) medal->setVisible(false);

    const PlayerDataCenter& record = *g_playerDataCenter;
    _lvList = tollgate::mapLevels(morvix::loadDataModule("res/config/main")["main"], g_mainCfgMaxn);
    _lvCount = static_cast<int>(_lvList.size());
    _btnNum = tollgate::chapterCount(_lvList.size());
    // Filled in chapter order, so that entry c - 1 belongs to chapter c; buildChapter and
    // showChapterStars index it that way.
    for (int c = 1; c <= _btnNum; ++c) _pageXXNum.push_back(tollgate::chapterStars(_lvList, c, record._xx_num));
    // The number of the last open chapter: buildChapter treats each chapter up to and including it
    // as open.
    const int open = static_cast<int>(record.kvNumber("cur_tollgate_lv"));
    for (int c = 1; c <= _btnNum; ++c) buildChapter(c, open);
    // The layout may hold more buttons than the level table fills. The loop hides these and stops
    // at the first number without a button, so the layout's buttons must be numbered without gaps.
    for (int c = _btnNum + 1; c <= kMaxChapterButtons; ++c) {
        eng::Node* surplus = seek("btn_" + std::to_string(c));
        if (surplus == nullptr) break;
        surplus->setVisible(false);
        if (eng::Node* star = seek("xx_" + std::to_string(c))) star->setVisible(false);
    }
    putMark(_curChapterMark, open, "daiji", true);
    if (_scrollView) {
        _scrollView->addEventListener([this](eng::ui::Widget*, eng::ui::ScrollView::EventType) { scroll(); });
        // With scrolling off, the inner container shrinks to the size of the view, which leaves no
        // range to scroll through.
        if (!g_tollgatelAllowScroll) _scrollView->setInnerContainerSize(_scrollView->getContentSize());
    }
    addAmbient();
    initShengDanLv();
    addClouds();
    addEdgeShades();
}

eng::Node* TollgateLayer::seek(const std::string& name) const {
    return _rootwidget ? _rootwidget->seekByName(name) : nullptr;
}

std::shared_ptr<eng::ui::Button> TollgateLayer::chapterButton(int chapter) const {
    return _rootwidget ? _rootwidget->seek<eng::ui::Button>("btn_" + std::to_string(chapter)) : nullptr;
}

// The parent of the "pingzi" node serves as the layer for the small animations, so without that
// node addAmbient adds none of them.
eng::Node* TollgateLayer::artLayer() const {
    eng::Node* bottle = seek("pingzi");
    return bottle != nullptr ? bottle->getParent() : nullptr;
}

// Dresses one chapter button, for a chapter from 1 to _btnNum. An open chapter gets its page
// listener, its star label and perhaps a medal; a locked one gets the locked picture, a tap that
// calls unlock, and a mark if it can be unlocked.
void TollgateLayer::buildChapter(int chapter, int open) {
    const std::shared_ptr<eng::ui::Button> button = chapterButton(chapter);
    if (!button) return;
    const std::string number = std::to_string(chapter);
    if (chapter <= open) {
        wireOpenChapter(*button, chapter);
        showChapterStars(chapter);
        const int stars = _pageXXNum[static_cast<std::size_t>(chapter - 1)];
        // The chapter named by the all-star hint keeps its star icon for now, because actOnHints
        // still has runAllStarAct to run for it.
        const bool hinted = g_mainModel != nullptr && g_mainModel->_lvAllStarAct == chapter;
        eng::Node* starIcon = seek("xx_" + number);
        // The capacity follows the number of levels the chapter really has: a last chapter of 5
        // levels is full at 15 stars.
        if (stars == tollgate::chapterCapacity(_lvList, chapter) && !hinted && starIcon && starIcon->getParent()) {
            starIcon->setVisible(false);
            auto medal = skeleton("skel_manxing");
            if (medal) {
                medal->setAnimation(0, "daiji", true);
                // The medal takes the star icon's parent and position, so it appears exactly where
                // the icon was.
                setMedal(chapter, *starIcon->getParent(), starIcon->getPosition(), medal);
            }
        }
        return;
    }
    // A result of 0 marks the chapter as ready to be unlocked. The mark is kept by chapter number
    // in _unlockableMarks.
    if (g_playerDataCenter->unlockTollgateLv(chapter, true) == 0) {
        putMark(_unlockableMarks[chapter], chapter, "kejiesuo", true);
    }
    button->addTouchEventListener([this, chapter](eng::ui::Widget*, eng::ui::TouchEventType type) {
        // Acts on release only, and not while _valid is off because a page is opening or the map
        // is being left.
        if (type != eng::ui::TouchEventType::ENDED || !_valid) return;
        TitleShell::instance().playSound(kButtonSound);
        unlock(chapter);
    });
    button->loadTextureNormal("close_btn.png");
    for (const std::string& name : {"xx_" + number, "label_" + number}) {
        if (eng::Node* part = seek(name)) part->setVisible(false);
    }
}

// Makes a tap open the chapter's level page. _valid goes off before the page is created, so a
// second tap, or one on another chapter, cannot open a second page until setReturnCbk has run.
void TollgateLayer::wireOpenChapter(eng::ui::Button& button, int chapter) {
    button.addTouchEventListener([this, chapter](eng::ui::Widget*, eng::ui::TouchEventType type) {
        if (type != eng::ui::TouchEventType::ENDED || !_valid) return;
        _valid = false;
        TitleShell::instance().playSound(kButtonSound);
        openPage([this, chapter](PickLvLayer& page) { page.setBtnIndex(chapter, _lvList); });
    });
}

// Needs the board and a chapter within _pageXXNum, neither of which is checked here; buildChapter
// calls it only after finding the chapter's button on the board.
void TollgateLayer::showChapterStars(int chapter) {
    auto label = _rootwidget->seek<eng::ui::LabelWidget>("xx_label_" + std::to_string(chapter));
    if (!label) return;
    label->setString(tollgate::starLabel(_pageXXNum[static_cast<std::size_t>(chapter - 1)],
                                         tollgate::chapterCapacity(_lvList, chapter)));
}

// Places a skeleton mark on a chapter's button and stores it in the member passed as `mark`.
// Without the button that member keeps its old value; if the skeleton fails to load it becomes
// null.
void TollgateLayer::putMark(std::shared_ptr<eng::SkeletonAnimation>& mark, int chapter, const char* animation,
                            bool loop) {
    const std::shared_ptr<eng::ui::Button> button = chapterButton(chapter);
    if (!button) return;
    mark = skeleton("skel_guanqiajiesuo");
    if (!mark) return;
    const eng::Size& size = button->getContentSize();
    // The mark is a child of the button, so its place is relative to it: on a button of 160 by 120
    // it lands at (80, 10).
    mark->setPosition({size.width / 2, size.height / 2 - kMarkDrop});
    mark->setAnimation(0, animation, loop);
    button->addChild(mark, kMarkZOrder);
}

// The page joins the scene before fill runs, so fill works on a page that already has its parent.
// Without a scene nothing is created and fill is not called.
void TollgateLayer::openPage(std::function<void(PickLvLayer&)> fill) {
    if (g_tollgatelScene == nullptr) return;
    auto page = eng::Node::create<PickLvLayer>();
    g_tollgatelScene->addChild(page, kPanelZOrder);
    fill(*page);
}

// Darkens the top and bottom edges with one picture, flipped for the bottom. The shades hang on
// the scene rather than in the scroll view, so they stay still while the map moves;
// g_tollgatelScene must therefore be set before this layer is constructed.
void TollgateLayer::addEdgeShades() {
    if (g_tollgatelScene == nullptr) return;
    const eng::Size screen = visibleSize();
    const eng::Vec2 origin = eng::Director::getInstance().getVisibleOrigin();
    for (const bool top : {true, false}) {
        auto shade = morvix::pFactory::spriteCreate("zhezhao1px.png");
        if (!shade) return;
        const eng::Size& own = shade->getContentSize();
        // The picture is stretched to 1.1 times the screen width, whatever its own width; the test
        // keeps a width of 0 out of the division.
        if (own.width > 0) shade->setScaleX(kShadeWidth * screen.width / own.width);
        shade->setFlippedY(!top);
        // Each shade reaches 60 units past its edge. On a screen 640 high, a shade 200 high is
        // centred at 600 for the top and at 40 for the bottom.
        const float y = top ? screen.height - own.height / 2 + kShadeOverlap : own.height / 2 - kShadeOverlap;
        shade->setPosition({origin.x + screen.width / 2, origin.y + y});
        g_tollgatelScene->addChild(shade, 100);
    }
}

void TollgateLayer::addAmbient() {
    eng::Node* art = artLayer();
    if (art == nullptr) return;
    for (const FrameLoop& loop : kFrameLoops) {
        auto sprite = morvix::pFactory::spriteCreate(firstFrame(loop.pattern));
        if (!sprite) continue;
        eng::Vec2 at = loop.at;
        if (loop.placeholder != nullptr) {
            // The placeholder is hidden and its position used unconverted, so it must share the
            // art layer's coordinates. If it is missing, the sprite is dropped rather than put at
            // the origin.
            eng::Node* stand = seek(loop.placeholder);
            if (stand == nullptr) continue;
            stand->setVisible(false);
            at = stand->getPosition();
        }
        sprite->setPosition(at);
        sprite->runAction(morvix::createFramesAni(loop.pattern, loop.frames, true, 1.0f, loop.perFrame));
        art->addChild(sprite, loop.zOrder);
    }
    if (auto octopus = skeleton("skel_zhangyu")) {
        octopus->setPosition({2300.0f, 320.0f});
        octopus->setAnimation(0, "zhangyu", true);
        art->addChild(octopus, 1);
    }
    if (auto tree = skeleton("skel_tree")) {
        tree->setFlippedX(true);
        tree->setPosition({1840.0f, 980.0f});
        tree->setAnimation(0, "tree", true);
        art->addChild(tree, 1);
    }
}

// Puts the clouds and their shadows into the scrolled container, so that they travel with the map;
// scroll then adds the parallax on top. The sprites are kept in _yun and _yunYY for that purpose.
void TollgateLayer::addClouds() {
    if (!_scrollView) return;
    eng::Node* content = _scrollView->getInnerContainer();
    const bool pad = g_mainModel != nullptr && g_mainModel->_isPad;
    for (std::size_t n = 0; n < kClouds; ++n) {
        const Cloud& cloud = kCloudTable[n];
        // An upper cloud sits 200 higher on a pad. With an upper base of 1000 and an offset of 20
        // that gives 1220 there and 1020 elsewhere.
        const float y = (cloud.upper ? _btnRangeY[1] + (pad ? kPadLift : 0.0f) : _btnRangeY[0]) + cloud.offset;
        // One round covers 4300 units in two legs at the same speed and ends where it began, so it
        // repeats without a jump. For the first cloud, starting at 300 with speed 3, the legs last
        // about 1233 and 200 seconds.
        const auto drift = [&cloud](eng::Node& node, eng::Vec2 start) {
            node.setPosition(start);
            node.runAction(eng::RepeatForever::create(eng::Sequence::create(
                {eng::MoveBy::create((kCloudEnd - start.x) / cloud.speed, {kCloudEnd - start.x, 0.0f}),
                 eng::Place::create({kCloudRestart, start.y}),
                 eng::MoveBy::create((start.x - kCloudRestart) / cloud.speed, {start.x - kCloudRestart, 0.0f})})));
        };
        _yun[n] = morvix::pFactory::spriteCreate(cloud.image);
        _yunYY[n] = morvix::pFactory::spriteCreate(cloud.shadow);
        if (_yun[n]) {
            drift(*_yun[n], {cloud.startX, y});
            content->addChild(_yun[n], 100);
        }
        if (_yunYY[n]) {
            // The shadow starts 40 to the left and 200 below and moves at its cloud's speed, which
            // keeps the distance between them. Its z-order of 2 puts it under the clouds at 100.
            drift(*_yunYY[n], {cloud.startX - kShadowLeft, y - kShadowDrop});
            content->addChild(_yunYY[n], 2);
        }
    }
}

// The container's x falls as the map moves towards its right end, so it is negated to get a rising
// offset.
void TollgateLayer::scroll() {
    if (!_scrollView) return;
    const float offset = -_scrollView->getInnerContainerPosition().x;
    for (std::size_t n = 0; n < kClouds; ++n) {
        const float shift = tollgate::parallaxShift(offset, static_cast<int>(n) + 1);
        // Only the change since the last event is added to the current x, which preserves the
        // progress of the drift action. When the offset goes from 100 to 150, the first cloud's
        // shift grows from 40 to 60 and it moves by 20.
        const float step = shift - _lastParallaxs[n];
        _lastParallaxs[n] = shift;
        for (const auto& node : {_yun[n], _yunYY[n]}) {
            if (node) node->setPositionX(node->getPosition().x + step);
        }
    }
}

// Each emitter sits at the middle of the screen's top edge, and the wide horizontal variance
// spreads the flakes across it.
void TollgateLayer::snowParticle() {
    const eng::Size screen = visibleSize();
    const eng::Vec2 origin = eng::Director::getInstance().getVisibleOrigin();
    for (const char* file : {"lizi_xuehua01.plist", "lizi_xuehua02.plist", "lizi_xuehua03.plist"}) {
        auto snow = eng::ParticleSystem::create(file);
        if (!snow) continue;
        snow->setPosition({origin.x + screen.width / 2, origin.y + screen.height});
        snow->setPosVar({screen.width, 10.0f});
        addChild(snow, kSnowZOrder);
    }
}

// Makes the map usable again and claims the top panel's return button for it. A panel that
// borrowed the button, such as TujianLayer, calls this when it closes. _valid is set even if there
// is no top panel, because the chapter buttons depend on it too.
void TollgateLayer::setReturnCbk() {
    _valid = true;
    if (g_upPanelUI == nullptr) return;
    g_upPanelUI->setReturnCbk([this](eng::ui::Widget*) {
        if (!_valid) return;
        _valid = false;
        TitleShell::instance().playSound(kButtonSound);
        TitleShell::instance().enterScene("start_scene");
    });
}

// Runs a step kHintDelay after entering, as an action of this layer.
void TollgateLayer::afterHint(std::function<void()> step) {
    runAction(eng::Sequence::create({eng::DelayTime::create(kHintDelay), eng::CallFunc::create(std::move(step))}));
}

// Turns the hints in the model into delayed steps and sets `target` to the chapter to scroll to.
// Several hints can apply in one call, and the later ones overwrite `target`. The caller must have
// checked g_mainModel.
void TollgateLayer::actOnHints(int& target) {
    MainModel& model = *g_mainModel;
    // A level hint waits while an all-star hint is pending: it is neither acted on nor cleared.
    if (model._gotoLv > 0 && model._lvAllStarAct < 1) {
        _valid = false;
        // chapterOfLevel gives 0 for a level not in the list, which is raised to chapter 1.
        target = std::max(tollgate::chapterOfLevel(_lvList, model._gotoLv), 1);
        // The step runs after this call has returned, so it captures a copy; `target` refers to a
        // local of onEnter and may still be changed by the hints below.
        const int chapter = target;
        afterHint(
            [this, chapter] { openPage([this, chapter](PickLvLayer& page) { page.setBtnIndex(chapter, _lvList); }); });
        // Cleared at once, so that the next entry does not open the page again.
        model._gotoLv = 0;
    }
    if (model._gotoShengDanLv > 0) {
        target = 1;
        _valid = false;
        afterHint([this] { openPage([](PickLvLayer& page) { page.setShengDanBtnIndex(tollgate::holidayLevels()); }); });
        model._gotoShengDanLv = 0;
    }
    if (model._lvAllStarAct > 0) {
        // Unlike the other hints, this one is not cleared here, and _valid stays on.
        target = model._lvAllStarAct;
        afterHint([this] { runAllStarAct(); });
    }
    if (model._vitIsLackRetBuy == 1) {
        model._vitIsLackRetBuy = 0;
        afterHint([this] { openVitalityShop(); });
    }
}

// Brings up the shop at its vitality tab, either in the shop panel that is already open or through
// the top panel.
void TollgateLayer::openVitalityShop() {
    // Only a shop that exists is told to show its vitality tab: with another panel open the hint is dropped.
    if (g_curUpLayerUI != nullptr) {
        if (g_curUpLayerUI->panelIndex() == UpPanelLayer::kShop) g_curUpLayerUI->openTab(kShopVitalityTab);
        return;
    }
    if (g_upPanelUI != nullptr) g_upPanelUI->openPanel(UpPanelLayer::kShop, kShopVitalityTab);
}

void TollgateLayer::onEnter() {
    eng::Layer::onEnter();
    snowParticle();
    g_playerDataCenter->updateDress();
    const int open = static_cast<int>(g_playerDataCenter->kvNumber("cur_tollgate_lv"));
    // The saved number can lie beyond the last chapter: with 13 chapters and a value of 14 the map
    // goes to chapter 1.
    int target = open > _btnNum ? 1 : open;
    // Must come before the button is looked up, since a hint may change the target.
    if (g_mainModel != nullptr) actOnHints(target);
    if (!_scrollView) return;
    eng::Node* button = seek("btn_" + std::to_string(target));
    if (button == nullptr) button = seek("btn_1");
    if (button == nullptr) return;
    const float percent = tollgate::entryScrollPercent(button->getPosition().x, visibleSize().width,
                                                       _scrollView->getInnerContainerSize().width);
    _scrollView->scrollToPercentHorizontal(percent, kEntryScrollTime, true);
}

void TollgateLayer::onExit() {
    eng::Layer::onExit();
    // Cleared only while it still points here, so a newer map that has taken the pointer keeps it.
    if (g_tollgatelUI == this) g_tollgatelUI = nullptr;
}
