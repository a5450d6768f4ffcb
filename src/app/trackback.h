// The global error printer: what start-up and the protected native callbacks print when something fails, with
// the call stack of the place that failed.
#pragma once

#include <functional>
#include <string_view>

// Prints 40 dashes, the error label with the message and a blank line, the caller's stack, and 40 dashes again.
void G_TRACKBACK(std::string_view message);

// Runs `body`; anything it throws is printed as G_TRACKBACK prints, with the stack where it was thrown. False when
// it threw.
bool protectedCall(const std::function<void()>& body);
