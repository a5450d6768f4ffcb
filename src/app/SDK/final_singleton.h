// The shape every native-service wrapper shares: one instance made on first use and kept for the process, reached
// through getInstance(); asking for another instance raises the wrapper's own refusal text (T::kNewRefusal).
#pragma once

#include <stdexcept>
#include <string>

template <class T>
class FinalSingleton {
public:
    static T& getInstance() {
        static T instance{Key{}};
        return instance;
    }
    // Stands for `new` after the module has loaded: always refused, since the one instance exists.
    [[noreturn]] static void create() { throw std::logic_error(std::string(T::kNewRefusal)); }

protected:
    // Only getInstance can name the key, so only it constructs the wrapper.
    struct Key {
        explicit Key() = default;
    };
    FinalSingleton() = default;
};
