// The decoded length of a sound file in seconds, for the silent engine's clocks. Decodes through SDL2_mixer
// on SDL's dummy audio driver, so no device is needed.
#pragma once

#include <optional>
#include <string>

namespace eng {

// Nothing (with a printed message) when the file is missing or cannot be decoded. Cached per file.
std::optional<double> decodedSoundLength(const std::string& file);
// The same for music, read the way music plays: opened as a stream, whose length comes from the file without
// decoding it all (a whole tune would take milliseconds in the frame that starts it).
std::optional<double> musicLength(const std::string& file);

}  // namespace eng
