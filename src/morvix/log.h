// The game's console output: plain lines, printf-style lines and readable dumps of values, all to standard error,
// so that what the game prints on standard output stays machine-readable.
#pragma once

#include <string_view>

namespace morvix {

class Value;

void log(std::string_view text);
void logf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Prints "title = " and the value; tables are written one entry a line, nested tables indented.
void dump(const Value& value, std::string_view title = "value");

}  // namespace morvix
