// Actions on how a node looks over time: fading, tinting and blinking.
#pragma once

#include <cstdint>

#include "engine/action/action.h"
#include "engine/base/color.h"

namespace eng {

// Fades from whatever opacity the node has when the action starts, so one action can be run again
// from a different opacity.
class FadeTo : public ActionInterval {
public:
    static std::shared_ptr<FadeTo> create(float duration, std::uint8_t opacity) {
        return std::make_shared<FadeTo>(duration, opacity);
    }
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), _end(opacity) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::uint8_t _end;
    // Replaced in startWithTarget(); the default only gives the field a defined value until then.
    std::uint8_t _start = 255;
};

// Does not reset the node to 0 first: a node already at 255 shows no change. It does not touch the
// visible flag either, so a hidden node needs a Show as well.
class FadeIn : public FadeTo {
public:
    static std::shared_ptr<FadeIn> create(float duration) { return std::make_shared<FadeIn>(duration); }
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// Ends at opacity 0 with the visible flag unchanged, so a FadeIn alone can bring the node back.
class FadeOut : public FadeTo {
public:
    static std::shared_ptr<FadeOut> create(float duration) { return std::make_shared<FadeOut>(duration); }
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

// Blends the three channels separately in a straight line from the colour found at the start to
// the given one.
class TintTo : public ActionInterval {
public:
    static std::shared_ptr<TintTo> create(float duration, const Color3B& color) {
        return std::make_shared<TintTo>(duration, color);
    }
    static std::shared_ptr<TintTo> create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return std::make_shared<TintTo>(duration, Color3B{r, g, b});
    }
    TintTo(float duration, const Color3B& color) : ActionInterval(duration), _end(color) {}
    TintTo(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) : TintTo(duration, Color3B{r, g, b}) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B _end;
    Color3B _start;
};

// Shifts each channel by a signed amount from the colour the node has at the start.
class TintBy : public ActionInterval {
public:
    static std::shared_ptr<TintBy> create(float duration, int deltaR, int deltaG, int deltaB) {
        return std::make_shared<TintBy>(duration, deltaR, deltaG, deltaB);
    }
    // The amounts are int because they may be negative or push a channel past its range. A channel
    // that hits 0 or 255 stays there for the rest of the shift, so the opposite TintBy need not
    // lead back to the first colour.
    TintBy(float duration, int deltaR, int deltaG, int deltaB)
        : ActionInterval(duration), _dr(deltaR), _dg(deltaG), _db(deltaB) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    int _dr, _dg, _db;
    Color3B _start;
};

// Turns the node off and on `blinks` times; the node's visibility is restored at the end.
class Blink : public ActionInterval {
public:
    static std::shared_ptr<Blink> create(float duration, int blinks) {
        return std::make_shared<Blink>(duration, blinks);
    }
    Blink(float duration, int blinks) : ActionInterval(duration), _blinks(blinks) {}

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    // The number of hidden and shown pairs fitted into the duration; with 0 or less, update() does
    // nothing.
    int _blinks;
    // Taken at the start, so a node that was hidden before blinking is hidden again afterwards.
    bool _originalVisible = true;
};

}  // namespace eng
