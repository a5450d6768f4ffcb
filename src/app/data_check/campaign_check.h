// The rules that span the campaign's levels rather than one level.
#pragma once

#include <vector>

#include "app/data_check/level_check.h"

namespace fz::data_check {

struct CampaignLevel {
    morvix::Value id;
    morvix::Value row;  // its row of the level list
    RoadLayout roads;
};

// levels: every level of the list, in id order.
void checkCampaign(const std::vector<CampaignLevel>& levels, const SharedData& shared, ProblemLog& log);

}  // namespace fz::data_check
