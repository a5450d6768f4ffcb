// A screenshot without a window: the running scene drawn once by the software renderer into an off-screen frame
// of the director's frame size, saved as a PNG. Headless runs and tests take their `shot`s this way.
#pragma once

#include <string>

namespace eng {
class Director;
}

namespace fz {

// False when no scene runs or the file cannot be written.
bool headlessShot(eng::Director& director, const std::string& pngPath);

}  // namespace fz
