/*
 * Reads a particle plist into a config and runs the emitter it describes: emitting, moving,
 * retiring and drawing particles. A node enters the scene and schedules its update; each update
 * emits what the elapsed time is due, ages and moves the live particles, drops the dead ones and
 * may take the finished node out of the tree. Emitting fixes a particle's start values and rates
 * of change, so moving it needs only the time step, the config's mode and gravity, and the
 * position type. Drawing turns the live list into quads with the node's tint and opacity applied.
 */
#include "engine/scene/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/core/texture_cache.h"
#include "engine/render/plist.h"
#include "engine/render/resource_path.h"
#include "engine/render/texture.h"

namespace eng {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// The particle files' blend factors (OpenGL enum values).
constexpr int kGlOne = 1;
constexpr int kGlSrcAlpha = 770;
// Editors cap their emitters at a few thousand; a broken file asking for more gets this many.
constexpr int kMaxParticles = 10000;

// A whole number of a particle file, bounded before the conversion: a broken file may hold anything.
int whole(float value, int lo, int hi) {
    // The negated test also catches NaN, for which every comparison is false, so the cast below
    // sees only values between the bounds. A particle count of 99999 with bounds 0 and 10000 gives
    // 10000; NaN gives 0.
    if (!(value >= static_cast<float>(lo))) return lo;
    return value >= static_cast<float>(hi) ? hi : static_cast<int>(value);
}

// The destination is tested first, so a pair with both factors at one is additive, not
// premultiplied. Pairs matching neither test draw with normal blending.
BlendMode blendFrom(int source, int destination) {
    if (destination == kGlOne) return BlendMode::ADDITIVE;
    if (source == kGlOne) return BlendMode::PREMULTIPLIED;
    return BlendMode::NORMAL;
}

// The keys are the prefix with the channel appended, such as "startColorRed".
Color4F colorFrom(const PlistValue& root, const std::string& prefix) {
    auto part = [&](const char* name) { return static_cast<float>(root.number(prefix + name)); };
    return {part("Red"), part("Green"), part("Blue"), part("Alpha")};
}

// A soft round dot for files whose texture is missing, so the effect still shows.
std::shared_ptr<Texture> fallbackDot() {
    // Built on the first call and shared by every system that needs it.
    static const std::shared_ptr<Texture> dot = [] {
        constexpr int kSize = 16;
        Image image(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Distance from the dot's centre to the pixel's centre, with 1 at the rim. Pixel
                // (8, 8) is about 0.09 away and gets alpha 232; the corner (0, 0) is at about
                // 1.33, which the clamp below turns into alpha 0.
                const float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
                const auto a = static_cast<std::uint8_t>(std::clamp(1.0f - d, 0.0f, 1.0f) * 255.0f);
                image.pixels[static_cast<std::size_t>(y) * kSize + x] = packRgba(255, 255, 255, a);
            }
        }
        return std::make_shared<Texture>(std::move(image), "particle_dot");
    }();
    return dot;
}

// Variance and long time steps can push a channel outside 0 to 1, so both emit and advance pass
// their colours through here.
Color4F clampColor(const Color4F& c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

}  // namespace

