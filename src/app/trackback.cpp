#include "app/trackback.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "morvix/log.h"

namespace {

constexpr std::string_view kRule = "----------------------------------------";
constexpr int kMaxFrames = 64;
// The printer and the stack capture themselves are not part of what failed.
constexpr int kOwnFrames = 2;

// "binary(mangled+0x1f) [0x...]" with the name demangled where the binary exports it.
std::string readableFrame(const char* symbol) {
    std::string text = symbol;
    const auto open = text.find('(');
    const auto plus = text.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) {
        return text;
    }
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || !demangled) {
        return text;
    }
    return text.substr(0, open + 1) + demangled.get() + text.substr(plus);
}

void printStack() {
    std::array<void*, kMaxFrames> frames{};
    const int count = backtrace(frames.data(), kMaxFrames);
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), &std::free);
    morvix::log("stack traceback:");
    for (int i = kOwnFrames; i < count; ++i) {
        const std::string frame = symbols ? readableFrame(symbols.get()[i]) : std::string("?");
        morvix::log("\t" + frame);
    }
}

}  // namespace

void G_TRACKBACK(std::string_view message) {
    morvix::log(kRule);
    morvix::log("ERROR: " + std::string(message) + "\n");
    printStack();
    morvix::log(kRule);
}

bool protectedCall(const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        G_TRACKBACK(error.what());
    } catch (...) {
        G_TRACKBACK("unknown error");
    }
    return false;
}
