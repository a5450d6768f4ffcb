// Particles emitted and animated from a ".plist" particle file (the common particle-editor format): gravity or
// radial emitters with emission rate, life, speed, angle, accelerations, sizes, spins, colours, position
// variance, blend and texture, each with its variance. Deterministic for a given seed.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace eng {

class PlistValue;
class Texture;

class ParticleSystem : public Node {
public:
    static constexpr float DURATION_INFINITY = -1.0f;
    // The particle file's value for "same as the start size".
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.0f;

    enum class EmitterMode { GRAVITY, RADIUS };
    // FREE: particles stay where they were emitted when the system moves; RELATIVE and GROUPED move with it.
    enum class PositionType { FREE, RELATIVE, GROUPED };

    // The settings of a particle file, with their variances.
    struct Config {
        EmitterMode mode = EmitterMode::GRAVITY;
        int maxParticles = 100;
        float duration = DURATION_INFINITY;
        float emissionRate = 10.0f;
        float life = 1.0f, lifeVar = 0.0f;
        float angle = 90.0f, angleVar = 0.0f;
        float speed = 100.0f, speedVar = 0.0f;
        Vec2 gravity;
        float radialAccel = 0.0f, radialAccelVar = 0.0f;
        float tangentialAccel = 0.0f, tangentialAccelVar = 0.0f;
        float startRadius = 0.0f, startRadiusVar = 0.0f, endRadius = 0.0f, endRadiusVar = 0.0f;
        float rotatePerSecond = 0.0f, rotatePerSecondVar = 0.0f;
        float startSize = 10.0f, startSizeVar = 0.0f, endSize = START_SIZE_EQUAL_TO_END_SIZE, endSizeVar = 0.0f;
        float startSpin = 0.0f, startSpinVar = 0.0f, endSpin = 0.0f, endSpinVar = 0.0f;
        Color4F startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};
        Vec2 sourcePosition, posVar;
        BlendMode blend = BlendMode::ADDITIVE;
        std::string textureFile;
    };

    // A missing or broken file gives a system that emits nothing (and a printed message).
    static std::shared_ptr<ParticleSystem> create(const std::string& plistFile);
    static std::shared_ptr<ParticleSystem> createWithConfig(const Config& config,
                                                            const std::shared_ptr<Texture>& texture);
    // Reads a particle file's dictionary; `path` locates its texture.
    static Config readConfig(const PlistValue& root, const std::string& path);

    ParticleSystem() = default;
    std::string_view getClassName() const override { return "ParticleSystem"; }

    /* CONTROL */
    void resetSystem();
    void stopSystem();
    bool isActive() const { return _active; }
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    std::size_t getParticleCount() const { return _particles.size(); }
    void setSeed(std::uint32_t seed) { _random.seed(seed); }

    /* SETTINGS */
    Config& getConfig() { return _config; }
    const Config& getConfig() const { return _config; }
    void setDuration(float duration) { _config.duration = duration; }
    void setEmissionRate(float rate) { _config.emissionRate = rate; }
    void setPosVar(const Vec2& variance) { _config.posVar = variance; }
    void setPositionType(PositionType type) { _positionType = type; }
    void setTexture(const std::shared_ptr<Texture>& texture) { _texture = texture; }
    void setBlendFunc(BlendMode blend) { _config.blend = blend; }

    /* FRAME */
    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    struct Particle {
        Vec2 pos;       // from the emitter (or, for FREE systems, in world space)
        Vec2 startPos;  // the emitter's world position at birth (FREE)
        Vec2 dir;       // gravity mode: velocity
        float radialAccel, tangentialAccel;
        float angle, degreesPerSecond, radius, deltaRadius;  // radius mode
        Color4F color, deltaColor;
        float size, deltaSize;
        float rotation, deltaRotation;
        float timeToLive;
    };

    float vary(float base, float variance);
    void emit();
    void advance(Particle& p, float dt) const;

    Config _config;
    std::shared_ptr<Texture> _texture;
    std::vector<Particle> _particles;
    PositionType _positionType = PositionType::FREE;
    bool _active = true;
    bool _autoRemoveOnFinish = false;
    float _elapsed = 0.0f;
    float _emitCounter = 0.0f;
    std::mt19937 _random{20240u};
    Mesh _mesh;
};

}  // namespace eng
