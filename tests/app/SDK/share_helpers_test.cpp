/*
 * Drives the two share wrappers over a recording bridge, so the tests see what would cross to
 * native code and can play the native side's answers back. A platform guard picks the platform a
 * test pretends to run on, which decides whether a call is sent by name, sent as JSON or refused.
 * Answers then travel back through the stored callback, and the tests compare what it received.
 * The wrappers are process-wide singletons, so a test registers its own callback before it expects
 * an answer.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/SDK/multi_share_helper.h"
#include "app/SDK/panel_share_helper.h"
#include "app/SDK/platform_guard.h"
#include "app/SDK/refused_creation.h"
#include "morvix/assert.h"
#include "native/bridge_callbacks.h"
#include "native/recording_bridge.h"

namespace {

using Lines = std::vector<std::string>;

// The defaulted comparison lets a whole vector of answers be checked in one EXPECT_EQ, which
// covers their number and order as well as their values.
struct Result {
    int state;
    int platformType;
    bool operator==(const Result&) const = default;
};

TEST(MultiShareHelper, OnIosTheResultCallbackTravelsAsAFunction) {
    test::RecordingBridge native;
    test::PlatformGuard phone("ios");
    std::vector<Result> results;
    const native::BridgeReply reply =
        MultiShareHelper::getInstance().setShareCallback([&results](int state, int platformType) {
            results.push_back({state, platformType});
        });
    EXPECT_TRUE(reply.ok);
    ASSERT_EQ(native.calls.size(), 1u);
    EXPECT_EQ(native.calls[0].form, test::RecordingBridge::Form::Named);
    EXPECT_EQ(native.calls[0].className, "MultiShareHelper");
    EXPECT_EQ(native.calls[0].method, "setShareCallback");

    // State 1 arrives as ShareResponseStateSuccess, while platformType 22 is handed on unchanged.
    native.answerLast(R"({"state": 1, "platformType": 22})");
    // Capturing has to start before the bad answer, because the message is printed while
    // answerLast runs.
    testing::internal::CaptureStderr();
    native.answerLast("not json");  // printed by the error printer, goes no further
    EXPECT_NE(testing::internal::GetCapturedStderr().find("share result is not JSON"), std::string::npos);
    EXPECT_EQ(results, (std::vector<Result>{{MultiShareHelper::ShareResponseStateSuccess, 22}}));
}

TEST(MultiShareHelper, OnAndroidTheResultCallbackTravelsAsItsNumber) {
    test::RecordingBridge native;
    test::PlatformGuard phone("android");
    std::vector<Result> results;
    MultiShareHelper& share = MultiShareHelper::getInstance();
    share.setShareCallback([&results](int state, int platformType) { results.push_back({state, platformType}); });
    // The second callback records -1 in place of the platform, so the results show which of the
    // two ran.
    share.setShareCallback([&results](int state, int) { results.push_back({state, -1}); });
    ASSERT_EQ(native.calls.size(), 2u);
    EXPECT_EQ(native.calls[1].form, test::RecordingBridge::Form::Json);
    EXPECT_TRUE(native.calls[1].className.ends_with("MultiShareHelper"));
    // Here the signature field holds the JSON text of the call, and the callback is the integer
    // under shareCallback. That integer is what native code would answer with.
    const int first = nlohmann::json::parse(native.calls[0].signature).at("shareCallback").get<int>();
    const int second = nlohmann::json::parse(native.calls[1].signature).at("shareCallback").get<int>();

    // The replaced callback is released; only the one set last answers.
    EXPECT_FALSE(native::BridgeCallbacks::shared().answer(first, R"({"state": 1, "platformType": 6})"));
    // The answer names platform 6, yet the result below holds -1: proof that the second callback
    // took it.
    EXPECT_TRUE(native::BridgeCallbacks::shared().answer(second, R"({"state": 3, "platformType": 6})"));
    EXPECT_EQ(results, (std::vector<Result>{{MultiShareHelper::ShareResponseStateCancel, -1}}));
    // A callback that throws is printed and stops there.
    share.setShareCallback([](int, int) { throw std::runtime_error("caller failed"); });
    const int third = nlohmann::json::parse(native.calls.back().signature).at("shareCallback").get<int>();
    testing::internal::CaptureStderr();
    // The answer has no platformType and the callback still runs. It counts as answered although
    // the callback throws.
    EXPECT_TRUE(native::BridgeCallbacks::shared().answer(third, R"({"state": 2})"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("caller failed"), std::string::npos);
}

TEST(MultiShareHelper, SendsItsTextsAndPostsUnderTheServicesKeys) {
    test::RecordingBridge native;
    test::PlatformGuard phone("android");
    const MultiShareHelper& share = MultiShareHelper::getInstance();
    // Eight different values go in, so two swapped arguments would show up as a wrong key.
    EXPECT_TRUE(share.shareParamsByText("tq", "xq", "tw", "xw", "ts", "xs", "img", "url").ok);
    const nlohmann::json texts = nlohmann::json::parse(native.calls.back().signature);
    EXPECT_EQ(texts, nlohmann::json::parse(R"({"titleQZone": "tq", "textQZone": "xq", "titleWechatTimeline": "tw",
        "textWechatTimeline": "xw", "titleSinaWeibo": "ts", "textSinaWeibo": "xs", "imagePath": "img", "url": "url"})"));

    const MultiShareHelper::Post post{"t", "x", "1", "2", "3", "th", "ln", MultiShareHelper::ShareContentTypeWebPage};
    struct Row {
        native::BridgeReply reply;
        bool shared;
    };
    // A post counts as shared only when the bridge call succeeded and returned zero, whether as an
    // integer or a double. A returned 1, a failed call with 0 and a reply without a value are
    // refusals.
    const Row rows[] = {
        {{true, 0}, true}, {{true, 0.0}, true}, {{true, 1}, false}, {{false, 0}, false}, {{true, {}}, false}};
    for (const Row& row : rows) {
        native.reply("share", row.reply);
        EXPECT_EQ(share.share(post, post, post), row.shared);
    }
    const nlohmann::json posted = nlohmann::json::parse(native.calls.back().signature);
    // Three posts of eight fields give 3 x 8 = 24 keys. A key missing its service suffix would
    // overwrite another and lower the count.
    EXPECT_EQ(posted.size(), 24u);
    for (const char* service : {"QZone", "WechatMoments", "SinaWeibo"}) {
        EXPECT_EQ(posted.at(std::string("thumbImage") + service), "th");
        EXPECT_EQ(posted.at(std::string("shareType") + service), 3);
    }
}

TEST(PanelShareHelper, SendsNamedCallsOnIosAndChoosesInThePanelByDefault) {
    test::RecordingBridge native;
    test::PlatformGuard phone("ios");
    const PanelShareHelper& panel = PanelShareHelper::getInstance();
    EXPECT_TRUE(panel.shareWithText("t", "x").ok);
    EXPECT_TRUE(panel.shareWithImage("t", "d", "th", "img", 5).ok);
    EXPECT_TRUE(panel.shareWithWebpage("t", "d", "th", "https://example.invalid/").ok);
    EXPECT_EQ(native.methods(), (Lines{"shareWithText", "shareWithImage", "shareWithWebpage"}));
    // No platform was passed to shareWithText, so the default follows the two texts at index 2.
    // std::get throws if the argument was not sent as an integer.
    EXPECT_EQ(std::get<int>(native.calls[0].args[2]), PanelShareHelper::kChooseInPanel);
    EXPECT_EQ(std::get<int>(native.calls[1].args[4]), 5);
    // Four texts plus the default platform make five arguments.
    EXPECT_EQ(native.calls[2].args.size(), 5u);

    std::vector<std::string> seen;
    // A missing code reaches the callback as an empty optional, written here as a dash so that it
    // can't be mistaken for a code of zero.
    PanelShareHelper::setShareCallback([&seen](std::optional<int> code, const std::string& message, int platform) {
        seen.push_back((code ? std::to_string(*code) : "-") + " " + message + " " + std::to_string(platform));
    });
    native.answerLast(R"({"code": 200, "message": "ok", "platformType": 1})");
    native.answerLast(R"({"message": "cancelled", "platformType": 2})");
    EXPECT_EQ(seen, (Lines{"200 ok 1", "- cancelled 2"}));
}

TEST(ShareWrappers, RefuseOffTheirPlatformsAndAssertAMissingCallback) {
    test::RecordingBridge native;
    const MultiShareHelper::Post post;
    // The panel wrapper refuses Android too, where MultiShareHelper does send its calls.
    for (const char* platform : {"android", "windows"}) {
        test::PlatformGuard other(platform);
        const PanelShareHelper& panel = PanelShareHelper::getInstance();
        EXPECT_FALSE(PanelShareHelper::setShareCallback([](std::optional<int>, const std::string&, int) {}).ok);
        EXPECT_FALSE(panel.shareWithText("t", "x").ok);
        EXPECT_FALSE(panel.shareWithImage("t", "d", "th", "img").ok);
        EXPECT_FALSE(panel.shareWithWebpage("t", "d", "th", "u").ok);
    }
    // The loop's guards are gone by now, so these calls run on the test process's own platform.
    EXPECT_FALSE(MultiShareHelper::getInstance().setShareCallback([](int, int) {}).ok);
    EXPECT_FALSE(MultiShareHelper::getInstance().shareParamsByText("", "", "", "", "", "", "", "").ok);
    EXPECT_FALSE(MultiShareHelper::getInstance().share(post, post, post));
    // A failed native call could also give a false result. The empty record shows that the
    // refusals came before the bridge.
    EXPECT_TRUE(native.calls.empty());

    // The null callbacks are tried on iOS, where both wrappers accept a real one, so the exception
    // can't be confused with a platform refusal.
    test::PlatformGuard phone("ios");
    EXPECT_THROW(MultiShareHelper::getInstance().setShareCallback(nullptr), morvix::AssertionError);
    EXPECT_THROW(PanelShareHelper::setShareCallback(nullptr), morvix::AssertionError);
}

TEST(ShareWrappers, AreFinalSingletons) {
    // The unary plus turns the captureless lambda into a plain function pointer.
    test::expectCreationRefused(
        +[] { MultiShareHelper::create(); }, "use getInstance");
    test::expectCreationRefused(
        +[] { PanelShareHelper::create(); }, "use getInstance to get this class's instance");
}

}  // namespace