ParticleSystem::Config ParticleSystem::readConfig(const PlistValue& root, const std::string& path) {
    Config c;
    auto num = [&](const char* key, float fallback = 0.0f) { return static_cast<float>(root.number(key, fallback)); };
    // The upper bound is 2 rather than 1 so that larger unknown types do not collapse into 1; they
    // fall back to gravity mode.
    c.mode = whole(num("emitterType"), 0, 2) == 1 ? EmitterMode::RADIUS : EmitterMode::GRAVITY;
    c.maxParticles = whole(num("maxParticles", 100), 0, kMaxParticles);
    c.duration = num("duration", DURATION_INFINITY);
    c.life = num("particleLifespan", 1.0f);
    c.lifeVar = num("particleLifespanVariance");
    // Without an explicit rate, the emitter is paced to fill its quota in one lifetime: 100
    // particles living 2 seconds give 50 a second. This reads maxParticles and life, so both must
    // be set before it.
    c.emissionRate = num("emissionRate", c.life > 0.0f ? static_cast<float>(c.maxParticles) / c.life : 0.0f);
    c.angle = num("angle");
    c.angleVar = num("angleVariance");
    c.speed = num("speed");
    c.speedVar = num("speedVariance");
    c.gravity = {num("gravityx"), num("gravityy")};
    c.radialAccel = num("radialAcceleration");
    c.radialAccelVar = num("radialAccelVariance");
    c.tangentialAccel = num("tangentialAcceleration");
    c.tangentialAccelVar = num("tangentialAccelVariance");
    c.startRadius = num("maxRadius");
    c.startRadiusVar = num("maxRadiusVariance");
    c.endRadius = num("minRadius");
    c.endRadiusVar = num("minRadiusVariance");
    c.rotatePerSecond = num("rotatePerSecond");
    c.rotatePerSecondVar = num("rotatePerSecondVariance");
    c.startSize = num("startParticleSize");
    c.startSizeVar = num("startParticleSizeVariance");
    // A missing end size becomes the marker that emit compares against to keep a particle's size
    // constant.
    c.endSize = num("finishParticleSize", START_SIZE_EQUAL_TO_END_SIZE);
    c.endSizeVar = num("finishParticleSizeVariance");
    c.startSpin = num("rotationStart");
    c.startSpinVar = num("rotationStartVariance");
    c.endSpin = num("rotationEnd");
    c.endSpinVar = num("rotationEndVariance");
    c.startColor = colorFrom(root, "startColor");
    c.startColorVar = colorFrom(root, "startColorVariance");
    c.endColor = colorFrom(root, "finishColor");
    c.endColorVar = colorFrom(root, "finishColorVariance");
    c.sourcePosition = {num("sourcePositionx"), num("sourcePositiony")};
    c.posVar = {num("sourcePositionVariancex"), num("sourcePositionVariancey")};
    c.blend = blendFrom(whole(num("blendFuncSource", kGlSrcAlpha), 0, 1 << 16),
                        whole(num("blendFuncDestination", kGlOne), 0, 1 << 16));
    const std::string texture = root.string("textureFileName");
    if (!texture.empty()) {
        // If nothing is found beside the plist, the name is kept as written and the texture cache
        // gets to try it.
        const std::string found = resolveBeside(path, texture);
        c.textureFile = found.empty() ? texture : found;
    }
    return c;
}

// Does not return null on a bad file: the caller gets a system whose quota is zero, so update's
// emission loop never runs. A readable file without a usable texture still plays, using the
// fallback dot.
std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
    const std::string path = resolveResourcePath(plistFile);
    std::string error = "no such file";
    std::optional<PlistValue> root;
    if (!path.empty()) root = parsePlistFile(path, error);
    if (!root || root->asDict() == nullptr) {
        std::fprintf(stderr, "particles: cannot read %s: %s\n", plistFile.c_str(), error.c_str());
        auto empty = createWithConfig(Config{}, nullptr);
        empty->_config.maxParticles = 0;
        return empty;
    }
    const Config config = readConfig(*root, path);
    std::shared_ptr<Texture> texture;
    if (!config.textureFile.empty()) texture = TextureCache::getInstance().addImage(config.textureFile);
    if (!texture) {
        std::fprintf(stderr, "particles: %s has no readable texture; drawing soft dots\n", path.c_str());
        texture = fallbackDot();
    }
    return createWithConfig(config, texture);
}

std::shared_ptr<ParticleSystem> ParticleSystem::createWithConfig(const Config& config,
                                                                 const std::shared_ptr<Texture>& texture) {
    auto system = Node::create<ParticleSystem>();
    system->_config = config;
    system->_texture = texture ? texture : fallbackDot();
    // Reserving the whole quota keeps emit from reallocating mid-effect. The count must not be
    // negative, since the cast would turn it into a huge size; readConfig guarantees 0 to
    // kMaxParticles, and a config built elsewhere has to do the same.
    system->_particles.reserve(static_cast<std::size_t>(config.maxParticles));
    return system;
}

