// Turns a planned level into its data modules: the row of the level list and the instance table.
#pragma once

#include <nlohmann/json.hpp>

#include "tiled_writer.h"

namespace levelgen {

nlohmann::json mainRow(const Level& level, const MapPlan& map, const BattlePlan& battle, const ObjectIds& ids);

nlohmann::json instanceTable(const Level& level, const BattlePlan& battle, const InstanceRefs& refs,
                             const ObjectIds& ids);

// Every skeleton that a skin made from the object tables loads, for the image list.
nlohmann::json imagesList(const nlohmann::json& common);

}  // namespace levelgen
