// A loaded skeleton ready to draw: its data, its atlas page textures, and for every attachment the quad it
// draws in its bone's space. Shared by every node showing the same files and cached by file name.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/types.h"
#include "engine/skeleton/atlas_data.h"
#include "engine/skeleton/skeleton_data.h"

namespace eng {
class Texture;
}

namespace eng::skel {

struct AttachmentQuad {
    // -1 when the atlas has no region for the attachment: it draws nothing.
    int page = -1;
    // Bottom-left, bottom-right, top-right, top-left, in the bone's space.
    std::array<Vec2, 4> corners;
    // Texture coordinates of the same corners, 0-1 from the page's top-left.
    std::array<Vec2, 4> uvs;
};

struct SkeletonAsset {
    // The skeleton file it came from, for messages.
    std::string name;
    SkeletonData data;
    AtlasData atlas;
    std::vector<std::shared_ptr<Texture>> pages;
    // quads[slot][attachment], indexed like the data's slots and their attachments.
    std::vector<std::vector<AttachmentQuad>> quads;
};

// Builds the draw quads of every attachment against the atlas. A missing region prints a message naming the
// attachment and leaves that attachment blank.
void buildQuads(SkeletonAsset& asset, const std::string& atlasName);

// Loads "<name>.json" with its ".atlas" and page pictures once per pair of files, through the resource paths.
// Nothing, with one printed message naming the file and the fault, when either file is missing or broken.
std::shared_ptr<const SkeletonAsset> loadSkeletonAsset(const std::string& jsonFile, const std::string& atlasFile);
// Drops the cached skeletons (nodes still showing one keep it).
void clearSkeletonAssetCache();
// Drops the cached skeletons nothing else holds, and with them their hold on their page pictures.
void removeUnusedSkeletonAssets();

}  // namespace eng::skel
