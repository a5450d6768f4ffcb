// The building blocks of the modal boxes and title panels: the dimmed backdrop, the listener that keeps every touch
// from reaching what lies below, the centred board loaded from a layout, and the touch-up wiring of its buttons.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/global_var.h"
#include "engine/base/types.h"
#include "engine/scene/layer.h"
#include "morvix/widget.h"

namespace eng {
class EventListenerTouchOneByOne;
class Node;
}  // namespace eng

namespace modal {

inline constexpr std::uint8_t kBackdropOpacity = 150;

// The centre of the visible screen in design coordinates.
eng::Vec2 screenCentre();

// "black.png" at the screen centre, stretched to 1.2 times the screen, at opacity 150 unless told otherwise.
void addBackdrop(eng::Node& layer, std::uint8_t opacity = kBackdropOpacity, int zOrder = 0);

// Takes every touch at touch-down so nothing below the layer gets one; `onRelease` runs at each release.
std::shared_ptr<eng::EventListenerTouchOneByOne> swallowTouches(eng::Node& layer, std::function<void()> onRelease = {});

// The layout's tree centred on the screen with its anchor in the middle, added to `layer`; nothing (the file's
// fault already printed) when it cannot be loaded.
std::optional<morvix::widget> addCentredBoard(eng::Node& layer, const std::string& fileName, int zOrder = 0);

// Runs `action` when a touch is released over the named widget. A missing widget prints the layout's fault.
void onTouchUp(const morvix::widget& board, std::string_view name, std::function<void()> action);
// The text with one space before and after it, as labels of the menus show numbers and table texts.
std::string padded(std::string_view text);
// Sets the text of the named label widget, printing the fault when there is none.
void setText(const morvix::widget& board, std::string_view name, const std::string& text);

// A full-screen box over a dimmed backdrop that takes every touch: the base of the message box and the prompt.
class ModalLayer : public eng::Layer {
protected:
    ModalLayer() {
        swallowTouches(*this);
        addBackdrop(*this);
    }
    // A new box of type T attached at the prompt layer to `parent`; null without a parent.
    template <class T>
    static std::shared_ptr<T> attachTo(eng::Node* parent) {
        if (parent == nullptr) return nullptr;
        auto box = eng::Node::create<T>();
        parent->addChild(box, g_tipsUIZorder);
        return box;
    }
};

}  // namespace modal
