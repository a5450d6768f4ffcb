// A multicast callback slot keyed by receiver: the per-frame update, the battle touches and every status change of a
// battle object are delivered through one. Receivers are called in no defined order; changes made while the slot
// fires take effect after the fire, and a fire from inside a fire is refused with a warning.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "morvix/assert.h"
#include "morvix/log.h"

namespace morvix {

inline constexpr const char* kRecursiveFireWarning = "警告：不支持递归调用 EventSlot:fire() ！";

template <typename... Args>
class EventSlot {
public:
    using Callback = std::function<void(Args...)>;

    /* CONSTRUCTION */
    EventSlot() = default;
    EventSlot(const EventSlot&) = delete;
    EventSlot& operator=(const EventSlot&) = delete;
    EventSlot(EventSlot&&) noexcept = default;
    EventSlot& operator=(EventSlot&&) noexcept = default;

    /* CONNECTIONS */
    // The plain form: func gets the arguments of the fire alone. Connecting a connected receiver replaces its
    // callable and enables it.
    void connect(const void* receiver, Callback func) {
        FZ_ASSERT(receiver != nullptr, "connect object is nil!");
        FZ_ASSERT(static_cast<bool>(func), "connect recvFunc is nil!");
        if (_scheduling) {
            _cacheFunc.push_back(Change{receiver, std::move(func)});
        } else {
            store(receiver, std::move(func));
        }
    }
    // The method form: the receiver's own method is called with the arguments of the fire.
    template <typename T>
    void connect(T* receiver, void (T::*method)(Args...)) {
        FZ_ASSERT(receiver != nullptr, "connect object is nil!");
        FZ_ASSERT(method != nullptr, "connect recvFunc is nil!");
        connect(static_cast<const void*>(receiver), [receiver, method](Args... args) { (receiver->*method)(args...); });
    }
    // A receiver disconnected during a fire is not called again in it and is removed after it.
    void disconnect(const void* receiver) {
        if (receiver == nullptr) {
            return;
        }
        Entry* entry = find(receiver);
        if (!_scheduling) {
            if (entry != nullptr) {
                if (entry != &_recviers.back()) {
                    *entry = std::move(_recviers.back());
                }
                _recviers.pop_back();
            }
        } else if (entry != nullptr) {
            entry->enabled = false;
            _cacheFunc.push_back(Change{receiver, Callback()});
        }
    }
    bool isConnected(const void* receiver) const {
        const Entry* entry = const_cast<EventSlot*>(this)->find(receiver);
        return entry != nullptr && entry->enabled;
    }
    bool isFiring() const { return _scheduling; }

    /* FIRING: the slot must outlive its own fire, so receivers do not destroy the slot's owner */
    // An error thrown by a receiver ends the fire and reaches the caller; the slot is idle again by then, with the
    // deferred changes applied, and the receivers whose turn had not come are not called.
    void fire(Args... args) {
        if (_scheduling) {
            log(kRecursiveFireWarning);
            return;
        }
        _scheduling = true;
        const FireScope scope(*this);
        // Entries are neither added nor removed during a fire, so positions stay valid.
        for (std::size_t i = 0; i < _recviers.size(); ++i) {
            if (_recviers[i].enabled) {
                _recviers[i].func(args...);
            }
        }
    }

private:
    struct Entry {
        const void* receiver;
        Callback func;
        bool enabled;
    };
    // A change requested during a fire; an empty callable is a removal.
    struct Change {
        const void* receiver;
        Callback func;
    };
    struct FireScope {
        explicit FireScope(EventSlot& owner) : slot(owner) {}
        FireScope(const FireScope&) = delete;
        FireScope& operator=(const FireScope&) = delete;
        ~FireScope() {
            slot._scheduling = false;
            slot.applyDeferred();
        }
        EventSlot& slot;
    };

    Entry* find(const void* receiver) {
        for (Entry& entry : _recviers) {
            if (entry.receiver == receiver) {
                return &entry;
            }
        }
        return nullptr;
    }

    void store(const void* receiver, Callback func) {
        if (Entry* entry = find(receiver)) {
            entry->func = std::move(func);
            entry->enabled = true;
        } else {
            _recviers.push_back(Entry{receiver, std::move(func), true});
        }
    }

    void applyDeferred() {
        std::vector<Change> changes = std::move(_cacheFunc);
        _cacheFunc.clear();
        for (Change& change : changes) {
            if (change.func) {
                store(change.receiver, std::move(change.func));
            } else {
                disconnect(change.receiver);
            }
        }
    }

    std::vector<Entry> _recviers;
    bool _scheduling = false;
    std::vector<Change> _cacheFunc;
};

}  // namespace morvix
