/*
 * Draws frames into a canvas texture as large as the window's output in pixels, then copies it to
 * the window and presents it, so the canvas still holds the picture when capture reads it.
 * beginFrame empties the target stack, fits the canvas and binds it; bindTarget switches between
 * the canvas and render-target textures and keeps the current one in _bound; submit draws into
 * whatever is bound. Pictures reach the GPU through gpuTexture, which stores the copy on the
 * Texture itself and ties it to this renderer through the _life token.
 */
#include "engine/render/sdl_renderer.h"

#include <SDL.h>

#include <cstdio>

#include "engine/render/texture.h"

namespace eng {

namespace {

// The GPU copy of a texture, tied to the renderer that made it. Cached textures outlive renderers, and SDL
// frees a renderer's textures with it, so the copy is freed here only while its renderer lives.
class SdlTextureData : public Texture::BackendData {
public:
    SdlTextureData(const std::shared_ptr<const int>& owner, SDL_Texture* texture, std::uint64_t revision)
        : owner(owner), texture(texture), revision(revision) {}
    ~SdlTextureData() override {
        if (!owner.expired()) SDL_DestroyTexture(texture);
    }

    std::weak_ptr<const int> owner;
    SDL_Texture* texture;
    // The texture's revision at upload; gpuTexture compares it to notice changed pixels.
    std::uint64_t revision;
};

SDL_BlendMode toSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::NORMAL:
            return SDL_BLENDMODE_BLEND;
        case BlendMode::ADDITIVE:
            return SDL_BLENDMODE_ADD;
        case BlendMode::PREMULTIPLIED:
            // The source colour is added as it stands. Half-transparent white stored as
            // 128,128,128,128 gives 128 over black; the NORMAL mode would multiply by alpha again
            // and give 64.
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        case BlendMode::MASK_IN:
            // The source's own colour counts for nothing; colour and alpha of the target are both
            // scaled. A target alpha of 200 under a source alpha of 128 becomes about 100.
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                              SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        case BlendMode::MASK_OUT:
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    }
    return SDL_BLENDMODE_BLEND;
}

// Returns the texture's copy for this renderer, making it on first use. The pointer stays owned by
// the texture's backend data, so callers must not free it. On failure nothing is stored, and the
// next call tries again.
SDL_Texture* gpuTexture(SDL_Renderer* renderer, const std::shared_ptr<const int>& life, const Texture& texture) {
    auto* data = dynamic_cast<SdlTextureData*>(texture.getBackendData());
    // A copy made by another renderer cannot be used here. Render targets skip the revision check
    // because their contents are drawn on the GPU, not uploaded from an image; remaking one would
    // lose what was drawn.
    if (data != nullptr && data->owner.lock() == life &&
        (texture.isRenderTarget() || data->revision == texture.getRevision())) {
        return data->texture;
    }
    const int access = texture.isRenderTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* made =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, texture.getPixelsWide(), texture.getPixelsHigh());
    if (made == nullptr) {
        std::fprintf(stderr, "renderer: cannot make a texture for %s: %s\n", texture.getName().c_str(), SDL_GetError());
        return nullptr;
    }
    if (!texture.isRenderTarget()) {
        // The row length is four bytes a pixel, with no padding between rows.
        SDL_UpdateTexture(made, nullptr, texture.getImage().pixels.data(), texture.getPixelsWide() * 4);
    }
    texture.setBackendData(std::make_unique<SdlTextureData>(life, made, texture.getRevision()));
    return made;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::create(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "renderer: no display: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        std::fprintf(stderr, "renderer: cannot open a window: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Without an accelerated driver, any other will do as long as it can draw into textures, which
    // the canvas needs.
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) {
        std::fprintf(stderr, "renderer: no renderer for the window: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, renderer));
}

SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Renderer* renderer) : _window(window), _renderer(renderer) {}

SdlRenderer::~SdlRenderer() {
    // From here on, copies held by cached textures see their owner gone and leave their SDL
    // textures to SDL_DestroyRenderer. The canvas has no such guard and must be freed before the
    // renderer, which would otherwise free it first.
    _life.reset();
    if (_canvas != nullptr) SDL_DestroyTexture(_canvas);
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
}

