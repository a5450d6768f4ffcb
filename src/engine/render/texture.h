// A picture the renderers can draw: its pixels stay in memory (headless drawing, alpha tests, derived
// greyscale or thresholded copies), and a back end may keep its own copy of them (a GPU texture) alongside.
// A picture read from a file may let go of its pixels while a back end holds them; they are read again from the
// file when asked for. Shared by the cache and by every node showing it, so removing it from the cache never
// pulls it from a node.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/base/size.h"
#include "engine/render/image.h"

namespace eng {

enum class TextureFilter { LINEAR, NEAREST };

class Texture {
public:
    // Whatever a back end keeps for a texture; dropped when the pixels change.
    class BackendData {
    public:
        virtual ~BackendData() = default;
    };

    // Derived copies kept with the texture, made once on first use.
    enum class Variant { GREYSCALE, ALPHA_MASK };

    explicit Texture(Image image, std::string name = {});
    // A picture decoded from the file at `path`, which can read its pixels again from there.
    static std::shared_ptr<Texture> fromFile(Image image, const std::string& path);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    // Where a render target's pixels live: a back end drawing on the graphics card needs none in memory, and
    // leaving them out spares the allocation of a whole frame when a clipping node first draws.
    enum class TargetPixels { IN_MEMORY, BACK_END_ONLY };
    // An empty picture that renderers draw into (render textures, clipping scratch buffers). BACK_END_ONLY gives
    // the size without pixels.
    static std::shared_ptr<Texture> createTarget(int width, int height, TargetPixels pixels = TargetPixels::IN_MEMORY);

    /* PICTURE */
    const std::string& getName() const { return _name; }
    // The file the pixels come from; empty for pictures made in memory or edited since.
    const std::string& getFile() const { return _file; }
    int getPixelsWide() const { return _image.width; }
    int getPixelsHigh() const { return _image.height; }
    Size getContentSize() const { return {static_cast<float>(_image.width), static_cast<float>(_image.height)}; }
    // The pixels, read again from the file first when they were let go.
    const Image& getImage() const;
    // Writable pixels; a back end's copy is dropped so it is rebuilt from them. The picture no longer matches
    // its file, so it keeps its pixels from then on.
    Image& editImage();
    bool isRenderTarget() const { return _renderTarget; }
    // Counts pixel changes, so back ends know when their copy is stale.
    std::uint64_t getRevision() const { return _revision; }

    /* SAMPLING */
    TextureFilter getFilter() const { return _filter; }
    void setFilter(TextureFilter filter) { _filter = filter; }
    void setAliasTexParameters() { _filter = TextureFilter::NEAREST; }
    void setAntiAliasTexParameters() { _filter = TextureFilter::LINEAR; }
    // A repeating texture tiles a sprite whose texture rectangle is larger than the texture.
    bool isRepeated() const { return _repeated; }
    void setRepeated(bool repeated) { _repeated = repeated; }

    /* DERIVED COPIES */
    // GREYSCALE: luminance with the alpha kept. ALPHA_MASK: white where alpha is above the threshold (0-1),
    // clear elsewhere, the shape stencils test with.
    const Texture& variant(Variant kind, float threshold = 0.0f) const;

    /* BACK END */
    BackendData* getBackendData() const { return _backendData.get(); }
    void setBackendData(std::unique_ptr<BackendData> data) const { _backendData = std::move(data); }
    // For a back end holding its own copy: frees the pixels of a picture that can read them again from its file
    // (others keep theirs). The size stays.
    void releasePixels() const;

    /* MEMORY */
    // Bytes of pixels this texture holds in memory now, and all textures alive together.
    std::size_t getMemoryBytes() const { return _accountedBytes; }
    static std::size_t getLiveBytes();

private:
    // Keeps the count of live bytes in step with the pixels held now.
    void account() const;

    mutable Image _image;
    std::string _name;
    // The file the pixels can be read again from; empty for pictures made in memory or edited.
    std::string _file;
    mutable std::size_t _accountedBytes = 0;
    TextureFilter _filter = TextureFilter::LINEAR;
    bool _renderTarget = false;
    bool _repeated = false;
    std::uint64_t _revision = 0;
    mutable std::unique_ptr<BackendData> _backendData;
    mutable std::map<std::pair<Variant, int>, std::unique_ptr<Texture>> _variants;
};

}  // namespace eng
