/*
 * Passes requests to a Java class through the native bridge by method name, argument list and JNI
 * signature. The adapter calls share one private call(), which logs the name and takes the class
 * from the shipped settings. The text that the exit dialog's callback receives goes to
 * answerQuits, which tells whether it means quitting.
 */
#include "app/SDK/channel_interface.h"

#include "app/SDK/sdk_settings.h"
#include "app/SDK/service_call.h"
#include "morvix/log.h"

native::BridgeReply ChannelInterface::call(const char* method, const std::vector<native::BridgeValue>& args,
                                           const char* signature) const {
    morvix::logf("ChannelInterface:%s", method);
    return native::nativeBridge().callTyped(SdkSettings::shipped().channelAdapterClass, method, args, signature);
}

void ChannelInterface::onExit(const native::BridgeCallback& callback) const {
    call("onExit", {callback}, "(I)V");
}

void ChannelInterface::viewMoreGames() const {
    call("viewMoreGames", {}, "()V");
}

bool ChannelInterface::isMusicEnable() const {
    // The adapter spells its method differently from ours.
    const native::BridgeReply reply = call("isMusicEnabled", {}, "()Z");
    // A reply that is ok but holds something other than a bool gives a null pointer here and so
    // counts as off.
    const bool* enabled = std::get_if<bool>(&reply.result);
    return reply.ok && enabled && *enabled;
}

void ChannelInterface::onInit(const native::BridgeCallback& callback) const {
    call("onInit", {callback}, "(I)V");
}

native::BridgeValue ChannelInterface::extend(const std::string& data, int count,
                                             const native::BridgeCallback& callback) const {
    native::BridgeReply reply = call("extend", {data, count, callback}, "(Ljava/lang/String;II)V");
    return reply.ok ? std::move(reply.result) : native::BridgeValue{};
}

bool ChannelInterface::answerQuits(const std::string& answer) {
    morvix::logf("channel exit answer: %s", answer.c_str());
    return service_call::decodeAnswer(answer, "channel exit answer")["result"] == morvix::Value("exit");
}
