/*
 * Sends a request to a native class in the form the current platform takes, and turns the JSON
 * text that comes back into a table. On Android the arguments pass through encode first; on iOS
 * they go over as they are. Answers travel the other way: answerHandler wraps a handler so that
 * each text goes through decodeAnswer before the handler sees it, and intField then reads numbers
 * from the table.
 */
#include "app/SDK/service_call.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

#include "app/SDK/platform_switch.h"
#include "app/trackback.h"
#include "morvix/assert.h"
#include "morvix/json_reader.h"

namespace service_call {

namespace {

std::string encode(const native::NamedArgs& args) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : args) {
        // A function has no JSON form, so the caller must pass the callback's number here; the
        // visitor below writes nothing for a callback.
        FZ_ASSERT(!std::holds_alternative<native::BridgeCallback>(value),
                  "a JSON-text call carries a callback as its kept number");
        std::visit(
            [&object, &name = name](const auto& held) {
                using Held = std::decay_t<decltype(held)>;
                // An argument without a value still sends its key, with null.
                if constexpr (std::is_same_v<Held, std::monostate>) {
                    object[name] = nullptr;
                } else if constexpr (!std::is_same_v<Held, native::BridgeCallback>) {
                    object[name] = held;
                }
            },
            value);
    }
    return object.dump();
}

}  // namespace

native::BridgeReply call(std::string_view iosClass, std::string_view androidClass, std::string_view method,
                         const native::NamedArgs& args) {
    if (PlatformSwitch::platformIs(PlatformSwitch::kIos))
        return native::nativeBridge().callNamed(iosClass, method, args);
    if (PlatformSwitch::platformIs(PlatformSwitch::kAndroid)) {
        return native::nativeBridge().callJson(androidClass, method, encode(args));
    }
    return {};
}

morvix::Value decodeAnswer(const std::string& answer, std::string_view what) {
    morvix::JsonError error;
    const std::optional<morvix::Value> decoded = morvix::parseJson(answer, error);
    const std::string name(what);
    if (!decoded) {
        throw std::runtime_error(name + " is not JSON (line " + std::to_string(error.line) + ", column " +
                                 std::to_string(error.column) + ": " + error.message + "): " + answer);
    }
    // A text such as 5 is valid JSON but has no fields to read, so parsing alone is not enough.
    if (!decoded->isTable()) throw std::runtime_error(name + " is not a JSON object: " + answer);
    return *decoded;
}

native::BridgeCallback answerHandler(std::string_view what, std::function<void(const morvix::Value&)> handler) {
    // The name is copied into a string because the viewed text may be gone by the time an answer
    // arrives.
    return [what = std::string(what), handler = std::move(handler)](const std::string& answer) {
        protectedCall([&] { handler(decodeAnswer(answer, what)); });
    };
}

int intField(const morvix::Value& answer, const char* field) {
    // The cast cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(answer[field].asNumber());
}

}  // namespace service_call
