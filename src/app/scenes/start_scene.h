// The title screen ("start_scene"): the cover and logo intro, then a blinking prompt after which a touch on no
// control starts the game; buttons open the settings, help and sign-in panels, one at a time, and the sign-in
// opens by itself when today's reward waits. A quit button and the back key leave the game.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/scene.h"
#include "morvix/widget.h"

namespace eng {
class Layer;
class SkeletonAnimation;
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng

class StartScene;

// Makes "start_scene" known to the application's scene registry.
void registerStartScene();

// The title screen being shown; the title panels call its uiAct.
inline StartScene* g_startScene = nullptr;

class StartScene : public eng::Scene {
public:
    static constexpr const char* kName = "start_scene";
    static constexpr const char* kMusic = "music_tollgate";
    static constexpr const char* kButtonSound = "sound_outbtn";
    static constexpr int kPanelZOrder = 1000;
    static constexpr int kReturnZOrder = 1001;
    static constexpr float kLogoLead = 0.4f;      // the logo starts this long before the cover's intro ends
    static constexpr float kReturnDrop = 300.0f;  // the return button drops in from this far above the top
    static constexpr float kReturnDropTime = 0.4f;
    static constexpr float kStartFade = 0.5f;

    StartScene();
    ~StartScene() override;

    /* THE TITLE-PANEL PROTOCOL */
    // A panel starts to open (true) or to close (false); refused while the return button drops in.
    void uiAct(bool open);
    void showBtn(bool show);

    /* LIFECYCLE */
    void onEnter() override;
    void startFunc();

    /* STATE */
    std::shared_ptr<eng::Layer> _uiLayer;
    bool _valid = true;
    bool _uiAct = true;
    bool _rtBtnAct = false;
    std::optional<morvix::widget> _rootwidget;
    std::shared_ptr<eng::ui::Button> returnBtn;
    eng::Vec2 _rtBtnOriPos;
    std::shared_ptr<eng::SkeletonAnimation> _coverSkeleton;
    std::shared_ptr<eng::SkeletonAnimation> _logoSkeleton;
    std::shared_ptr<eng::Sprite> _tipLable;

private:
    void addCover();
    void addNotice();
    void startIntro();
    void endIntro();
    void createLable();
    void addTapToStart();
    void addButtons();
    void addReturnButton();
    void addQuitButton();
    // Builds a title panel of type T and adds it over the title, when it built anything.
    template <class T>
    void openPanel();
};
