// The tables the menus read: their own copy of the economy table (taken once, so nothing a screen does to it
// reaches the player record's), and the build language's economy display texts.
#pragma once

#include <string_view>

#include "morvix/value.h"

namespace panel_tables {

const morvix::Value& economy();
// A section of the economy display texts (goods, vit, task, ...); nil without installed text tables.
const morvix::Value& economyTexts(std::string_view section);

}  // namespace panel_tables
