/*
 * Turns sprite sheet descriptions into frames that are looked up by name. The overloads that take
 * a file resolve its path, parse the plist and settle on a texture, then hand over to addFrames,
 * which reads the entries, checks them against the page and stores them. Two maps carry the state:
 * _frames is one name space shared by all sheets, and _sheets lists the names each sheet path
 * brought in. A path in _sheets also marks the sheet as loaded, so code that empties one map has
 * to think of the other.
 */
#include "engine/core/sprite_frame_cache.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/texture_cache.h"
#include "engine/render/plist.h"
#include "engine/render/resource_path.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"

namespace eng {

namespace {

// One frame entry of any format version; gives nothing for an entry that is not a dictionary.
std::shared_ptr<SpriteFrame> readFrame(const PlistValue& entry, int format, const std::shared_ptr<Texture>& texture) {
    // find and number lookups below expect a dictionary; the null result makes addFrames skip this
    // one entry and go on with the rest of the sheet.
    if (entry.asDict() == nullptr) return nullptr;
    auto frame = std::make_shared<SpriteFrame>();
    frame->texture = texture;
    if (format == 0) {
        // Format 0 keeps each value as a number of its own, while the later formats pack points,
        // sizes and rectangles into strings.
        frame->rect = Rect(static_cast<float>(entry.number("x")), static_cast<float>(entry.number("y")),
                           static_cast<float>(entry.number("width")), static_cast<float>(entry.number("height")));
        frame->offset = {static_cast<float>(entry.number("offsetX")), static_cast<float>(entry.number("offsetY"))};
        frame->originalSize = {static_cast<float>(entry.number("originalWidth")),
                               static_cast<float>(entry.number("originalHeight"))};
    } else if (format == 3) {
        frame->rect = rectFromString(entry.string("textureRect"));
        frame->rotated = entry.flag("textureRotated");
        frame->offset = pointFromString(entry.string("spriteOffset"));
        frame->originalSize = sizeFromString(entry.string("spriteSourceSize"));
        // In format 3 the position comes from textureRect, but the size comes from spriteSize when
        // that gives a positive width. Otherwise the size read from textureRect stays.
        const Size shown = sizeFromString(entry.string("spriteSize"));
        if (shown.width > 0.0f) frame->rect.size = shown;
    } else {
        // Formats 1 and 2 share these keys. No other number gets here, because addFrames turns
        // away formats outside 0 to 3.
        frame->rect = rectFromString(entry.string("frame"));
        frame->rotated = entry.flag("rotated");
        frame->offset = pointFromString(entry.string("offset"));
        frame->originalSize = sizeFromString(entry.string("sourceSize"));
    }
    // An original size that is not positive in both directions counts as not given, and the frame
    // is then taken as untrimmed: its original size is that of its rectangle.
    if (frame->originalSize.width <= 0.0f || frame->originalSize.height <= 0.0f) frame->originalSize = frame->rect.size;
    return frame;
}

// Whether the frame's rectangle lies on its page; a rotated frame stands on the page turned a quarter.
bool liesOnPage(const SpriteFrame& frame, const Size& page) {
    // The rectangle keeps the upright size of the picture, so a rotated frame swaps width and
    // height here. A rotated frame at (10, 20) of size 30 x 50 covers 50 x 30 on the page, which
    // must be at least 60 wide and 50 high. A NaN in any of the values fails its comparison, so
    // such a frame is refused too.
    const Rect& r = frame.rect;
    const float w = frame.rotated ? r.size.height : r.size.width;
    const float h = frame.rotated ? r.size.width : r.size.height;
    return r.origin.x >= 0 && r.origin.y >= 0 && w >= 0 && h >= 0 && r.origin.x + w <= page.width &&
           r.origin.y + h <= page.height;
}

}  // namespace

// Fetching the texture cache while this static is being built completes that cache first. Statics
// are destroyed in reverse order, so the texture cache outlives this one, as the constructor
// requires.
SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache(TextureCache::getInstance());
    return cache;
}

SpriteFrameCache::SpriteFrameCache(TextureCache& textures) : _textures(textures) {}

// Tries realTextureFileName, then textureFileName, then the sheet's own path with its extension
// swapped: "ui/menu.plist" gives "ui/menu.png". A name that is not found beside the sheet is
// returned as written, which leaves addImage to look for it on the resource path.
std::string SpriteFrameCache::textureNameFor(const std::string& plistPath, const PlistValue& root) const {
    const PlistValue* metadata = root.find("metadata");
    std::string named = metadata != nullptr ? metadata->string("realTextureFileName") : std::string{};
    if (named.empty() && metadata != nullptr) named = metadata->string("textureFileName");
    if (named.empty()) return std::filesystem::path(plistPath).replace_extension(".png").string();
    const std::string found = resolveBeside(plistPath, named);
    return found.empty() ? named : found;
}

