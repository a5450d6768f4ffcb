// Feeds arbitrary bytes to the image reader: the size guard must refuse every picture too large to decode before
// the decoder allocates for it, and nothing may crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/image.h"

// SDL keeps a per-thread error text that it allocates the first time a decode fails and keeps for the process; a
// failing decode up front makes that allocation before the leak check starts counting.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static constexpr std::uint8_t broken[] = {'R', 'I', 'F', 'F', 8,    0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', 'L',
                                              4,   0,   0,   0,   0x2F, 0, 0, 0, 0,   0,   0,   0,   0,   0,   0,   0};
    std::string error;
    (void)eng::decodeImageBytes(broken, sizeof broken, error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto image = eng::decodeImageBytes(data, size, error);
    if (image &&
        (image->width > static_cast<int>(eng::MAX_IMAGE_SIDE) || image->height > static_cast<int>(eng::MAX_IMAGE_SIDE)))
        std::abort();
    return 0;
}
