// Frames of sprite sheets by name: a sheet is a ".plist" description (the frame format of common sprite-sheet
// packers, versions 1 to 3) and its texture; sheets are added and removed whole.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class PlistValue;
class Texture;
class TextureCache;
struct SpriteFrame;

class SpriteFrameCache {
public:
    // The game's cache, loading its textures through the game's texture cache; lives to the end of the process.
    static SpriteFrameCache& getInstance();

    // The texture cache must outlive this cache.
    explicit SpriteFrameCache(TextureCache& textures);

    /* SHEETS */
    // The texture is the one the sheet names, else the ".png" of the same name. False, with a printed
    // message, when the sheet or its texture cannot be read; frames already added stay.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureName);
    bool addSpriteFramesWithFile(const std::string& plist, const std::shared_ptr<Texture>& texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void removeSpriteFramesFromFile(const std::string& plist);

    /* FRAMES */
    std::shared_ptr<SpriteFrame> getSpriteFrameByName(const std::string& name) const;
    void addSpriteFrame(const std::shared_ptr<SpriteFrame>& frame, const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

private:
    bool addFrames(const std::string& plistPath, const PlistValue& root, const std::shared_ptr<Texture>& texture);
    std::string textureNameFor(const std::string& plistPath, const PlistValue& root) const;

    TextureCache& _textures;
    std::unordered_map<std::string, std::shared_ptr<SpriteFrame>> _frames;
    // Frame names per sheet path, for removal by sheet.
    std::unordered_map<std::string, std::vector<std::string>> _sheets;
};

}  // namespace eng
