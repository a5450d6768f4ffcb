// The callbacks handed to the native side through the JSON-text form, which can carry no function: each kept
// callback gets a number that travels in the JSON text, and the native side answers by that number.
#pragma once

#include <map>
#include <string>

#include "native/native_bridge.h"

namespace native {

class BridgeCallbacks {
public:
    // The number the native side answers by; the callback stays until released.
    int keep(BridgeCallback callback);
    void release(int id);
    // Runs the callback kept under `id` with the answer; false (nothing run) for an unknown or released id.
    bool answer(int id, const std::string& text);

    static BridgeCallbacks& shared();

private:
    std::map<int, BridgeCallback> _kept;
    int _lastId = 0;
};

}  // namespace native
