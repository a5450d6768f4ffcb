// Forged skeletons: a picture per part, the standard bones (root, body, glow, fx and any the game asks for),
// and the animations by name, written as skel_<name>.json with its atlas and page skel_<name>#0.png.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace forge {

class EmojiLibrary;

// spec: name, rig ("actor": feet on the origin and the actor animation set; "emblem": centred, with the
// animations the entry maps to motions), size, body (a compose recipe), hat, bones (x and y as fractions of the size,
// from the skeleton's origin), parts (pictures of their own: name, size, layers, parent bone, x and y as for bones,
// hidden in the set-up pose), animations (a motion's name, or a body motion with the motions its parts play from
// given times), page extension.
void writeSkeleton(const nlohmann::json& spec, const EmojiLibrary& emoji, const std::filesystem::path& dir);

}  // namespace forge
