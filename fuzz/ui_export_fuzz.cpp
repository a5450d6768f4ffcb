// Feeds arbitrary text to the UI-editor export reader: it must never crash, only refuse a broken layout with the
// place of the fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ui/export_desc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    (void)eng::ui::parseExport({reinterpret_cast<const char*>(data), size}, "fuzz.ExportJson", error);
    return 0;
}
