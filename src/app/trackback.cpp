#include "app/trackback.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "morvix/log.h"

namespace {

constexpr std::string_view kRule = "----------------------------------------";
constexpr int kMaxFrames = 64;

// A call stack; the frames before `first` belong to the printer or the throw hook, not to what failed.
struct Stack {
    std::array<void*, kMaxFrames> frames{};
    int count = 0;
    int first = 0;
};

thread_local int t_protectedDepth = 0;
// The stack where the error was thrown, taken while a protected call runs, so the printer shows where it
// happened rather than where it was caught.
thread_local Stack t_lastThrow;

// The stack from the frame that returns to `caller`. How many frames come before it is not fixed: the address
// sanitizer wraps backtrace() in a frame of its own.
void captureStack(Stack& stack, const void* caller) {
    stack.count = backtrace(stack.frames.data(), kMaxFrames);
    const auto end = stack.frames.begin() + stack.count;
    const auto found = std::find(stack.frames.begin(), end, caller);
    stack.first = found != end ? static_cast<int>(found - stack.frames.begin()) : 0;
}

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

void report(std::string_view message, const Stack& stack) {
    morvix::log(kRule);
    morvix::log("ERROR: " + std::string(message) + "\n");
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(stack.frames.data(), stack.count),
                                                               &std::free);
    morvix::log("stack traceback:");
    for (int i = stack.first; i < stack.count; ++i) {
        morvix::log("\t" + (symbols ? readableFrame(symbols.get()[i]) : std::string("?")));
    }
    morvix::log(kRule);
}

using CxaThrow = void (*)(void*, std::type_info*, void (*)(void*));

CxaThrow realCxaThrow() {
    static const auto real = reinterpret_cast<CxaThrow>(dlsym(RTLD_NEXT, "__cxa_throw"));
    return real;
}

}  // namespace

// The C++ runtime's throw entry (its name is the ABI's): every throw passes here first, and inside a protected call
// it notes its stack for the printer before the runtime's own throw unwinds.
namespace __cxxabiv1 {
extern "C" void __cxa_throw(void* thrown, std::type_info* type, void (*destroy)(void*)) {
    if (t_protectedDepth > 0) {
        captureStack(t_lastThrow, __builtin_return_address(0));
    }
    realCxaThrow()(thrown, type, destroy);
    std::abort();
}
}  // namespace __cxxabiv1

// Kept out of line so that its return address is in its caller, where the printed stack starts.
[[gnu::noinline]] void G_TRACKBACK(std::string_view message) {
    Stack here;
    captureStack(here, __builtin_return_address(0));
    report(message, here);
}

bool protectedCall(const std::function<void()>& body) {
    struct Depth {
        Depth() { ++t_protectedDepth; }
        ~Depth() { --t_protectedDepth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    };
    try {
        const Depth inside;
        body();
        return true;
    } catch (const std::exception& error) {
        report(error.what(), t_lastThrow);
    } catch (...) {
        report("unknown error", t_lastThrow);
    }
    return false;
}
