// The chapter map of the level-select scene: a sea that scrolls sideways with a button per chapter and its stars,
// clouds with parallax, snow and small animations. An open chapter opens its level page, a locked one is opened by
// stars or pearls with an unlock animation; all-star chapters carry a medal that pays pearls from time to time,
// and the holiday entry opens the holiday page. On entering it acts on the hints a battle left behind.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/game/center/player_data_center.h"
#include "engine/scene/layer.h"
#include "morvix/widget.h"

class PickLvLayer;
class TollgateLayer;

namespace eng {
class SkeletonAnimation;
class Sprite;
namespace ui {
class Button;
class ScrollView;
class Widget;
}  // namespace ui
}  // namespace eng

// The chapter map while it is on the stage.
inline TollgateLayer* g_tollgatelUI = nullptr;

class TollgateLayer : public eng::Layer {
public:
    static constexpr const char* kExport = "tollgate_ui.ExportJson";
    static constexpr int kClouds = 4;
    static constexpr int kMarkZOrder = 1000;
    static constexpr int kMedalZOrder = 12;
    static constexpr int kAwardZOrder = 10010;
    static constexpr int kSnowZOrder = 999999;
    static constexpr int kPanelZOrder = 1000;
    static constexpr float kHintDelay = 0.4f;
    static constexpr float kEntryScrollTime = 0.4f;
    static constexpr float kMarkDrop = 50.0f;
    static constexpr float kOpenLead = 1.5f;  // an unlocked button opens this long before its animation ends
    static constexpr float kMedalLead = 1.0f;

    TollgateLayer();
    std::string_view getClassName() const override { return "TollgateLayer"; }

    /* THE MAP */
    void setReturnCbk();
    void scroll();
    void snowParticle();
    void onEnter() override;
    void onExit() override;

    /* CHAPTERS, MEDALS AND THE HOLIDAY ENTRY */
    void unlock(int idx, bool isForce = false);
    void updataUnlockBtnStatus();
    void setMedal(int id, eng::Node& parent, const eng::Vec2& pos, std::shared_ptr<eng::SkeletonAnimation> sp);
    void setMedalStatus(int id, bool active);
    void runAllStarAct();
    void showAward(const std::optional<PlayerDataCenter::MedalRow>& data, const eng::Vec2& pos);
    void initShengDanLv();

    /* STATE */
    bool _valid = true;
    std::vector<int> _lvList;
    int _lvCount = 0;
    int _btnNum = 0;
    std::vector<int> _pageXXNum;  // entry c-1: the stars of chapter c
    std::optional<morvix::widget> _rootwidget;
    std::shared_ptr<eng::ui::ScrollView> _scrollView;
    std::shared_ptr<eng::SkeletonAnimation> _curChapterMark;
    std::map<int, std::shared_ptr<eng::SkeletonAnimation>> _unlockableMarks;
    std::map<int, std::shared_ptr<eng::SkeletonAnimation>> _medalList;
    std::map<int, std::shared_ptr<eng::ui::Widget>> _medalBtnList;
    std::map<int, int> _medalActiveList;
    std::array<std::shared_ptr<eng::Sprite>, kClouds> _yun{};
    std::array<std::shared_ptr<eng::Sprite>, kClouds> _yunYY{};
    std::array<float, 2> _btnRangeY{};
    std::array<float, kClouds> _lastParallaxs{};
    std::vector<int> _shengDanList;

private:
    static std::shared_ptr<eng::SkeletonAnimation> skeleton(const std::string& stem);
    std::shared_ptr<eng::ui::Button> chapterButton(int chapter) const;
    eng::Node* seek(const std::string& name) const;
    eng::Node* artLayer() const;
    void buildChapter(int chapter, int open);
    void wireOpenChapter(eng::ui::Button& button, int chapter);
    void showChapterStars(int chapter);
    void putMark(std::shared_ptr<eng::SkeletonAnimation>& mark, int chapter, const char* animation, bool loop);
    void addEdgeShades();
    void addAmbient();
    void addClouds();
    void openPage(std::function<void(PickLvLayer&)> fill);
    void afterHint(std::function<void()> step);
    void actOnHints(int& target);
    void openVitalityShop();
};
