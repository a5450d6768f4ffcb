/*
 * Turns a skeleton file and its atlas into one cached, shared asset. loadSkeletonAsset() answers
 * from the cache when it can; otherwise it reads and parses both texts, fetches the page textures
 * and has buildQuads() work out where each attachment sits and which part of its page it shows.
 * The pages must be in place before the quads, since a page's size may come from its texture.
 */
#include "engine/skeleton/skeleton_asset.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/core/texture_cache.h"
#include "engine/render/resource_path.h"
#include "engine/render/texture.h"
#include "engine/skeleton/skeleton_pose.h"
#include "engine/ui/json_fields.h"

namespace eng::skel {

namespace {

// Keyed by both names, so one skeleton with two atlases makes two entries. The map's shared
// pointers keep assets alive even when no node shows them.
std::map<std::pair<std::string, std::string>, std::shared_ptr<const SkeletonAsset>>& cache() {
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<const SkeletonAsset>> assets;
    return assets;
}

// Requires region.page to be a valid index into both the atlas's pages and the texture list, which
// run in parallel.
AttachmentQuad quadFor(const AttachmentData& attachment, const AtlasRegion& region, const AtlasData& atlas,
                       const std::vector<std::shared_ptr<Texture>>& pages) {
    AttachmentQuad quad;
    quad.page = region.page;
    const AtlasPage& page = atlas.pages[region.page];
    // The atlas's stated size comes first, then the texture's; with neither, the region's own size
    // stands in so the division below still has a value.
    Size pageSize = page.size            ? *page.size
                    : pages[region.page] ? pages[region.page]->getContentSize()
                                         : region.rect.size;
    // A zero page size (a broken atlas) must not turn every coordinate into NaN.
    pageSize = {std::max(pageSize.width, 1.0f), std::max(pageSize.height, 1.0f)};
    // The attachment's box is the untrimmed picture scaled to the drawn size; the packed part sits inside it.
    const Size drawn = attachment.size.value_or(region.originalSize);
    // Worked example: a picture 100 wide drawn at 50 gives sx 0.5. If trimming left 60 pixels
    // starting at offset 10, left is (-50 + 10) * 0.5 = -20 and right is -20 + 30 = 10, so the
    // untrimmed picture, not the packed part, is centred on the attachment's origin.
    const float sx = region.originalSize.width > 0.0f ? drawn.width / region.originalSize.width : 1.0f;
    const float sy = region.originalSize.height > 0.0f ? drawn.height / region.originalSize.height : 1.0f;
    const float left = (-region.originalSize.width * 0.5f + region.offset.x) * sx;
    const float bottom = (-region.originalSize.height * 0.5f + region.offset.y) * sy;
    const float right = left + region.rect.size.width * sx;
    const float top = bottom + region.rect.size.height * sy;
    const AffineTransform place =
        localTransform(attachment.x, attachment.y, attachment.rotation, attachment.scaleX, attachment.scaleY);
    quad.corners = {place.apply(Vec2{left, bottom}), place.apply(Vec2{right, bottom}), place.apply(Vec2{right, top}),
                    place.apply(Vec2{left, top})};
    const float u0 = region.rect.getMinX() / pageSize.width;
    const float u1 = region.rect.getMaxX() / pageSize.width;
    const float v0 = region.rect.getMinY() / pageSize.height;
    const float v1 = region.rect.getMaxY() / pageSize.height;
    // The bottom corners take v1, the larger value, because page coordinates grow downwards while
    // the quad's grow upwards.
    quad.uvs = {Vec2{u0, v1}, Vec2{u1, v1}, Vec2{u1, v0}, Vec2{u0, v0}};
    return quad;
}

}  // namespace

void buildQuads(SkeletonAsset& asset, const std::string& atlasName) {
    asset.quads.assign(asset.data.slots.size(), {});
    for (std::size_t s = 0; s < asset.data.slots.size(); ++s) {
        for (const AttachmentData& attachment : asset.data.slots[s].attachments) {
            const AtlasRegion* region = asset.atlas.findRegion(attachment.region);
            if (region == nullptr) {
                std::fprintf(stderr, "%s: no region \"%s\" for attachment \"%s\" of slot \"%s\"\n", atlasName.c_str(),
                             attachment.region.c_str(), attachment.name.c_str(), asset.data.slots[s].name.c_str());
                // The blank entry keeps quads[slot] in step with the slot's attachments; skipping
                // it would shift every later index that draw() uses.
                asset.quads[s].emplace_back();
                continue;
            }
            asset.quads[s].push_back(quadFor(attachment, *region, asset.atlas, asset.pages));
        }
    }
}

std::shared_ptr<const SkeletonAsset> loadSkeletonAsset(const std::string& jsonFile, const std::string& atlasFile) {
    const auto key = std::make_pair(jsonFile, atlasFile);
    if (const auto found = cache().find(key); found != cache().end()) {
        return found->second;
    }
    std::string jsonPath;
    std::string atlasPath;
    const auto jsonText = json::readResourceText({jsonFile}, jsonPath);
    // The atlas is not read when the skeleton text is missing, so the single test below covers
    // both files.
    const auto atlasText = jsonText ? json::readResourceText({atlasFile}, atlasPath) : std::nullopt;
    if (!atlasText) {
        return nullptr;
    }
    auto asset = std::make_shared<SkeletonAsset>();
    asset->name = jsonFile;
    std::string error;
    if (auto data = parseSkeletonData(*jsonText, error)) {
        asset->data = std::move(*data);
    } else {
        std::fprintf(stderr, "%s: %s\n", jsonFile.c_str(), error.c_str());
        return nullptr;
    }
    if (auto atlas = parseAtlasData(*atlasText, error)) {
        asset->atlas = std::move(*atlas);
    } else {
        std::fprintf(stderr, "%s: %s\n", atlasFile.c_str(), error.c_str());
        return nullptr;
    }
    for (const AtlasPage& page : asset->atlas.pages) {
        // A missing page leaves its attachments blank.
        const std::string pagePath = resolveBeside(atlasPath, page.file);
        if (pagePath.empty()) {
            std::fprintf(stderr, "%s: page picture %s not found\n", atlasFile.c_str(), page.file.c_str());
        }
        std::shared_ptr<Texture> texture = pagePath.empty() ? nullptr : TextureCache::getInstance().addImage(pagePath);
        if (texture && page.nearestFilter) {
            texture->setAliasTexParameters();
        }
        // Null goes in as well, so that region page numbers still match their textures.
        asset->pages.push_back(std::move(texture));
    }
    buildQuads(*asset, atlasFile);
    // Reached only after both files parsed, so a failed load is tried afresh on the next call. An
    // asset with a missing page picture is cached, and stays blank there until the cache is
    // cleared.
    cache()[key] = asset;
    return asset;
}

void clearSkeletonAssetCache() {
    cache().clear();
}

}  // namespace eng::skel