Size SdlRenderer::getOutputSize() const {
    // SDL reports the bound target's size as the renderer's output, so inside a frame the window is the canvas.
    if (_bound != nullptr) return {static_cast<float>(_canvasWidth), static_cast<float>(_canvasHeight)};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::fitCanvas() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    // A missing canvas is never taken as fitting, so a failed creation is tried again at the next
    // frame.
    if (_canvas != nullptr && w == _canvasWidth && h == _canvasHeight) return;
    if (_canvas != nullptr) SDL_DestroyTexture(_canvas);
    _canvas = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    _canvasWidth = w;
    _canvasHeight = h;
    if (_canvas == nullptr) std::fprintf(stderr, "renderer: cannot make the frame canvas: %s\n", SDL_GetError());
}

void SdlRenderer::clear(const Color4B& color) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(_renderer);
}

void SdlRenderer::beginFrame(const Color4B& clearColor) {
    resetTargets();
    // The window has to be bound before fitCanvas measures it, since SDL would otherwise report
    // the size of the texture still bound.
    SDL_SetRenderTarget(_renderer, nullptr);
    _bound = nullptr;
    fitCanvas();
    bindTarget(nullptr, clearColor);
}

void SdlRenderer::endFrame() {
    SDL_SetRenderTarget(_renderer, nullptr);
    if (_canvas != nullptr) {
        // Copies the canvas as it is; with blending on, its transparent parts would mix with
        // whatever the window's buffer holds.
        SDL_SetTextureBlendMode(_canvas, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(_renderer, _canvas, nullptr, nullptr);
    }
    SDL_RenderPresent(_renderer);
    // Between frames getOutputSize asks SDL for the window's size again.
    _bound = nullptr;
}

bool SdlRenderer::capture(const std::string& pngPath) {
    if (_canvas == nullptr) {
        std::fprintf(stderr, "screenshot: cannot write %s: nothing has been drawn yet\n", pngPath.c_str());
        return false;
    }
    Image frame(_canvasWidth, _canvasHeight);
    std::string error;
    // SDL reads pixels from the bound target, so the canvas is bound for the read and the previous
    // target put back afterwards, which lets a capture in the middle of a frame leave the drawing
    // undisturbed.
    SDL_SetRenderTarget(_renderer, _canvas);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), frame.width * 4) != 0) {
        error = SDL_GetError();
    }
    SDL_SetRenderTarget(_renderer, _bound);
    if (!error.empty() || !writePng(frame, pngPath, error)) {
        std::fprintf(stderr, "screenshot: cannot write %s: %s\n", pngPath.c_str(), error.c_str());
        return false;
    }
    return true;
}

void SdlRenderer::bindTarget(Texture* target, std::optional<Color4B> clear) {
    _bound = target != nullptr ? gpuTexture(_renderer, _life, *target) : _canvas;
    SDL_SetRenderTarget(_renderer, _bound);
    // The parameter hides the method of the same name, hence the explicit this.
    if (clear) this->clear(*clear);
}

void SdlRenderer::submit(const Texture* texture, std::span<const Vertex> pixelVertices,
                         std::span<const std::uint16_t> indices, BlendMode blend) {
    SDL_Texture* gpu = texture != nullptr ? gpuTexture(_renderer, _life, *texture) : nullptr;
    if (gpu != nullptr) {
        // Blend and scale modes stay on an SDL texture between draws, so both are set each time;
        // the same picture may have been drawn last with another blend.
        SDL_SetTextureBlendMode(gpu, toSdl(blend));
        SDL_SetTextureScaleMode(
            gpu, texture->getFilter() == TextureFilter::LINEAR ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    } else {
        // Without a texture, SDL blends geometry by the renderer's draw mode instead.
        SDL_SetRenderDrawBlendMode(_renderer, toSdl(blend));
    }
    // SDL reads positions, colours and texture coordinates straight out of the Vertex array,
    // stepping by its size. There must be at least one vertex, and Color4B must keep the four-byte
    // r, g, b, a layout of SDL_Color.
    const Vertex& first = pixelVertices.front();
    const int stride = static_cast<int>(sizeof(Vertex));
    SDL_RenderGeometryRaw(_renderer, gpu, &first.pos.x, stride, reinterpret_cast<const SDL_Color*>(&first.color),
                          stride, &first.u, stride, static_cast<int>(pixelVertices.size()), indices.data(),
                          static_cast<int>(indices.size()), sizeof(std::uint16_t));
}

}  // namespace eng
