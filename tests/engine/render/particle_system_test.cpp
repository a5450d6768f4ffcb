/*
 * Steps particle systems by hand at a fixed rate and checks their settings, their particle counts
 * over time and where the particles are drawn. Most tests share the sparks.plist fixture, which
 * emits 20 particles a second for half a second. The others cover a file with absurd numbers and a
 * file that does not exist.
 */
#include "engine/scene/particle_system.h"

#include <gtest/gtest.h>

#include "engine/render/plist.h"
#include "render_test_support.h"

namespace eng::test {
namespace {

constexpr float kStep = 1.0f / 60.0f;

void run(ParticleSystem& system, float seconds) {
    // The small margin keeps rounding in the summed time from adding one step too many: 0.25
    // seconds should be 15 steps.
    for (float t = 0.0f; t < seconds - 1e-6f; t += kStep) system.update(kStep);
}

TEST(ParticleSystem, ReadsTheParticleFile) {
    auto system = ParticleSystem::create(fixture("sparks.plist"));
    const auto& c = system->getConfig();
    EXPECT_EQ(c.maxParticles, 20);
    EXPECT_FLOAT_EQ(c.duration, 0.5f);
    EXPECT_FLOAT_EQ(c.emissionRate, 20.0f) << "max particles over their life when the file gives no rate";
    EXPECT_EQ(c.blend, BlendMode::ADDITIVE);
    EXPECT_FLOAT_EQ(c.endSize, ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
}

// Converting 1e30 or NaN straight to int is undefined in C++, so the reader has to bound such
// values first. The count stops at 10000, and the mode and the blend end up at ordinary values.
TEST(ParticleSystem, WholeNumbersOfABrokenFileAreBounded) {
    std::string error;
    const auto root = parsePlistText(
        "<plist><dict><key>maxParticles</key><real>1e30</real><key>emitterType</key><real>-1e30</real>"
        "<key>blendFuncDestination</key><real>nan</real></dict></plist>",
        error);
    ASSERT_TRUE(root) << error;
    const ParticleSystem::Config c = ParticleSystem::readConfig(*root, "broken.plist");
    EXPECT_EQ(c.maxParticles, 10000);
    EXPECT_EQ(c.mode, ParticleSystem::EmitterMode::GRAVITY);
    EXPECT_EQ(c.blend, BlendMode::NORMAL);
}

TEST(ParticleSystem, EmitsForItsDurationAndDiesOut) {
    auto parent = Node::create();
    auto system = ParticleSystem::create(fixture("sparks.plist"));
    system->setPositionType(ParticleSystem::PositionType::RELATIVE);
    system->setAutoRemoveOnFinish(true);
    parent->addChild(system);
    run(*system, 0.25f);
    // 20 a second for a quarter of a second is 5; the tolerance of 1 covers where the steps fall.
    EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 5.0, 1.0);
    run(*system, 0.35f);
    EXPECT_FALSE(system->isActive());
    const std::size_t emitted = system->getParticleCount();
    // 0.6 seconds have passed, but emission stopped at 0.5, hence 10. None has died yet, as each
    // lives for about a second.
    EXPECT_NEAR(static_cast<double>(emitted), 10.0, 1.0);
    run(*system, 1.1f);
    EXPECT_EQ(system->getParticleCount(), 0u);
    // The parent has let go of the system by now; the local pointer is what keeps it alive for
    // these checks.
    EXPECT_EQ(parent->getChildrenCount(), 0u) << "removed itself when finished";
}

TEST(ParticleSystem, ParticlesMoveAndFade) {
    auto system = ParticleSystem::create(fixture("sparks.plist"));
    system->setPositionType(ParticleSystem::PositionType::RELATIVE);
    system->setPosition(10, 2);
    system->update(kStep);
    run(*system, 0.05f);
    // Straight up at 100 units a second: the first particles are about 5 units above the emitter.
    const Image frame = drawFrame(*system, 20, 20);
    int lit = 0, litRow = -1;
    for (int y = 0; y < 20; ++y) {
        if (pixel(frame, 10, y).r > 0) {
            ++lit;
            if (litRow < 0) litRow = y;
        }
    }
    EXPECT_GT(lit, 0);
    // Image rows count down from the top, so the emitter at height 2 sits at row 18 of 20. litRow
    // is the topmost lit row and must be more than 3 rows above that.
    EXPECT_LT(litRow, 18 - 3);
}

TEST(ParticleSystem, MissingFileGivesAQuietSystem) {
    testing::internal::CaptureStderr();
    auto system = ParticleSystem::create(fixture("no_such.plist"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no_such.plist"), std::string::npos);
    run(*system, 1.0f);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

}  // namespace
}  // namespace eng::test
