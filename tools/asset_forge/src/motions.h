// The animation library of our skeletons: named motions (a run loop, a fall, a pop-in...) turned into key lists
// on the standard bones and slots every forged skeleton has.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace forge {

// The bones and slots a motion may key.
struct RigParts {
    static constexpr const char* kRoot = "root";
    static constexpr const char* kBody = "body";
    static constexpr const char* kGlow = "glow";
    static constexpr const char* kFx = "fx";
};

// Gives {duration, bones, slots} for a motion; throws naming the motion when it is unknown.
nlohmann::json buildMotion(const std::string& motion);

// The motion played by a part of the skeleton instead of its body: the motion's body keys moved onto the part's
// bone and slot (both named as the part), starting at seconds into the animation.
nlohmann::json partMotion(const std::string& motion, const std::string& part, double at);

// Lays the key lists of extra over anim (a list for the same bone or slot and kind is replaced); the longer
// duration wins.
void overlay(nlohmann::json& anim, const nlohmann::json& extra);

// The motion an actor plays for each animation name the game asks of actors.
const std::map<std::string, std::string>& actorMotions();

}  // namespace forge
