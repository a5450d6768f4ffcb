/*
 * Builds the hands, texts and markers of a tutorial step as children of the HUD, with the dark
 * band on the FgLayer and the spotlight made by the effect center, and hands them to the guide. A
 * point keeps its own space: map points go to addMapCtrl unconverted, while measuring against
 * hands and screen edges is done in HUD coordinates. pulsingHand leaves the area it covers in
 * _lastHand and the next caption takes it, so a step makes its hand before its caption. A piece
 * whose layer or picture is absent is left out.
 */
#include "app/game/center/novice_guide_pieces.h"

#include <algorithm>

#include "app/game/center/effect_center.h"
#include "app/game/center/novice_guide_center.h"
#include "app/game/fg_layer.h"
#include "app/game/game_model.h"
#include "app/ui/game_ui/game_hud.h"
#include "app/ui/wdiget/map_cells.h"
#include "engine/action/actions.h"
#include "engine/core/director.h"
#include "engine/scene/label.h"
#include "engine/scene/scale9_sprite.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"
#include "native/mask_node.h"

namespace {

constexpr float kCaptionFontSize = 40.0f;
constexpr eng::Color4B kCaptionInk{92, 52, 22, 255};
constexpr float kBottomCaptionY = 250.0f;
constexpr float kBandHeight = 100.0f;
constexpr std::uint8_t kBandOpacity = 100;
constexpr int kBandZ = 998;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseHalf = 0.5f;
constexpr float kMarkerScale = 1.7f;
constexpr eng::Color3B kMarkerTint{204, 102, 255};
// The box is as large as its caption and this much more each way.
constexpr float kBoxMargin = 20.0f;
// Added to the half width only; up and down, a caption may come right to the edge of the screen.
constexpr float kEdgeMargin = 90.0f;
// Of the bubble picture's height: its body's share and the height of the body's middle.
constexpr float kBubbleBody = 0.78f;
constexpr float kBubbleBodyCentre = 0.57f;

// Null while there is no game model or its HUD is unset; the callers test for that and then make
// nothing.
GameHud* hud() {
    return g_gameModel != nullptr ? g_gameModel->_gameUILayer : nullptr;
}

}  // namespace

/* POINTS */

NoviceGuidePieces::Point NoviceGuidePieces::cell(int no, const eng::Vec2& offset) {
    return {map_cells::centreOf(no) + offset, true};
}

