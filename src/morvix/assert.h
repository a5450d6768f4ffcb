// Programming-error checks: FZ_ASSERT(cond, "message") throws morvix::AssertionError carrying the message.
#pragma once

#include <stdexcept>
#include <string>

namespace morvix {

// Handlers for std::logic_error or std::exception catch it too.
class AssertionError : public std::logic_error {
public:
    explicit AssertionError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace morvix

// The do-while makes the macro one statement, usable in an if without braces. The condition is
// evaluated once, the message only on failure.
#define FZ_ASSERT(cond, message)                       \
    do {                                               \
        if (!(cond)) {                                 \
            throw ::morvix::AssertionError((message)); \
        }                                              \
    } while (false)
