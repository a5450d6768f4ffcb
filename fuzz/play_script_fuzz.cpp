// Feeds arbitrary text to the play-script reader: it must never crash, and whatever it accepts holds only numbers
// the driver can turn into frames and points.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "engine/driver/play_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const eng::ParsedScript parsed = eng::parsePlayScript(std::string(reinterpret_cast<const char*>(data), size));
    if (const auto* commands = std::get_if<std::vector<eng::ScriptCommand>>(&parsed))
        for (const eng::ScriptCommand& c : *commands)
            for (const double n : c.numbers)
                if (!std::isfinite(n) || std::fabs(n) > 1e7) std::abort();
    return 0;
}