std::optional<eng::Vec2> NoviceGuidePieces::widget(const std::string& name) {
    const GameHud* layer = hud();
    const eng::Node* node = layer != nullptr ? layer->seekWidget(name) : nullptr;
    if (node == nullptr || node->getParent() == nullptr) return std::nullopt;
    // A widget's position is relative to its parent, so it goes through world space to reach the
    // HUD's own, however deeply the layout nests it.
    return layer->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

eng::Vec2 NoviceGuidePieces::screenCentre() {
    const eng::Director& director = eng::Director::getInstance();
    const eng::Size& size = director.getVisibleSize();
    return director.getVisibleOrigin() + eng::Vec2{size.width / 2.0f, size.height / 2.0f};
}

void NoviceGuidePieces::place(const std::shared_ptr<eng::Node>& node, const Point& at) {
    if (at.onMap) {
        _guide.addMapCtrl(node, at.at);
    } else {
        node->setPosition(at.at);
        _guide.addCtrl(node);
    }
}

/* PIECES */

void NoviceGuidePieces::caption(const Point& at, bool withBox, int z, int boxZ) {
    GameHud* layer = hud();
    if (layer == nullptr) return;
    auto label = eng::Label::createWithSystemFont(" " + std::string(_guide.data()["describe"].asString()) + " ", "",
                                                  kCaptionFontSize, {}, eng::TextHAlignment::CENTER);
    label->setTextColor(withBox ? kCaptionInk : eng::Color4B{255, 255, 255, 255});
    const eng::Size text = label->getContentSize();
    const eng::Size box{text.width + kBoxMargin, text.height + kBoxMargin};
    // insideScreen runs last, so staying on the screen wins over clearing the hand.
    const Point kept = insideScreen(belowHand(at, withBox ? box : text), box);
    layer->addChild(label, z);
    place(label, kept);
    if (!withBox) return;
    auto frame = morvix::pFactory::sprite9Create("novice_guide_saybg.png");
    if (!frame) return;
    frame->setCapInsets({70.0f, 57.0f, 2.0f, 2.0f});
    // Our bubble's body is the upper part of its picture, the tail below it: the body holds the caption.
    frame->setPreferredSize({box.width, box.height / kBubbleBody});
    // Puts the middle of the body, not of the whole picture, on the caption's point: a 60-high box
    // needs a frame about 77 high, of which about 44 lie below the point.
    frame->setAnchorPoint({0.5f, kBubbleBodyCentre});
    layer->addChild(frame, boxZ);
    place(frame, kept);
}

// A caption that would lie under the step's hand goes down until its box clears the hand: the hand points, the
// caption explains, and both must show.
NoviceGuidePieces::Point NoviceGuidePieces::belowHand(const Point& at, const eng::Size& size) {
    // Taking the hand empties _lastHand, so only the first caption after a hand is moved for it.
    const auto [node, reach] = std::exchange(_lastHand, {});
    const std::shared_ptr<eng::Node> still = node.lock();
    // A hand of an earlier step has gone with it.
    if (!still || still->getParent() == nullptr) return at;
    const eng::Rect* hand = &reach;
    const eng::Vec2 shown = at.onMap ? NoviceGuideCenter::mapToHud(at.at) : at.at;
    const float top = shown.y + size.height / 2.0f;
    const bool across = shown.x + size.width / 2.0f > hand->getMinX() && shown.x - size.width / 2.0f < hand->getMaxX();
    // Boxes that merely touch do not count as overlapping.
    if (!across || top <= hand->getMinY() || shown.y - size.height / 2.0f >= hand->getMaxY()) return at;
    // Lowers the caption's top edge to the hand's bottom edge. With a hand from y 200 to 300 and
    // an 80-high box centred at 260, the top is 300, so the centre drops by 100 to 160. The shift
    // is measured on the HUD but added in the point's own space, which is right only while both
    // have the same scale.
    return {at.at - eng::Vec2{0.0f, top - hand->getMinY()}, at.onMap};
}

// A caption near the screen's edge is moved in so that the whole of it shows, clear of a hand on a widget at the
// edge (the hands hang below and right of what they point at).
NoviceGuidePieces::Point NoviceGuidePieces::insideScreen(const Point& at, const eng::Size& size) {
    const eng::Director& director = eng::Director::getInstance();
    const eng::Vec2 reach{size.width / 2.0f + kEdgeMargin, size.height / 2.0f};
    const eng::Vec2 low = director.getVisibleOrigin() + reach;
    const eng::Vec2 high = director.getVisibleOrigin() +
                           eng::Vec2{director.getVisibleSize().width, director.getVisibleSize().height} - reach;
    const eng::Vec2 shown = at.onMap ? NoviceGuideCenter::mapToHud(at.at) : at.at;
    // On a 960-wide screen starting at 0, a 300-wide box may be centred from 240 to 720, so one
    // asked for at 100 moves to 240. For a box too large to fit, low exceeds high; the inner max
    // keeps the bounds valid for std::clamp and pins the box to the low side.
    const eng::Vec2 kept{std::clamp(shown.x, low.x, std::max(low.x, high.x)),
                         std::clamp(shown.y, low.y, std::max(low.y, high.y))};
    return {at.at + (kept - shown), at.onMap};
}

void NoviceGuidePieces::bottomCaption() {
    bandCaption({screenCentre().x, kBottomCaptionY});
}

void NoviceGuidePieces::bandCaption(const eng::Vec2& at) {
    caption(screen(at), false);
    FgLayer* fg = g_gameModel->_FgLayer;
    auto band = morvix::pFactory::spriteCreate("black.png");
    if (fg == nullptr || !band) return;
    const eng::Size picture = band->getContentSize();
    const float width = eng::Director::getInstance().getVisibleSize().width;
    // Stretches the picture to the screen's width and the band's height; the test keeps an empty
    // picture from dividing by zero.
    if (picture.width > 0.0f && picture.height > 0.0f) {
        band->setScale(width / picture.width, kBandHeight / picture.height);
    }
    band->setOpacity(kBandOpacity);
    // The point is a screen one, so it is converted into the space of the layer that holds the
    // band.
    band->setPosition(fg->convertToNodeSpace(at));
    fg->addChild(band, kBandZ);
    _guide.addCtrl(band);
}

void NoviceGuidePieces::pulsingHand(const Point& at, std::optional<int> count, std::function<void()> done,
                                    const eng::Vec2& anchor, int z) {
    GameHud* layer = hud();
    auto hand = morvix::pFactory::spriteCreate("shouzhi.png");
    if (layer == nullptr || !hand) return;
    // Scaling works around the anchor, so the hand swells away from its target while the anchored
    // spot stays on it.
    hand->setAnchorPoint(anchor);
    layer->addChild(hand, z);
    place(hand, at);
    // What it covers at its largest, for the step's caption to keep clear of.
    const eng::Size size = hand->getContentSize() * kPulseScale;
    // Read only after place, because before that the hand does not stand on its point.
    const eng::Vec2 point = hand->getPosition();
    // A 100 by 100 hand counts as 130 by 130; anchored top-left at (400, 300) it reaches from x
    // 400 to 530 and from y 170 to 300.
    _lastHand = {hand, {point.x - anchor.x * size.width, point.y - anchor.y * size.height, size.width, size.height}};
    auto pulse =
        eng::Sequence::create({eng::ScaleTo::create(kPulseHalf, kPulseScale), eng::ScaleTo::create(kPulseHalf, 1.0f)});
    // Without a count, done is not used and the hand pulses until it is removed from outside.
    if (!count) {
        hand->runAction(eng::RepeatForever::create(pulse));
        return;
    }
    // Each pulse lasts one second, so a count of 3 ends after about three. The max matters because
    // a negative count cast to unsigned would become a huge one.
    hand->runAction(eng::Sequence::create({eng::Repeat::create(pulse, static_cast<unsigned>(std::max(*count, 0))),
                                           eng::RemoveSelf::create(), eng::CallFunc::create(std::move(done))}));
}

// Leaves nothing in _lastHand, so a caption is not moved out of this hand's way.
void NoviceGuidePieces::dragHand(const eng::Vec2& from, int cell) {
    GameHud* layer = hud();
    auto hand = morvix::pFactory::spriteCreate("shouzhi.png");
    if (layer == nullptr || !hand) return;
    hand->setAnchorPoint({0.0f, 1.0f});
    hand->setPosition(from);
    hand->setOpacity(0);
    layer->addChild(hand, kHandZ);
    _guide.addCtrl(hand);
    const eng::Vec2 to = NoviceGuideCenter::mapToHud(map_cells::centreOf(cell));
    // One round takes 1.7 seconds. Place comes first, while the hand is still invisible from the
    // fade-out or its starting opacity of 0, so the jump back to the bar is not seen.
    hand->runAction(
        eng::RepeatForever::create(eng::Sequence::create({eng::Place::create(from), eng::FadeTo::create(0.2f, 255),
                                                          eng::MoveTo::create(1.0f, to), eng::FadeOut::create(0.5f)})));
}

void NoviceGuidePieces::targetMarker(int cell) {
    GameHud* layer = hud();
    auto marker = morvix::pFactory::spriteCreate("add_icon.png");
    if (layer == nullptr || !marker) return;
    marker->setScale(kMarkerScale);
    marker->setColor(kMarkerTint);
    layer->addChild(marker, kMarkerZ);
    place(marker, this->cell(cell));
}

void NoviceGuidePieces::mask(const Point& at, float radius, std::optional<int> z) {
    if (g_effectCenter == nullptr) return;
    const std::shared_ptr<qn::MaskNode> spotlight =
        g_effectCenter->createMask(at.onMap ? NoviceGuideCenter::mapToHud(at.at) : at.at, radius, z);
    if (!spotlight) return;
    // The cover stays on the whole screen; only its hole follows the point.
    if (at.onMap) {
        // The callback gets the new place of the hole instead of the node being moved; its cast
        // holds because the node registered here is the spotlight itself.
        _guide.addMapCtrl(spotlight, at.at, [](eng::Node& cover, const eng::Vec2& hole) {
            static_cast<qn::MaskNode&>(cover).setMaskCenter(hole);
        });
    } else {
        _guide.addCtrl(spotlight);
    }
}
