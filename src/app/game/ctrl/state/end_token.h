// A weak handle that engine actions started by a controller hold on it: once the controller ended (stopped, finished
// or cleared) the handle is empty, so a call at the end of such an action does nothing.
#pragma once

#include <memory>

template <class Ctrl>
class EndToken {
public:
    void arm(Ctrl* ctrl) { _self = std::make_shared<Ctrl*>(ctrl); }
    void disarm() { _self.reset(); }
    std::weak_ptr<Ctrl*> handle() const { return _self; }

    // Runs f on the controller while it has not ended.
    template <class F>
    static void call(const std::weak_ptr<Ctrl*>& handle, F&& f) {
        if (auto self = handle.lock()) f(**self);
    }

private:
    std::shared_ptr<Ctrl*> _self;
};
