// The two forms a wrapper of the named-argument family calls its native class in: the named form on iOS, and on
// Android the same arguments as one JSON text. Answers coming back from the native side are JSON objects.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "morvix/value.h"
#include "native/native_bridge.h"

namespace service_call {

// Named on iOS, JSON text on Android (callbacks travel there as their kept number, never as a function); any
// other platform sends nothing and gets a failed reply.
native::BridgeReply call(std::string_view iosClass, std::string_view androidClass, std::string_view method,
                         const native::NamedArgs& args);

// The native side's answer decoded; an answer that is no JSON object throws std::runtime_error naming `what` and
// the answer, for the caller's protected call to print.
morvix::Value decodeAnswer(const std::string& answer, std::string_view what);

// A callback for the native side that decodes each answer and hands it to `handler`, inside a protected call: a
// bad answer or an error of the handler is printed by the error printer and goes no further.
native::BridgeCallback answerHandler(std::string_view what, std::function<void(const morvix::Value&)> handler);

// A number field of an answer, truncated to an integer; 0 when the field is missing.
int intField(const morvix::Value& answer, const char* field);

}  // namespace service_call
