// The rules over the whole campaign: no level repeats another's roads, as drawn or mirrored.
#include "app/data_check/campaign_check.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using fz::data_check::CampaignLevel;
using fz::data_check::RoadLayout;

TEST(CampaignCheck, ALevelWithTheRoadsOfAnEarlierOneDrawnOrMirroredIsNamed) {
    // On a 3 x 2 map: an L of cells 1, 2 and 5, its mirror left to right, its mirror top to bottom, turned
    // half round, one of another shape, and the first again on a wider map, which is no repeat.
    const RoadLayout l{3, 2, {1, 2, 5}};
    const std::vector<CampaignLevel> levels = {
        {1, {}, l},
        {2, {}, {3, 2, {2, 3, 5}}},
        {3, {}, {3, 2, {2, 4, 5}}},
        {4, {}, {3, 2, {2, 5, 6}}},
        {5, {}, {3, 2, {1, 2, 3}}},
        {6, {}, {4, 2, {1, 2, 6}}},
        {7, {}, l},
        {8, {}, {}},
    };
    std::ostringstream out;
    fz::data_check::ProblemLog log(out);
    fz::data_check::checkCampaign(levels, {}, log);
    EXPECT_EQ(out.str(),
              "res/config/tollgate_tiled_2.json: layers.road: the roads are those of level 1, mirrored\n"
              "res/config/tollgate_tiled_3.json: layers.road: the roads are those of level 1, mirrored\n"
              "res/config/tollgate_tiled_4.json: layers.road: the roads are those of level 1, mirrored\n"
              "res/config/tollgate_tiled_7.json: layers.road: the roads are those of level 1\n");
}

}  // namespace
