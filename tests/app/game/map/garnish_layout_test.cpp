/*
 * Runs made-up decorations through layGarnish and checks the place, turn, depth and order of the
 * pieces that come back. The fixture's lay() supplies a fixed table of pictures and a size lookup
 * and keeps what was printed, so a test only builds items and reads pieces. Since the layout
 * writes places back into the items, lay() takes them by non-const reference. The last test lays
 * nothing and checks how an item is read from a map record.
 */
#include "app/game/map/garnish_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 1920 x 1080 screen, pictures of 100 x 60 (missing when their name says so), bricks at z -1000.
class GarnishLayoutTest : public testing::Test {
protected:
    std::vector<MapPiece> lay(std::vector<GarnishItem>& items, bool pad = false) {
        const PictureSize size = [](std::string_view name) -> std::optional<eng::Size> {
            if (name.find("missing") != std::string_view::npos) return std::nullopt;
            return eng::Size{100, 60};
        };
        // Only one stderr capture can be open at a time, so it is closed before lay() returns;
        // printed then holds the output of the latest call alone.
        testing::internal::CaptureStderr();
        auto pieces = layGarnish(items, images, size, {{1920, 1080}, pad}, -1000);
        printed = testing::internal::GetCapturedStderr();
        return pieces;
    }
    static GarnishItem item(int id, eng::Vec2 pos, float px = 0, float py = 0) {
        GarnishItem g;
        g.id = id;
        g.pos = pos;
        g.px = px;
        g.py = py;
        return g;
    }

    GarnishImages images = {{11, "brick_st_env_dao1.png"},
                            {21, "brick_st_env_shitou_yuo.png"},
                            {31, "brick_st_env_yeshu3.png"},
                            {410, "brick_st_env_yeshu2.png"},
                            {41, "brick_st_env_missing.png"}};
    std::string printed;
};

// A turn of 90 or 270 swaps the picture's half sizes: the top-left piece rests 30 from the left
// edge and 50 from the top, and the pushes then move it towards both edges, to x 20 and y 1034.
TEST_F(GarnishLayoutTest, CornerPiecesTurnIntoTheirCorner) {
    struct Case {
        eng::Vec2 at;
        float turn, x, y;
    };
    // w 100, h 60, pushes px 10 and py -4 (only sizes count); a centre-line piece counts as right or top.
    for (const Case c : {Case{{100, 900}, 90, 30 - 10, 1080 - 50 + 4}, Case{{1800, 900}, 180, 1870 + 10, 1050 + 4},
                         Case{{100, 100}, 0, 50 - 10, 30 - 4}, Case{{1800, 100}, 270, 1890 + 10, 50 - 4},
                         Case{{960, 540}, 180, 1880, 1054}}) {
        SCOPED_TRACE(c.turn);
        std::vector<GarnishItem> items{item(11, c.at, -10, -4)};
        // No case expects 45, so a corner piece that kept its own rotation would fail.
        items[0].rotation = 45;
        const auto pieces = lay(items);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces[0].rotation, c.turn);
        EXPECT_FLOAT_EQ(pieces[0].pos.x, c.x);
        EXPECT_FLOAT_EQ(pieces[0].pos.y, c.y);
        EXPECT_EQ(pieces[0].z, -1001);
        EXPECT_FLOAT_EQ(items[0].pos.x, c.x);  // written back
    }
}

TEST_F(GarnishLayoutTest, SidePiecesMoveIntoTheirCornerAndKeepTheirTurn) {
    // The lower piece is given first, so it has to come back second.
    std::vector<GarnishItem> items{item(21, {1800, 100}, 10, 4), item(21, {100, 900}, 10, 4)};
    items[0].rotation = 30;
    items[0].flipX = true;
    const auto pieces = lay(items);
    ASSERT_EQ(pieces.size(), 2u);
    // Sorted highest first.
    EXPECT_FLOAT_EQ(pieces[0].pos.x, 50 - 10);
    EXPECT_FLOAT_EQ(pieces[0].pos.y, 1050 + 4);
    EXPECT_FLOAT_EQ(pieces[1].pos.x, 1870 + 10);
    EXPECT_FLOAT_EQ(pieces[1].pos.y, 30 - 4);
    EXPECT_EQ(pieces[1].rotation, 30);
    EXPECT_TRUE(pieces[1].flipX);
    // One above the bricks at -1000, where corner pieces lie one below.
    EXPECT_EQ(pieces[1].z, -999);
}

TEST_F(GarnishLayoutTest, PadScreens) {
    // On a pad py has no effect, and a following piece moves 180 out, down when on the centre line.
    std::vector<GarnishItem> items{item(21, {100, 100}, 0, 40), item(410, {500, 700}), item(410, {500, 540}),
                                   item(31, {700, 700})};
    const auto pieces = lay(items, true);
    ASSERT_EQ(pieces.size(), 4u);
    // 700 + 180, as the piece starts above the centre line at 540; the one on the line goes to 540
    // - 180 = 360.
    EXPECT_FLOAT_EQ(pieces[0].pos.y, 880);
    EXPECT_FLOAT_EQ(pieces[1].pos.y, 700);  // a plain piece stays
    EXPECT_FLOAT_EQ(pieces[2].pos.y, 360);
    // Half the picture's height; a py of 40 that counted would move it off 30.
    EXPECT_FLOAT_EQ(pieces[3].pos.y, 30);
    std::vector<GarnishItem> phone{item(410, {500, 700})};
    EXPECT_FLOAT_EQ(lay(phone)[0].pos.y, 700);
}

TEST_F(GarnishLayoutTest, AMissingPictureEndsThePassAndAnUnknownIdSkipsOnlyItsDecoration) {
    // The third in the sort order has no picture: only the two above it appear.
    std::vector<GarnishItem> items{item(31, {100, 600}), item(31, {100, 900}), item(41, {100, 700}),
                                   item(31, {100, 800})};
    // By height the order is 900, 800, 700, 600, so the piece at 600 is lost although its own
    // picture exists.
    auto pieces = lay(items);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FLOAT_EQ(pieces[0].pos.y, 900);
    EXPECT_FLOAT_EQ(pieces[1].pos.y, 800);
    EXPECT_EQ(printed, "GarnishImg error not found brick_st_env_missing.png\n");

    std::vector<GarnishItem> unknown{item(31, {100, 900}), item(99, {100, 800}), item(31, {100, 700})};
    pieces = lay(unknown);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FLOAT_EQ(pieces[1].pos.y, 700);
    // Id 99 has no entry in images.
    EXPECT_EQ(printed, "GarnishImg error not found id 99\n");
}

TEST(GarnishItemTest, FromTheMapRecord) {
    const morvix::Value record = morvix::Value::newTable();
    record.set("id", 412);
    record.set("flipX", 1);
    // A flip is set by 1 but not by 2, so it is no plain test for nonzero.
    record.set("flipY", 2);
    record.set("px", -12);
    const GarnishItem item = GarnishItem::of(record, {5, 6});
    EXPECT_EQ(item.layout(), Garnish_genSui);
    EXPECT_TRUE(item.flipX);
    EXPECT_FALSE(item.flipY);
    // A missing rotation stays empty, while a missing py reads as 0.
    EXPECT_FALSE(item.rotation.has_value());
    EXPECT_EQ(item.px, -12);
    EXPECT_EQ(item.py, 0);
    EXPECT_EQ(item.record, record);
}

}  // namespace
