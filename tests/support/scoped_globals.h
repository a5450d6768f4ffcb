// Sets the game's globals for one test and puts the old values back when it goes out of scope, also when an
// assertion ends the test early, so no later test finds a global pointing into a finished one.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace test {

class ScopedGlobals {
public:
    ScopedGlobals() = default;
    ~ScopedGlobals() { restore(); }
    ScopedGlobals(const ScopedGlobals&) = delete;
    ScopedGlobals& operator=(const ScopedGlobals&) = delete;

    // The global must outlive this guard (globals and static members do).
    template <class T, class V>
    void set(T& global, V&& value) {
        _restores.emplace_back([&global, saved = global]() mutable { global = std::move(saved); });
        global = std::forward<V>(value);
    }

    // Puts every global back, the last one set first; for fixtures whose objects must not outlive the globals.
    void restore() {
        while (!_restores.empty()) {
            _restores.back()();
            _restores.pop_back();
        }
    }

private:
    std::vector<std::function<void()>> _restores;
};

}  // namespace test
