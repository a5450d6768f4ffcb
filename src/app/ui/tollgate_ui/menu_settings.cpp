/*
 * Loads the two texts from the data module on the first call of shipped and keeps them for the
 * rest of the run, so a later change to the module is not seen.
 */
#include "app/ui/tollgate_ui/menu_settings.h"

#include "morvix/data_module.h"
#include "morvix/log.h"

namespace {

void complain(const char* key) {
    morvix::logf("%.*s: the entry \"%s\" is missing or not text; it shows empty",
                 static_cast<int>(MenuSettings::kModule.size()), MenuSettings::kModule.data(), key);
}

std::string text(const morvix::Value& module, const char* key) {
    const morvix::Value& entry = module[key];
    // A wrong entry is only reported: the other text is still read and the panel can open.
    if (!entry.isString()) complain(key);
    return std::string(entry.asString());
}

MenuSettings read() {
    const morvix::Value module = morvix::loadDataModule(MenuSettings::kModule);
    MenuSettings settings;
    settings.servicePhone = text(module, "servicePhone");
    settings.disclaimer = text(module, "disclaimer");
    return settings;
}

}  // namespace

const MenuSettings& MenuSettings::shipped() {
    static const MenuSettings settings = read();
    return settings;
}
