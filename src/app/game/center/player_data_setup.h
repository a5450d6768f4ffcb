// Gathers what the player record is built from at start-up: the shipped data modules and the schema script,
// found through the resource search paths only.
#pragma once

#include "app/game/center/player_data_center.h"

// The record's sources with the given connection, clock, random draw and hooks (any of the last three may be
// empty for the defaults). A missing module or script is printed; the record then starts without it.
PlayerDataCenter::Setup loadPlayerDataSetup(SqliteConn* conn, const PlayerClock* clock = nullptr,
                                            PlayerDataCenter::UniformDraw random = {},
                                            PlayerDataHooks* hooks = nullptr);
