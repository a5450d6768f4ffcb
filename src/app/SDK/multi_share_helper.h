// The game's door to the native share service that prepares one post for QZone, the WeChat timeline and SinaWeibo
// at once, on iOS and Android; elsewhere every operation refuses with false and sends nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/SDK/final_singleton.h"
#include "app/SDK/platform_switch.h"
#include "native/native_bridge.h"

class MultiShareHelper final : public FinalSingleton<MultiShareHelper> {
public:
    static constexpr std::string_view kNewRefusal = "use getInstance";
    static constexpr PlatformSwitch kSwitch{PlatformSwitch::kIos, PlatformSwitch::kAndroid};
    static constexpr const char* kNativeClass = "MultiShareHelper";

    /* THE SERVICE'S NUMBERS */
    static constexpr int ShareResponseStateBegin = 0;
    static constexpr int ShareResponseStateSuccess = 1;
    static constexpr int ShareResponseStateFail = 2;
    static constexpr int ShareResponseStateCancel = 3;
    static constexpr int ShareContentTypeText = 1;
    static constexpr int ShareContentTypeImage = 2;
    static constexpr int ShareContentTypeWebPage = 3;

    // One service's part of a share() post.
    struct Post {
        std::string title, text, image1, image2, image3, thumbImage, link;
        int shareType = ShareContentTypeText;
    };
    // Receives each result: one of the response states and the service's platform code.
    using ShareCallback = std::function<void(int state, int platformType)>;

    explicit MultiShareHelper(Key) {}

    /* OPERATIONS: a failed reply while the platform is off */
    // The native side answers with a JSON object holding `state` and `platformType`; the callback runs in a
    // protected call, so its errors are printed and go no further. A missing callback is a programming error.
    native::BridgeReply setShareCallback(ShareCallback callable);
    // SinaWeibo ignores its title and the url: a caller puts everything for it, the link too, into its text.
    native::BridgeReply shareParamsByText(const std::string& titleQZone, const std::string& textQZone,
                                          const std::string& titleWechatTimeline, const std::string& textWechatTimeline,
                                          const std::string& titleSinaWeibo, const std::string& textSinaWeibo,
                                          const std::string& imagePath, const std::string& url) const;
    // True exactly when the native side answered 0; false when nothing was sent or the call failed.
    bool share(const Post& qzone, const Post& wechatMoments, const Post& sinaWeibo) const;

private:
    int _keptCallback = 0;  // the Android callback's number while one is kept
};
