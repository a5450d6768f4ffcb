// Feeds arbitrary text to the particle-file reader and runs the emitter it describes for a second: nothing may
// crash, and no file may make the system allocate without bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/plist.h"
#include "engine/scene/particle_system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto root = eng::parsePlistText({reinterpret_cast<const char*>(data), size}, error);
    if (!root || root->asDict() == nullptr) return 0;
    eng::ParticleSystem::Config config = eng::ParticleSystem::readConfig(*root, "/nonexistent/fuzz.plist");
    const auto system = eng::ParticleSystem::createWithConfig(config, nullptr);
    system->setSeed(1);
    system->resetSystem();
    for (int frame = 0; frame < 60; ++frame) system->update(1.0f / 60.0f);
    return 0;
}
