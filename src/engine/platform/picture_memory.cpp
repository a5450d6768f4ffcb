#include "engine/platform/picture_memory.h"

#include <malloc.h>

namespace eng {

namespace {

// The C library's own starting limit: blocks above it are mapped on their own.
constexpr int kOwnPagesFrom = 128 * 1024;

}  // namespace

void returnFreedPicturesToTheSystem() {
    // A fixed limit also stops the C library from moving it.
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
}

}  // namespace eng
