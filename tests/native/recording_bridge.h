// A stand-in for the phone's native side in tests: records every bridge, analytics and video-ad call in order, keeps
// the callbacks it was handed so a test can answer them later, and replies as a test sets it up. Installs itself on
// construction and restores the desktop stand-in when destroyed.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "native/native_bridge.h"

namespace test {

class RecordingBridge final : public native::NativeBridge,
                              public native::AnalyticsBinding,
                              public native::SceneAdBinding {
public:
    enum class Form { Typed, Named, Json, Analytics, SceneAd };
    struct Call {
        Form form;
        std::string className;  // empty for analytics calls
        std::string method;
        std::vector<native::BridgeValue> args;  // named-form values in order; analytics arguments as texts
        std::string signature;                  // typed form; the JSON text of the JSON form
    };

    RecordingBridge() {
        native::installNativeBridge(this);
        native::installAnalyticsBinding(this);
        native::installSceneAdBinding(this);
    }
    ~RecordingBridge() override {
        native::installNativeBridge(nullptr);
        native::installAnalyticsBinding(nullptr);
        native::installSceneAdBinding(nullptr);
    }
    RecordingBridge(const RecordingBridge&) = delete;
    RecordingBridge& operator=(const RecordingBridge&) = delete;

    /* SET-UP */
    // What a method answers; unset methods succeed with no result.
    void reply(const std::string& method, native::BridgeReply answer) { _replies[method] = std::move(answer); }
    bool analyticsStarts = true;
    bool adAvailable = false;

    /* WHAT HAPPENED */
    std::vector<Call> calls;
    std::vector<native::BridgeCallback> callbacks;  // every callback passed, in order

    std::vector<std::string> methods() const {
        std::vector<std::string> names;
        for (const Call& call : calls) names.push_back(call.method);
        return names;
    }
    // Calls back the last callback passed, as the native side would.
    void answerLast(const std::string& answer) const {
        if (!callbacks.empty()) callbacks.back()(answer);
    }

    /* NATIVE BRIDGE */
    native::BridgeReply callTyped(std::string_view classPath, std::string_view method,
                                  const std::vector<native::BridgeValue>& args, std::string_view signature) override {
        keepCallbacks(args);
        calls.push_back({Form::Typed, std::string(classPath), std::string(method), args, std::string(signature)});
        return answerFor(method);
    }
    native::BridgeReply callNamed(std::string_view className, std::string_view method,
                                  const native::NamedArgs& args) override {
        std::vector<native::BridgeValue> values;
        for (const auto& [name, value] : args) values.push_back(value);
        keepCallbacks(values);
        calls.push_back({Form::Named, std::string(className), std::string(method), values, {}});
        return answerFor(method);
    }
    native::BridgeReply callJson(std::string_view classPath, std::string_view method,
                                 const std::string& json) override {
        calls.push_back({Form::Json, std::string(classPath), std::string(method), {}, json});
        return answerFor(method);
    }

    /* ANALYTICS BINDING */
    bool start(const std::string& appId, const std::string& channelId) override {
        record("start", {appId, channelId});
        return analyticsStarts;
    }
    void event(const std::string& eventId, const std::vector<std::pair<std::string, std::string>>& args) override {
        std::vector<std::string> texts{eventId};
        for (const auto& [key, value] : args) texts.push_back(key + "=" + value);
        record("event", texts);
    }
    void accountFromDevice() override { record("account", {}); }
    void accountLevel(int level) override { record("accountLevel", {std::to_string(level)}); }
    void itemPurchase(const std::string& item, int number, double price) override {
        record("itemPurchase", {item, std::to_string(number), std::to_string(static_cast<long long>(price))});
    }
    void itemUse(const std::string& item, int number) override { record("itemUse", {item, std::to_string(number)}); }
    void missionBegin(const std::string& missionId) override { record("missionBegin", {missionId}); }
    void missionCompleted(const std::string& missionId) override { record("missionCompleted", {missionId}); }
    void missionFailed(const std::string& missionId, const std::string& cause) override {
        record("missionFailed", {missionId, cause});
    }

    /* SCENE-AD BINDING */
    void initialize(const std::string& appId) override { record("initialize", {appId}, Form::SceneAd); }
    void setDebugMode(bool on) override { record("debugMode", {on ? "on" : "off"}, Form::SceneAd); }
    void preload() override { record("preload", {}, Form::SceneAd); }
    bool canShow(const std::string& sceneId) override {
        record("canShow", {sceneId}, Form::SceneAd);
        return adAvailable;
    }
    void show(const std::string& sceneId) override { record("show", {sceneId}, Form::SceneAd); }
    void showTestView(const std::string& sceneId) override { record("testView", {sceneId}, Form::SceneAd); }

    // The analytics (or video-ad) calls as "method a b c" lines, for compact expectations.
    std::vector<std::string> analyticsLines(Form form = Form::Analytics) const {
        std::vector<std::string> lines;
        for (const Call& call : calls) {
            if (call.form != form) continue;
            std::string line = call.method;
            for (const native::BridgeValue& arg : call.args) line += " " + std::get<std::string>(arg);
            lines.push_back(line);
        }
        return lines;
    }

private:
    void keepCallbacks(const std::vector<native::BridgeValue>& args) {
        for (const native::BridgeValue& arg : args) {
            if (const auto* callback = std::get_if<native::BridgeCallback>(&arg)) callbacks.push_back(*callback);
        }
    }
    void record(const std::string& method, const std::vector<std::string>& texts, Form form = Form::Analytics) {
        std::vector<native::BridgeValue> values(texts.begin(), texts.end());
        calls.push_back({form, {}, method, std::move(values), {}});
    }
    native::BridgeReply answerFor(std::string_view method) const {
        const auto found = _replies.find(std::string(method));
        return found == _replies.end() ? native::BridgeReply{true, {}} : found->second;
    }

    std::map<std::string, native::BridgeReply> _replies;
};

}  // namespace test
