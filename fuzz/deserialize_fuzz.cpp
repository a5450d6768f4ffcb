// Feeds arbitrary text to the stored-value reader: it must never crash, and whatever it accepts must write back to
// a text it accepts again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "morvix/serialize.h"
#include "morvix/table.h"

namespace {

// Texts may build cycles, which reference counting alone never frees.
void release(const morvix::Value& value) {
    std::vector<morvix::TablePtr> found;
    std::unordered_set<const morvix::Table*> seen;
    if (value.isTable()) {
        found.push_back(value.tablePtr());
        seen.insert(value.table());
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        found[i]->forEach([&](const morvix::Value& key, const morvix::Value& v) {
            for (const morvix::Value* part : {&key, &v}) {
                if (part->isTable() && seen.insert(part->table()).second) {
                    found.push_back(part->tablePtr());
                }
            }
        });
    }
    for (const morvix::TablePtr& table : found) {
        table->clear();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<morvix::Value> value = morvix::deserialize(text);
    if (!value) {
        return 0;
    }
    if (const std::optional<std::string> written = morvix::serialize(*value)) {
        const std::optional<morvix::Value> again = morvix::deserialize(*written);
        if (!again) {
            std::abort();
        }
        release(*again);
    }
    release(*value);
    return 0;
}
