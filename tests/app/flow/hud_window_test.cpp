// The battle HUD in real windows of every common shape, under a virtual display: each of its buttons shows inside
// the window and takes a real mouse press at its centre, in a window opened at that size and in one resized to it
// while the battle runs.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/flow/battle_script_session.h"
#include "app/ui/game_ui/game_ui_layer.h"
#include "engine/platform/sdl_event_pump.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/button.h"
#include "support/virtual_display.h"

namespace flow_test {
namespace {

using window_test::VirtualDisplay;
using namespace std::chrono_literals;

struct Shape {
    const char* name;
    int width;
    int height;
};

constexpr Shape kShapes[] = {{"wide16x9", 1280, 720},  {"ultrawide21x9", 1680, 720}, {"laptop16x10", 1440, 900},
                             {"tablet4x3", 1024, 768}, {"portrait", 720, 1280},      {"tiny", 320, 180}};
// A level without a tutorial, whose HUD takes every touch once the briefing is passed.
constexpr int kLevel = 4;

void collectButtons(eng::Node& node, std::vector<eng::ui::Button*>& found) {
    if (!node.isVisible()) return;
    if (auto* button = dynamic_cast<eng::ui::Button*>(&node)) found.push_back(button);
    for (const auto& child : node.getChildren()) collectButtons(*child, found);
}

class HudWindow : public BattleScriptSession, public testing::WithParamInterface<std::tuple<Shape, bool>> {
protected:
    void SetUp() override {
        BattleScriptSession::SetUp();
        if (!VirtualDisplay::instance().ready()) GTEST_SKIP() << VirtualDisplay::instance().failure();
    }

    // The game in a window of that size, in a battle past its briefing.
    void playIn(int width, int height) {
        auto renderer = eng::SdlRenderer::create("Fizzlemoor", width, height, {.vsync = false});
        ASSERT_TRUE(renderer);
        window = renderer->getWindow();
        xWindow = window_test::xWindowOf(window);
        // The window manager maps the window in its own time; the game starts at the size it then has.
        ASSERT_TRUE(window_test::within(
            5s, [] { SDL_PumpEvents(); }, [&] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) != 0; }));
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        start(LangConfig::kChinese, "windows", {static_cast<float>(w), static_cast<float>(h)});
        eng::Director::getInstance().setRenderer(std::move(renderer));
        // A press that brings the pointer into the window is lost under the virtual display: it is brought in first.
        ASSERT_TRUE(window_test::xdotool("mousemove --window " + std::to_string(xWindow) + " 1 1"));
        ASSERT_TRUE(window_test::within(
            5s, [] { SDL_PumpEvents(); }, [&] { return SDL_GetMouseFocus() == window; }));
        script("level " + std::to_string(kLevel) + "\nwait 2\n");
        passBriefing();
        ASSERT_EQ(sceneName(), "game_scene");
    }

    // Real events and frames until `done`, at most a few seconds.
    bool playUntil(const std::function<bool()>& done) {
        return window_test::within(
            5s,
            [&] {
                pump.pump(eng::Director::getInstance());
                frames(1);
            },
            done);
    }

    void resizeTo(int width, int height) {
        ASSERT_TRUE(window_test::xdotool("windowsize " + std::to_string(xWindow) + " " + std::to_string(width) + " " +
                                         std::to_string(height)));
        ASSERT_TRUE(playUntil([&] {
            return eng::Director::getInstance().getFrameSize() ==
                   eng::Size(static_cast<float>(width), static_cast<float>(height));
        }));
    }

    std::vector<eng::ui::Button*> hudButtons() const {
        std::vector<eng::ui::Button*> found;
        auto* hud = dynamic_cast<GameUiLayer*>(g_gameModel->_gameUILayer);
        if (hud != nullptr && hud->_rootwidget) collectButtons(**hud->_rootwidget, found);
        return found;
    }

    // The button shows inside the window's shown part (all but the edge a pulsing button swells past), is drawn
    // there, and a real press at its centre lands on it; the press is then slid off and let go, so nothing is
    // clicked.
    void expectPressable(eng::ui::Button& button) {
        const eng::Director& director = eng::Director::getInstance();
        const eng::Rect box = button.getWorldBoundingBox();
        const eng::Vec2 low = director.designToWindow({box.getMinX(), box.getMinY()});
        const eng::Vec2 high = director.designToWindow({box.getMaxX(), box.getMaxY()});
        const eng::Rect& shown = director.getViewport();
        const eng::Size& frame = director.getFrameSize();
        const float left = std::max(low.x, std::max(0.0f, shown.getMinX()));
        const float right = std::min(high.x, std::min(frame.width, shown.getMaxX()));
        const float top = std::max(high.y, std::max(0.0f, shown.getMinY()));
        const float bottom = std::min(low.y, std::min(frame.height, shown.getMaxY()));
        const float inside = std::max(0.0f, right - left) * std::max(0.0f, bottom - top);
        EXPECT_GE(inside, 0.9f * (high.x - low.x) * (low.y - high.y)) << button.getName() << " is cut off";
        const eng::Vec2 centre = director.designToWindow(box.getCenter());
        const int x = static_cast<int>(centre.x);
        const int y = static_cast<int>(centre.y);
        EXPECT_NE(window_test::screenPixel(xWindow, x, y), 0UL) << button.getName() << " is not drawn";
        const std::string at = std::to_string(xWindow) + " " + std::to_string(x) + " " + std::to_string(y);
        ASSERT_TRUE(window_test::xdotool("mousemove --window " + at + " mousedown 1"));
        EXPECT_TRUE(playUntil([&] { return button.isHighlighted(); })) << button.getName() << " took no press";
        const int away = x < frame.width / 2 ? static_cast<int>(frame.width) - 2 : 1;
        ASSERT_TRUE(window_test::xdotool("mousemove --window " + std::to_string(xWindow) + " " + std::to_string(away) +
                                         " " + std::to_string(y) + " mouseup 1"));
        EXPECT_TRUE(playUntil([&] { return !button.isHighlighted(); }));
    }

    eng::SdlEventPump pump;
    SDL_Window* window = nullptr;
    ::Window xWindow = 0;
};

TEST_P(HudWindow, EveryButtonShowsAndTakesAPressAtItsCentre) {
    const auto& [shape, resized] = GetParam();
    if (resized) {
        playIn(1280, 720);
        resizeTo(shape.width, shape.height);
    } else {
        playIn(shape.width, shape.height);
    }
    const std::vector<eng::ui::Button*> buttons = hudButtons();
    std::vector<std::string> names;
    for (eng::ui::Button* button : buttons) names.push_back(button->getName());
    for (const char* expected : {"startBtn", "backBtn", "restartBtn"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
    for (eng::ui::Button* button : buttons) expectPressable(*button);
    EXPECT_EQ(sceneName(), "game_scene");
}

INSTANTIATE_TEST_SUITE_P(Shapes, HudWindow, testing::Combine(testing::ValuesIn(kShapes), testing::Values(false, true)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_resized" : "_atStart");
                         });

}  // namespace
}  // namespace flow_test
