// The desktop stand-in of the native side: no native class exists, so every bridge call fails without calling
// back, the analytics binding drops what it is given and the video-ad service never has an ad.
#pragma once

#include "native/native_bridge.h"

namespace native {

class DesktopBridge final : public NativeBridge {
public:
    BridgeReply callTyped(std::string_view, std::string_view, const std::vector<BridgeValue>&,
                          std::string_view) override {
        return {};
    }
    BridgeReply callNamed(std::string_view, std::string_view, const NamedArgs&) override { return {}; }
    BridgeReply callJson(std::string_view, std::string_view, const std::string&) override { return {}; }
};

class DesktopAnalytics final : public AnalyticsBinding {
public:
    bool start(const std::string&, const std::string&) override { return false; }
    void event(const std::string&, const std::vector<std::pair<std::string, std::string>>&) override {}
    void accountFromDevice() override {}
    void accountLevel(int) override {}
    void itemPurchase(const std::string&, int, double) override {}
    void itemUse(const std::string&, int) override {}
    void missionBegin(const std::string&) override {}
    void missionCompleted(const std::string&) override {}
    void missionFailed(const std::string&, const std::string&) override {}
};

class DesktopSceneAd final : public SceneAdBinding {
public:
    void initialize(const std::string&) override {}
    void setDebugMode(bool) override {}
    void preload() override {}
    bool canShow(const std::string&) override { return false; }
    void show(const std::string&) override {}
    void showTestView(const std::string&) override {}
};

}  // namespace native
