/*
 * Shared pieces for layers that cover the screen: a dimming backdrop, a touch catcher, a centred
 * board, and helpers that bind actions and texts to the board's widgets by name. Failures stay
 * local: a missing picture adds no backdrop, a board that does not load yields nullopt, and a name
 * the layout lacks is logged and skipped.
 */
#include "app/ui/tollgate_ui/modal_kit.h"

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/scene/sprite.h"
#include "engine/ui/label_widget.h"
#include "engine/ui/ui_loader.h"
#include "engine/ui/widget.h"
#include "morvix/log.h"
#include "morvix/package_factory.h"

namespace modal {

namespace {

constexpr float kBackdropCover = 1.2f;

void reportMissing(const morvix::widget& board, std::string_view name, const char* kind) {
    morvix::logf("layout \"%s\" has no %s named \"%.*s\"", board->getName().c_str(), kind,
                 static_cast<int>(name.size()), name.data());
}

}  // namespace

// The origin counts because the visible area need not start at zero: with origin (0, 60) and a
// size of 640 by 960 the centre is (320, 540).
eng::Vec2 screenCentre() {
    const eng::Director& director = eng::Director::getInstance();
    const eng::Size& visible = director.getVisibleSize();
    const eng::Vec2& origin = director.getVisibleOrigin();
    return {origin.x + visible.width / 2, origin.y + visible.height / 2};
}

void addBackdrop(eng::Node& layer, std::uint8_t opacity, int zOrder) {
    const std::shared_ptr<eng::Sprite> backdrop = morvix::pFactory::spriteCreate("black.png");
    if (!backdrop) return;
    const eng::Size& visible = eng::Director::getInstance().getVisibleSize();
    const eng::Size& own = backdrop->getContentSize();
    backdrop->setPosition(screenCentre());
    backdrop->setOpacity(opacity);
    // The guard avoids dividing by a zero size. Each axis is scaled by itself: a picture 100 wide
    // on a 640 wide view gets 7.68 and covers 768.
    if (own.width > 0 && own.height > 0) {
        backdrop->setScale(kBackdropCover * visible.width / own.width, kBackdropCover * visible.height / own.height);
    }
    layer.addChild(backdrop, zOrder);
}

std::shared_ptr<eng::EventListenerTouchOneByOne> swallowTouches(eng::Node& layer, std::function<void()> onRelease) {
    auto listener = std::make_shared<eng::EventListenerTouchOneByOne>();
    listener->setSwallowTouches(true);
    // Returning true claims the touch; otherwise its release would not be delivered and the touch
    // would pass on to what lies below.
    listener->onTouchBegan = [](eng::Touch&, eng::Event&) { return true; };
    if (onRelease) {
        listener->onTouchEnded = [release = std::move(onRelease)](eng::Touch&, eng::Event&) { release(); };
    }
    eng::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, &layer);
    return listener;
}

std::optional<morvix::widget> addCentredBoard(eng::Node& layer, const std::string& fileName, int zOrder) {
    const std::shared_ptr<eng::ui::Widget> board = eng::ui::widgetFromFile(fileName);
    if (!board) return std::nullopt;
    board->setAnchorPoint({0.5f, 0.5f});
    board->setPosition(screenCentre());
    layer.addChild(board, zOrder);
    return morvix::widget(board);
}

void onTouchUp(const morvix::widget& board, std::string_view name, std::function<void()> action) {
    const std::shared_ptr<eng::ui::Widget> control = board.seek<eng::ui::Widget>(name);
    if (!control) {
        reportMissing(board, name, "control");
        return;
    }
    control->addTouchEventListener([run = std::move(action)](eng::ui::Widget*, eng::ui::TouchEventType type) {
        // Only a release on the control counts; a press, a move or a cancelled touch does nothing.
        if (type == eng::ui::TouchEventType::ENDED) run();
    });
}

// Adds one blank at each end, even to an empty text, which becomes two blanks.
std::string padded(std::string_view text) {
    return " " + std::string(text) + " ";
}

void setText(const morvix::widget& board, std::string_view name, const std::string& text) {
    const std::shared_ptr<eng::ui::LabelWidget> label = board.seek<eng::ui::LabelWidget>(name);
    if (!label) {
        reportMissing(board, name, "label");
        return;
    }
    label->setString(text);
}

}  // namespace modal
