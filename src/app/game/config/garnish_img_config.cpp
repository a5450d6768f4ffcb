/*
 * Reads the decoration pictures of the two map themes from one data module into ordered maps. Each
 * theme's table is filtered entry by entry, and only ids with a valid layout digit and a string
 * picture name are kept.
 */
#include "app/game/config/garnish_img_config.h"

#include <cstdlib>

#include "morvix/data_module.h"
#include "morvix/log.h"
#include "morvix/table.h"

namespace {

// The returned map is empty when the table is absent, so callers can loop over it without a
// special case.
GarnishImages readTable(std::string_view module, const morvix::Value& root, const char* name) {
    GarnishImages images;
    const morvix::Table* table = root[name].table();
    if (!table) {
        morvix::logf("%.*s: %s is missing; that theme shows no decorations", static_cast<int>(module.size()),
                     module.data(), name);
        return images;
    }
    table->forEach([&](const morvix::Value& key, const morvix::Value& image) {
        // The tests run in order: a number, at least 1, whole, then the layout digit. The lower
        // bound also rules out layout 0, so only the upper limit is left to check: 410 gives 4 and
        // passes, 510 gives 5 and is logged.
        const bool idOk = key.isNumber() && key.asNumber() >= 1 && key.asNumber() == double(key.asInt()) &&
                          garnishLayoutOf(static_cast<int>(key.asInt())) <= 4;
        if (idOk && image.isString()) {
            images.emplace(static_cast<int>(key.asInt()), std::string(image.asString()));
            return;
        }
        morvix::logf(
            "%.*s: %s.%s must map an id whose first digit is a layout type 1 to 4 to a picture name; it is "
            "left out",
            static_cast<int>(module.size()), module.data(), name, key.toString().c_str());
    });
    return images;
}

}  // namespace

// Divides by ten until one digit is left: 410, 41, 4. The sign is dropped first, and 0 gives 0.
int garnishLayoutOf(int id) {
    int lead = std::abs(id);
    while (lead >= 10) lead /= 10;
    return lead;
}

GarnishImgConfig GarnishImgConfig::read(std::string_view module) {
    const morvix::Value root = morvix::loadDataModule(module);
    GarnishImgConfig config;
    config._st = readTable(module, root, "GarnishImg_st");
    config._xd = readTable(module, root, "GarnishImg_xd");
    return config;
}

// Loaded on first use and kept for the rest of the run.
const GarnishImgConfig& GarnishImgConfig::shipped() {
    static const GarnishImgConfig config = read(kModule);
    return config;
}
