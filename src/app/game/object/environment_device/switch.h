// The floor switch: the idle hero standing on it for its cost time starts the belts and bridges it names by tile
// id, then it cools down; a limited switch vanishes once its uses are spent. The hero must step off before it
// can start again.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/game/object/environment_device/env_device_base.h"

class SwitchableDevice;

class Switch : public EnvDeviceBase {
public:
    static constexpr int kMaxTargets = 5;

    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& args) override;
    void update(float dt) override;
    // The ring leaves the hero with the switch.
    void clear() override;

    /* PROGRESS RING over the hero while an activation runs */
    void createProgressBar(Object& actor);
    void removeProgressBar();

    double _costTime = 0.0;
    double _cd = 0.0;
    double _cdCount = 0.0;
    bool _isCd = false;
    std::optional<int> _optTime;  // none: unlimited
    bool _isCanUse = true;
    std::vector<int> _targetTiledId;
    bool _isStart = false;
    double _costTimeCount = 0.0;
    bool _playerHasTrigger = false;

private:
    void coolDown(float dt);
    bool mayStart() const;
    void beginActivation();
    void runActivation(float dt);
    void complete();
    void abandon();
    void showOverlay(bool shown, float percent = 100.0f);
    // The target of that tile id when it is filed and not busy; one still sealed in a box is not filed yet.
    static SwitchableDevice* freeTarget(int tiledId);
    bool anyTargetFree() const;
    void reportUnknownTargets() const;

    std::shared_ptr<eng::Node> _switchOpen;
    std::shared_ptr<eng::ProgressTimer> _switchClose;
    std::shared_ptr<eng::Node> _switchOff;
    std::shared_ptr<eng::Node> _progressBarBack;
    std::shared_ptr<eng::ProgressTimer> _progressBar;
};
