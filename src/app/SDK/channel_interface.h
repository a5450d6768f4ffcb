// The channel aggregator's adapter on Android: its native exit dialog and its page of more games. A plain class:
// the service centre makes the one instance it uses, and only on Android.
#pragma once

#include <string>

#include "native/native_bridge.h"

class ChannelInterface {
public:
    ChannelInterface() = default;

    /* CALLS OF THE ADAPTER (a failed bridge call is ignored) */
    // Opens the channel's exit dialog; the native side later calls `callback` with one JSON text.
    void onExit(const native::BridgeCallback& callback) const;
    void viewMoreGames() const;
    // The adapter's music setting; false when the bridge call fails.
    bool isMusicEnable() const;
    void onInit(const native::BridgeCallback& callback) const;
    // The adapter's answer; nothing (monostate) when the bridge call fails.
    native::BridgeValue extend(const std::string& data, int count, const native::BridgeCallback& callback) const;

    /* THE EXIT ANSWER */
    // True when the answer's field "result" is "exit". An answer that is no JSON object throws std::runtime_error
    // naming it, for the caller's protected call to print.
    static bool answerQuits(const std::string& answer);

private:
    native::BridgeReply call(const char* method, const std::vector<native::BridgeValue>& args,
                             const char* signature) const;
};
