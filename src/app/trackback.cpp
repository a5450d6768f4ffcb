#include "app/trackback.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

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

// The stack where the error was thrown, taken while a protected call runs, so the printer shows where it
// happened rather than where it was caught.
struct ThrowSite {
    std::array<void*, kMaxFrames> frames{};
    int count = 0;
};

thread_local int t_protectedDepth = 0;
thread_local ThrowSite t_lastThrow;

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

// `skip` leading frames belong to the printer or the throw machinery, not to what failed.
void printStack(void* const* frames, int count, int skip) {
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    morvix::log("stack traceback:");
    for (int i = skip; i < count; ++i) {
        morvix::log("\t" + (symbols ? readableFrame(symbols.get()[i]) : std::string("?")));
    }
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
        t_lastThrow.count = backtrace(t_lastThrow.frames.data(), kMaxFrames);
    }
    realCxaThrow()(thrown, type, destroy);
    std::abort();
}
}  // namespace __cxxabiv1

void G_TRACKBACK(std::string_view message) {
    morvix::log(kRule);
    morvix::log("ERROR: " + std::string(message) + "\n");
    if (t_lastThrow.count > 0) {
        // This file's throw hook is the first frame.
        printStack(t_lastThrow.frames.data(), t_lastThrow.count, 1);
        t_lastThrow.count = 0;
    } else {
        std::array<void*, kMaxFrames> frames{};
        printStack(frames.data(), backtrace(frames.data(), kMaxFrames), 1);
    }
    morvix::log(kRule);
}

bool protectedCall(const std::function<void()>& body) {
    struct Depth {
        Depth() { ++t_protectedDepth; }
        ~Depth() { --t_protectedDepth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    };
    t_lastThrow.count = 0;
    try {
        const Depth inside;
        body();
        return true;
    } catch (const std::exception& error) {
        G_TRACKBACK(error.what());
    } catch (...) {
        G_TRACKBACK("unknown error");
    }
    return false;
}
