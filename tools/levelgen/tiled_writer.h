// Writes a level map as the Tiled map editor's JSON export, byte for byte as Tiled saves it, so a map opened and
// saved in Tiled stays unchanged and the level tool's output can be compared with the committed files.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "map_plan.h"
#include "wave_plan.h"

namespace levelgen {

// Instance table keys that the map objects name, filled in while the map is written.
struct InstanceRefs {
    nlohmann::json envDevice = nlohmann::json::object();
    nlohmann::json tower = nlohmann::json::object();
    nlohmann::json trap = nlohmann::json::object();
    nlohmann::json box = nlohmann::json::object();
};

// Looks an object name up in the object tables: its id, or throws naming the table and the name.
struct ObjectIds {
    nlohmann::json common;
    int id(const char* table, const std::string& name) const;
};

// The map document; `refs` receives the instance table entries that its objects name.
nlohmann::json tiledMap(const MapPlan& map, const ObjectIds& ids, InstanceRefs& refs);

// Tiled's own layout of a JSON document: one member a line, objects in arrays indented by eight spaces a level.
std::string tiledText(const nlohmann::json& doc);

}  // namespace levelgen
