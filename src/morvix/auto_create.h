// A map that fills a missing key on its first lookup with what its creator makes: the object registry's pools by
// name and a battle object's status slots by name are such maps. A walk sees only the keys looked up so far.
#pragma once

#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace morvix {

template <typename Key, typename T, typename Creator>
class AutoCreateMap {
public:
    explicit AutoCreateMap(Creator creator) : _creator(std::move(creator)) {}

    // The entry of key, made by the creator when it is missing. References stay valid while the map lives.
    T& operator[](const Key& key) {
        if (const auto it = _entries.find(key); it != _entries.end()) {
            return it->second;
        }
        return _entries.try_emplace(key, Made{_creator}).first->second;
    }
    // The entry of key without creating it, or null.
    T* find(const Key& key) {
        const auto it = _entries.find(key);
        return it != _entries.end() ? &it->second : nullptr;
    }
    std::size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    // Builds the entry in place from the creator's result, so T need not be movable.
    struct Made {
        Creator& creator;
        operator T() const { return creator(); }
    };

    Creator _creator;
    std::unordered_map<Key, T> _entries;
};

// A self-filling map from Key to whatever creator() returns.
template <typename Key, typename Creator>
auto autoCreate(Creator creator) {
    return AutoCreateMap<Key, std::invoke_result_t<Creator&>, Creator>(std::move(creator));
}

}  // namespace morvix
