// The cooldown shown over a trap: a darkened picture of it that empties as the cooldown runs out, hidden while the
// trap is armed.
#pragma once

#include <memory>
#include <string>

namespace eng {
class Node;
class ProgressTimer;
}  // namespace eng

class CooldownIndicator {
public:
    // A radial wipe, or a bar that fills from the bottom edge and so empties from the top down.
    enum class Sweep { radial, upward };

    // Hidden, centred on the parent's origin over the trap's sprite; the parent holds it for its whole life.
    CooldownIndicator(eng::Node& parent, const std::string& picture, Sweep sweep);

    void setPicture(const std::string& picture);
    void show(bool visible);
    // Full when the cooldown starts, empty when it ends.
    void set(double elapsed, double length);

    bool isShown() const;
    float percentage() const;

private:
    std::shared_ptr<eng::ProgressTimer> _timer;
};
