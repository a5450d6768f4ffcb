// The static-method bridge to the phone's native classes, and the host's analytics binding. On Android a call names
// a class path, a static method and a type signature ("(I)V"); on iOS a class, a method and named arguments; some
// Android wrappers pass their named arguments as one JSON text. The desktop build installs a stand-in that reports
// every native class absent; tests install a recording double to walk the phone paths.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace native {

// A script function handed to the native side; it is called back later, on the game-loop thread, with the
// method's answer as text (the channel's exit answer is a JSON text; other callers ignore it).
using BridgeCallback = std::function<void(const std::string& answer)>;
using BridgeValue = std::variant<std::monostate, bool, int, double, std::string, BridgeCallback>;
using NamedArgs = std::vector<std::pair<std::string, BridgeValue>>;

// Every call gives back whether the native call happened and the method's own result.
struct BridgeReply {
    bool ok = false;
    BridgeValue result;
};

class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    // Typed form (Android): argument list and descriptor signature, "I" int, "Z" boolean, "V" no result; a
    // callback stands where the signature has "I".
    virtual BridgeReply callTyped(std::string_view classPath, std::string_view method,
                                  const std::vector<BridgeValue>& args, std::string_view signature) = 0;
    // Named form (iOS): one table of named arguments.
    virtual BridgeReply callNamed(std::string_view className, std::string_view method, const NamedArgs& args) = 0;
    // JSON-text form (Android): the named arguments encoded as one JSON text, no signature.
    virtual BridgeReply callJson(std::string_view classPath, std::string_view method, const std::string& json) = 0;
};

// The analytics service the native host registers for the scripts (not reached through the static bridge).
class AnalyticsBinding {
public:
    virtual ~AnalyticsBinding() = default;

    virtual bool start(const std::string& appId, const std::string& channelId) = 0;
    virtual void event(const std::string& eventId, const std::vector<std::pair<std::string, std::string>>& args) = 0;
    // The account is the device: the service reports its own device id.
    virtual void accountFromDevice() = 0;
    virtual void accountLevel(int level) = 0;
    virtual void itemPurchase(const std::string& item, int number, double price) = 0;
    virtual void itemUse(const std::string& item, int number) = 0;
    virtual void missionBegin(const std::string& missionId) = 0;
    virtual void missionCompleted(const std::string& missionId) = 0;
    virtual void missionFailed(const std::string& missionId, const std::string& cause) = 0;
};

// The scene-based video-ad service the native host registers for the scripts; it reports what happens by calling
// the game's receiveSceneAdHandleEvent with an event name.
class SceneAdBinding {
public:
    virtual ~SceneAdBinding() = default;

    virtual void initialize(const std::string& appId) = 0;
    virtual void setDebugMode(bool on) = 0;
    virtual void preload() = 0;
    virtual bool canShow(const std::string& sceneId) = 0;
    virtual void show(const std::string& sceneId) = 0;
    // The service's own test view of a scene, shown in place of the ad in debug mode.
    virtual void showTestView(const std::string& sceneId) = 0;
};

/* THE INSTALLED SIDE: the desktop stand-in until a caller installs another; the installed object must outlive
   every call, and installing nullptr restores the stand-in. */
NativeBridge& nativeBridge();
void installNativeBridge(NativeBridge* bridge);
AnalyticsBinding& analyticsBinding();
void installAnalyticsBinding(AnalyticsBinding* binding);
SceneAdBinding& sceneAdBinding();
void installSceneAdBinding(SceneAdBinding* binding);

}  // namespace native
