#include <gtest/gtest.h>

#include "app/SDK/carrier_sdk_helper.h"
#include "app/SDK/channel_interface.h"
#include "app/SDK/platform_guard.h"
#include "app/SDK/portal_sdk_helper.h"
#include "app/SDK/sdk_settings.h"
#include "morvix/assert.h"
#include "native/recording_bridge.h"

namespace {

TEST(ChannelInterface, CallsTheAdapterWithItsSignatures) {
    test::RecordingBridge native;
    const ChannelInterface channel;
    int answers = 0;
    channel.onExit([&](const std::string&) { ++answers; });
    channel.viewMoreGames();
    ASSERT_EQ(native.calls.size(), 2u);
    EXPECT_EQ(native.calls[0].className, SdkSettings::shipped().channelAdapterClass);
    EXPECT_EQ(native.calls[0].method, "onExit");
    EXPECT_EQ(native.calls[0].signature, "(I)V");
    EXPECT_EQ(native.calls[1].method, "viewMoreGames");
    EXPECT_EQ(native.calls[1].signature, "()V");
    native.answerLast(R"({"result":"exit"})");
    EXPECT_EQ(answers, 1);
}

TEST(ChannelInterface, MusicSettingAndExtendFallBackWhenTheBridgeFails) {
    test::RecordingBridge native;
    const ChannelInterface channel;
    native.reply("isMusicEnabled", {true, true});
    EXPECT_TRUE(channel.isMusicEnable());
    EXPECT_EQ(native.calls.back().method, "isMusicEnabled");
    native.reply("isMusicEnabled", {false, true});
    EXPECT_FALSE(channel.isMusicEnable());
    native.reply("extend", {false, std::string("x")});
    EXPECT_TRUE(std::holds_alternative<std::monostate>(channel.extend("d", 2, [](const std::string&) {})));
}

TEST(ChannelInterface, ExitAnswers) {
    struct Case {
        const char* answer;
        bool quits;
    };
    for (const Case& c : {Case{R"({"result":"exit"})", true}, Case{R"({"result":"cancel"})", false},
                          Case{R"({"other":"exit"})", false}, Case{R"({"result":1})", false}}) {
        EXPECT_EQ(ChannelInterface::answerQuits(c.answer), c.quits) << c.answer;
    }
    EXPECT_THROW(ChannelInterface::answerQuits("exit"), std::runtime_error);
    EXPECT_THROW(ChannelInterface::answerQuits(R"("exit")"), std::runtime_error);
}

TEST(ChannelRecycle, OffAndroidNothingIsCalledAndNothingComesBack) {
    test::RecordingBridge native;
    bool quit = false;
    const native::BridgeCallback cb = [&](const std::string&) { quit = true; };
    EXPECT_FALSE(CarrierSDKHelper::getInstance().recycle(cb).has_value());
    EXPECT_FALSE(PortalSDKHelper::getInstance().recycle(cb).has_value());
    EXPECT_FALSE(CarrierSDKHelper::getInstance().setCarrierCallback(cb, 2).has_value());
    EXPECT_TRUE(native.calls.empty());
    EXPECT_FALSE(quit);
    EXPECT_THROW(CarrierSDKHelper::getInstance().setCarrierCallback({}, 2), morvix::AssertionError);
    EXPECT_THROW(PortalSDKHelper::getInstance().setPortalCallback({}, 3), morvix::AssertionError);
}

TEST(ChannelRecycle, OnAndroidRegistersItsCallbackTypeThenReleases) {
    struct Case {
        std::function<std::optional<bool>(const native::BridgeCallback&)> recycle;
        const char* setMethod;
        int type;
        const char* releaseMethod;
    };
    const Case cases[] = {
        {[](const native::BridgeCallback& cb) { return CarrierSDKHelper::getInstance().recycle(cb); },
         "setCarrierCallback", 2, "exitCarrier"},
        {[](const native::BridgeCallback& cb) { return PortalSDKHelper::getInstance().recycle(cb); },
         "setPortalCallback", 3, "portalRecycle"},
    };
    test::PlatformGuard phone("android");
    for (const Case& c : cases) {
        test::RecordingBridge native;
        bool quit = false;
        EXPECT_EQ(c.recycle([&](const std::string&) { quit = true; }), std::optional<bool>(true));
        ASSERT_EQ(native.calls.size(), 2u);
        EXPECT_EQ(native.calls[0].className, SdkSettings::shipped().nativeBridgeClass);
        EXPECT_EQ(native.calls[0].method, c.setMethod);
        EXPECT_EQ(native.calls[0].signature, "(II)I");
        EXPECT_EQ(std::get<int>(native.calls[0].args[1]), c.type);
        EXPECT_EQ(native.calls[1].method, c.releaseMethod);
        EXPECT_EQ(native.calls[1].signature, "()V");
        EXPECT_FALSE(quit);
        native.answerLast("");
        EXPECT_TRUE(quit) << c.setMethod;
    }
}

TEST(ChannelRecycle, WrappersAreFinalSingletons) {
    EXPECT_EQ(&CarrierSDKHelper::getInstance(), &CarrierSDKHelper::getInstance());
    for (const auto& create : {+[] { CarrierSDKHelper::create(); }, +[] { PortalSDKHelper::create(); }}) {
        try {
            create();
            FAIL() << "a second instance was made";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "use getInstance");
        }
    }
}

}  // namespace