/* CONTROL */

void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0.0f;
    _emitCounter = 0.0f;
    _particles.clear();
}

// Ends emission only. Live particles keep moving in update until their time runs out, whereas
// resetSystem discards them and starts again.
void ParticleSystem::stopSystem() {
    _active = false;
    _elapsed = _config.duration;
    _emitCounter = 0.0f;
}

// Scheduling on every entry matters because a removal with cleanup stops the node's timers; a
// system added back would otherwise stand still.
void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Spreads evenly around the base: 2 with a variance of 0.5 gives values from 1.5 to 2.5. Zero
// variance returns the base without drawing a random number.
float ParticleSystem::vary(float base, float variance) {
    if (variance == 0.0f) return base;
    return base + variance * std::uniform_real_distribution<float>(-1.0f, 1.0f)(_random);
}

void ParticleSystem::emit() {
    const Config& c = _config;
    Particle p{};
    p.timeToLive = std::max(0.0f, vary(c.life, c.lifeVar));
    p.pos = {c.sourcePosition.x + vary(0.0f, c.posVar.x), c.sourcePosition.y + vary(0.0f, c.posVar.y)};
    // The node's origin in world space at birth. FREE particles are placed from it and keep it as
    // their centre in advance, so they stay behind when the node moves.
    p.startPos = convertToWorldSpace(Vec2{});
    if (_positionType == PositionType::FREE) p.pos += p.startPos;
    const Color4F start =
        clampColor({vary(c.startColor.r, c.startColorVar.r), vary(c.startColor.g, c.startColorVar.g),
                    vary(c.startColor.b, c.startColorVar.b), vary(c.startColor.a, c.startColorVar.a)});
    const Color4F end = clampColor({vary(c.endColor.r, c.endColorVar.r), vary(c.endColor.g, c.endColorVar.g),
                                    vary(c.endColor.b, c.endColorVar.b), vary(c.endColor.a, c.endColorVar.a)});
    // Divisor for the rates below, kept above zero for particles born with no lifetime; update
    // removes those in the same frame.
    const float life = std::max(p.timeToLive, 1e-4f);
    p.color = start;
    p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};
    p.size = std::max(0.0f, vary(c.startSize, c.startSizeVar));
    const float endSize =
        c.endSize == START_SIZE_EQUAL_TO_END_SIZE ? p.size : std::max(0.0f, vary(c.endSize, c.endSizeVar));
    // Rates are per second: shrinking from 20 to 5 over 3 seconds gives -5.
    p.deltaSize = (endSize - p.size) / life;
    p.rotation = vary(c.startSpin, c.startSpinVar);
    p.deltaRotation = (vary(c.endSpin, c.endSpinVar) - p.rotation) / life;
    const float angle = vary(c.angle, c.angleVar) * kDegToRad;
    if (c.mode == EmitterMode::GRAVITY) {
        // The angle runs counterclockwise from the x axis, so 90 degrees points along positive y.
        // A speed that varies below zero reverses the direction.
        p.dir = Vec2{std::cos(angle), std::sin(angle)} * vary(c.speed, c.speedVar);
        p.radialAccel = vary(c.radialAccel, c.radialAccelVar);
        p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVar);
    } else {
        p.radius = vary(c.startRadius, c.startRadiusVar);
        p.deltaRadius = (vary(c.endRadius, c.endRadiusVar) - p.radius) / life;
        p.angle = angle;
        // Converted to radians here because advance adds it straight to the angle, which is in
        // radians.
        p.degreesPerSecond = vary(c.rotatePerSecond, c.rotatePerSecondVar) * kDegToRad;
    }
    _particles.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (_config.mode == EmitterMode::GRAVITY) {
        // Radial acceleration pushes away from the emitter, tangential acceleration turns around it.
        const Vec2 origin =
            _positionType == PositionType::FREE ? p.startPos + _config.sourcePosition : _config.sourcePosition;
        // Unit vector from the emitter to the particle; the tangential one is it turned a quarter
        // counterclockwise, so (1, 0) gives (0, 1).
        const Vec2 radial = (p.pos - origin).normalized();
        const Vec2 tangential{-radial.y, radial.x};
        // Velocity changes before position, so this frame's acceleration already affects this
        // frame's move.
        p.dir += (radial * p.radialAccel + tangential * p.tangentialAccel + _config.gravity) * dt;
        p.pos += p.dir * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        const Vec2 centre =
            _positionType == PositionType::FREE ? p.startPos + _config.sourcePosition : _config.sourcePosition;
        // The position is computed afresh from angle and radius, replacing the one emit chose, so
        // the position variance does not show in this mode. The minus signs put angle 0 to the
        // left: a radius of 50 gives an offset of (-50, 0).
        p.pos = centre + Vec2{-std::cos(p.angle), -std::sin(p.angle)} * p.radius;
    }
    p.color = clampColor({p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                          p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt});
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
    // The rate check also protects the division below. With no rate, the duration clock does not
    // run either.
    if (_active && _config.emissionRate > 0.0f) {
        const float interval = 1.0f / _config.emissionRate;
        // Time is not banked while the quota is full, so freed places are not filled by a burst
        // for the whole wait.
        if (static_cast<int>(_particles.size()) < _config.maxParticles) _emitCounter += dt;
        // The counter may go below zero, which carries the remainder over. At 10 a second a step
        // of 0.25 emits at 0.25, 0.15 and 0.05, then leaves -0.05 to be made up next frame.
        while (static_cast<int>(_particles.size()) < _config.maxParticles && _emitCounter > 0.0f) {
            emit();
            _emitCounter -= interval;
        }
        _elapsed += dt;
        // Checked after emission, so a duration of 0 still releases one frame's batch. A negative
        // duration never ends by itself.
        if (_config.duration >= 0.0f && _elapsed > _config.duration) stopSystem();
    }
    // Particles emitted above are included, so a new one has aged and moved by a full step before
    // it is first drawn.
    for (Particle& p : _particles) {
        p.timeToLive -= dt;
        if (p.timeToLive > 0.0f) advance(p, dt);
    }
    std::erase_if(_particles, [](const Particle& p) { return p.timeToLive <= 0.0f; });
    // Must stay last: the parent may hold the only owning reference, so this object can be gone
    // when the call returns.
    if (!_active && _particles.empty() && _autoRemoveOnFinish) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (_particles.empty() || !_texture || getDisplayedOpacity() == 0) return;
    const Color3B tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.0f;
    _mesh.clear();
    for (const Particle& p : _particles) {
        // FREE particles are already in world space; the others follow the node.
        const Vec2 centre = _positionType == PositionType::FREE ? p.pos : nodeToWorld.apply(p.pos);
        // The size is used as it stands: the node's transform moves the centres of attached
        // particles but does not scale or turn their quads.
        const float half = p.size * 0.5f;
        // Negated because particle rotation is clockwise while sine and cosine turn
        // counterclockwise; at 90 degrees the quad's right side points down.
        const float r = -p.rotation * kDegToRad;
        const Vec2 ax = Vec2{std::cos(r), std::sin(r)} * half, ay = Vec2{-std::sin(r), std::cos(r)} * half;
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        // Tint scales the colour channels and opacity scales only alpha. A red of 0.8 under a tint
        // of 128 becomes 102.
        const Color4B color{byte(p.color.r * tint.r / 255.0f), byte(p.color.g * tint.g / 255.0f),
                            byte(p.color.b * tint.b / 255.0f), byte(p.color.a * opacity)};
        _mesh.addQuad({{centre - ax - ay, 0.0f, 1.0f, color},
                       {centre + ax - ay, 1.0f, 1.0f, color},
                       {centre + ax + ay, 1.0f, 0.0f, color},
                       {centre - ax + ay, 0.0f, 0.0f, color}});
    }
    // All quads share one texture and blend mode, so the whole system goes out as a single mesh,
    // oldest particles first.
    _mesh.draw(renderer, _texture.get(), _config.blend);
}

}  // namespace eng