// The empty texture name tells the next overload to work the texture out from the sheet itself.
bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return addSpriteFramesWithFile(plist, std::string{});
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureName) {
    const std::string path = _textures.fullPathFor(plist);
    if (path.empty()) {
        std::fprintf(stderr, "sprite frames: cannot read %s: no such file\n", plist.c_str());
        return false;
    }
    // A sheet that is already loaded is not parsed again, and the texture name passed with it has
    // no effect. Remove the sheet first to load it with another texture.
    if (_sheets.contains(path)) return true;
    std::string error;
    const auto root = parsePlistFile(path, error);
    if (!root || root->find("frames") == nullptr) {
        std::fprintf(stderr, "sprite frames: %s is not a sprite sheet: %s\n", path.c_str(),
                     error.empty() ? "no frames" : error.c_str());
        return false;
    }
    // The texture is fetched before any frame is stored, so a missing picture leaves both maps as
    // they were.
    auto texture = _textures.addImage(textureName.empty() ? textureNameFor(path, *root) : textureName);
    if (!texture) {
        std::fprintf(stderr, "sprite frames: the texture of %s is missing\n", path.c_str());
        return false;
    }
    return addFrames(path, *root, texture);
}

// Unlike the overloads above, this one does not stop at a sheet that is already loaded: it reads
// the file again and replaces the frames of the same names, now on the given texture.
bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::shared_ptr<Texture>& texture) {
    std::string path = _textures.fullPathFor(plist);
    // An unresolved name is still tried as it stands, and it then serves as the sheet's key in
    // _sheets.
    if (path.empty()) path = plist;
    std::string error;
    const auto root = parsePlistFile(path, error);
    if (!root || root->find("frames") == nullptr || !texture) {
        std::fprintf(stderr, "sprite frames: cannot use %s: %s\n", path.c_str(),
                     error.empty() ? "no frames or texture" : error.c_str());
        return false;
    }
    return addFrames(path, *root, texture);
}

bool SpriteFrameCache::addFrames(const std::string& plistPath, const PlistValue& root,
                                 const std::shared_ptr<Texture>& texture) {
    const PlistValue* metadata = root.find("metadata");
    // A sheet without metadata, or with metadata that gives no format, is read as format 2.
    const int format = metadata != nullptr ? static_cast<int>(metadata->number("format", 2)) : 2;
    if (format < 0 || format > 3) {
        std::fprintf(stderr, "sprite frames: %s has the unknown format %d\n", plistPath.c_str(), format);
        return false;
    }
    // The entry is made before any frame is read, so a sheet counts as loaded even if all its
    // frames are refused below.
    auto& names = _sheets[plistPath];
    for (const auto& [name, entry] : *root.find("frames")->asDict()) {
        auto frame = readFrame(entry, format, texture);
        if (!frame) {
            std::fprintf(stderr, "sprite frames: %s: frame %s is not a dictionary\n", plistPath.c_str(), name.c_str());
            continue;
        }
        if (const Size page = texture->getContentSize(); !liesOnPage(*frame, page)) {
            std::fprintf(stderr, "sprite frames: %s: frame %s lies outside its %g x %g page\n", plistPath.c_str(),
                         name.c_str(), page.width, page.height);
            continue;
        }
        // A name that is already taken now leads to the new frame; whoever holds the old one keeps
        // it alive.
        _frames[name] = frame;
        names.push_back(name);
        if (const PlistValue* aliases = entry.find("aliases"); aliases != nullptr && aliases->asArray() != nullptr) {
            for (const PlistValue& alias : *aliases->asArray()) {
                // An alias shares the SpriteFrame object with the main name, so a change made
                // through one shows through the other. It is also listed in names, so that it goes
                // when the sheet does.
                _frames[alias.asString()] = frame;
                names.push_back(alias.asString());
            }
        }
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    // Sheets are keyed by resolved path; the name is first tried as such a key, which spares
    // resolving it.
    return _sheets.contains(plist) || _sheets.contains(_textures.fullPathFor(plist));
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = _sheets.find(plist);
    if (sheet == _sheets.end()) sheet = _sheets.find(_textures.fullPathFor(plist));
    if (sheet == _sheets.end()) return;
    // Erasing a name that is already gone does nothing, so repeated names in the list do no harm.
    // Frames handed out earlier live on with their holders.
    for (const std::string& name : sheet->second) _frames.erase(name);
    _sheets.erase(sheet);
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto found = _frames.find(name);
    return found != _frames.end() ? found->second : nullptr;
}

void SpriteFrameCache::addSpriteFrame(const std::shared_ptr<SpriteFrame>& frame, const std::string& name) {
    // The frame is not entered in any sheet's list, so removing a sheet leaves it alone unless
    // that sheet lists the same name.
    _frames[name] = frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    // The sheet that brought the name stays marked as loaded, so adding it again by file name does
    // not bring the frame back.
    _frames.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    // Both maps go together: with _sheets left filled, a later load by file name would return
    // early and add no frames.
    _frames.clear();
    _sheets.clear();
}

}  // namespace eng
