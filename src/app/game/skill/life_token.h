// Lets the callbacks of actions run on nodes that may outlive their battle object reach the object only while it
// exists: each callback holds the token weakly.
#pragma once

#include <functional>
#include <memory>

class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    std::function<void()> guard(std::function<void()> then) const {
        return [life = std::weak_ptr<const int>(_life), then = std::move(then)] {
            if (!life.expired()) then();
        };
    }

private:
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};
