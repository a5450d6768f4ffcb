/*
 * Hands out references to tables that outlive the call; the economy table is loaded and copied on
 * first use, and later calls return that same copy.
 */
#include "app/ui/tollgate_ui/panel_tables.h"

#include "app/game/config/lang_config.h"
#include "morvix/data_module.h"
#include "morvix/table_functions.h"

namespace panel_tables {

const morvix::Value& economy() {
    static const morvix::Value copy = morvix::copy(morvix::loadDataModule(LangConfig::kEconomyModule));
    return copy;
}

const morvix::Value& economyTexts(std::string_view section) {
    static const morvix::Value nil;
    return g_langConfig != nullptr ? g_langConfig->Gem_system_config[section] : nil;
}

}  // namespace panel_tables
