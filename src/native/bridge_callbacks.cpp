/*
 * Keeps callbacks in a map under rising numbers, so a later answer finds its callback by number,
 * as often as it comes, until that number is released.
 */
#include "native/bridge_callbacks.h"

#include <utility>

namespace native {

int BridgeCallbacks::keep(BridgeCallback callback) {
    // Incremented before use: the first callback gets 1, the next 2, even if 1 was released
    // meanwhile.
    _kept.emplace(++_lastId, std::move(callback));
    return _lastId;
}

void BridgeCallbacks::release(int id) {
    _kept.erase(id);
}

bool BridgeCallbacks::answer(int id, const std::string& text) {
    const auto found = _kept.find(id);
    if (found == _kept.end()) return false;
    // A copy: the callback may release itself while it runs.
    const BridgeCallback callback = found->second;
    callback(text);
    return true;
}

BridgeCallbacks& BridgeCallbacks::shared() {
    static BridgeCallbacks callbacks;
    return callbacks;
}

}  // namespace native
