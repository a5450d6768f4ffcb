#include "app/game/map/brick_tiler.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/game/config/brick_config.h"
#include "morvix/data_module.h"

namespace {

// The shipped "ST" entries.
const BrickTheme& theme() {
    morvix::setPathResolver([](std::string_view name) -> std::optional<std::string> {
        return std::string(FZ_SOURCE_DIR) + "/" + std::string(name);
    });
    static const BrickConfig config = BrickConfig::read(BrickConfig::kModule);
    morvix::setPathResolver({});
    return *config.theme("ST");
}

// A map drawn as text, top row first, in 96-pixel cells:
//   .  nothing          N  normal brick on passable road    b  normal brick on closed road
//   n  narrow brick     S  spawn cell on the road           s  spawn cell off the road
//   D  device on road   d  device cell beside the road
// The random source hands out the scripted numbers in order, then the lowest allowed one, and records every range
// it was asked for.
class BrickTilerTest : public testing::Test {
protected:
    void lay(std::vector<std::string> rows, std::deque<int> script = {}) {
        const int height = static_cast<int>(rows.size());
        const int width = static_cast<int>(rows.front().size());
        codes.assign(static_cast<std::size_t>(width * height), 0);
        path.assign(codes.size(), -1);
        for (int r = 0; r < height; ++r)
            for (int x = 0; x < width; ++x) {
                const std::size_t i = static_cast<std::size_t>((height - 1 - r) * width + x);
                switch (rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)]) {
                    case 'N':
                        codes[i] = NormalBrick, path[i] = 1;
                        break;
                    case 'b':
                        codes[i] = NormalBrick, path[i] = 0;
                        break;
                    case 'n':
                        codes[i] = NarrowBrick, path[i] = 1;
                        break;
                    case 'S':
                        codes[i] = SpawnBrick, path[i] = 1;
                        break;
                    case 's':
                        codes[i] = SpawnBrick;
                        break;
                    case 'D':
                        codes[i] = DeviceCell, path[i] = 1;
                        break;
                    case 'd':
                        codes[i] = DeviceCell;
                        break;
                    default:
                        break;
                }
            }
        _script = std::move(script);
        asked.clear();
        outOfRange = false;
        auto draw = [this](int lo, int hi) {
            asked.emplace_back(lo, hi);
            int v = lo;
            if (!_script.empty()) v = _script.front(), _script.pop_front();
            if (v < lo || v > hi) outOfRange = true;
            return v;
        };
        grid.setRandom(draw);
        grid.start({96, 96}, {width, height}, nullptr);
        testing::internal::CaptureStderr();
        pieces = BrickTiler(theme(), grid, {{0, 0}, -1000}, draw).lay(codes, path);
        printed = testing::internal::GetCapturedStderr();
        ASSERT_FALSE(outOfRange) << "a scripted draw lies outside the range asked for";
    }

    // The pieces whose picture name holds the text.
    std::vector<BrickPiece> named(const std::string& text) const {
        std::vector<BrickPiece> out;
        for (const BrickPiece& p : pieces)
            if (p.piece.image.find(text) != std::string::npos) out.push_back(p);
        return out;
    }
    const BrickPiece* at(eng::Vec2 pos) const {
        for (const BrickPiece& p : pieces)
            if (p.piece.pos.x == pos.x && p.piece.pos.y == pos.y) return &p;
        return nullptr;
    }
    static eng::Vec2 cell(int x, int y) { return {(x - 0.5f) * 96, (y - 0.5f) * 96}; }
    int codeAt(int x, int y) const { return codes[static_cast<std::size_t>((y - 1) * grid.gridNum().width + x - 1)]; }

    SupportFunction grid;
    std::vector<int> codes;
    std::vector<int> path;
    std::vector<BrickPiece> pieces;
    std::vector<std::pair<int, int>> asked;
    std::string printed;
    bool outOfRange = false;

private:
    std::deque<int> _script;
};

TEST_F(BrickTilerTest, PairBetweenDevicesMergesOneTimeInSix) {
    // The pick is a ticket of 1 to 6 on the weights 5 (no merge) and 1 (merge).
    lay({"....", "DNND", "...."}, {6});
    EXPECT_EQ(asked.front(), std::make_pair(1, 6));
    ASSERT_EQ(named("_y_2_lr_t1_").size(), 1u);
    const BrickPiece pair = named("_y_2_lr_t1_").front();
    EXPECT_EQ(pair.piece.pos.x, 192);
    EXPECT_EQ(pair.piece.pos.y, 144);
    EXPECT_EQ(pair.kind, 12);
    EXPECT_EQ(pair.cell, 0);
    EXPECT_EQ(pair.piece.z, -1000);
    EXPECT_EQ(codeAt(2, 2), MergedNormalBrick);
    EXPECT_EQ(codeAt(3, 2), MergedNormalBrick);
    EXPECT_TRUE(named("_y_1_lr_").empty());  // the single pass leaves merged cells alone

    lay({"....", "DNND", "...."}, {5});
    EXPECT_TRUE(named("_y_2_").empty());
    EXPECT_EQ(codeAt(2, 2), NormalBrick);
    EXPECT_EQ(named("_y_1_lr_t1_").size(), 2u);
}

TEST_F(BrickTilerTest, TripleCandidateOdds) {
    struct Case {
        std::deque<int> script;
        std::size_t triples, pairs, singles;
    };
    // Tickets of 1 to 11 on 8 (nothing), 1 (pair) and 2 (triple); after nothing, the second cell tries a pair.
    for (const Case& c :
         {Case{{10}, 1, 0, 0}, Case{{11}, 1, 0, 0}, Case{{9}, 0, 1, 1}, Case{{8, 6}, 0, 1, 1}, Case{{1, 5}, 0, 0, 3}}) {
        SCOPED_TRACE(c.script.front());
        lay({".....", "DNNND", "....."}, c.script);
        EXPECT_EQ(asked.front(), std::make_pair(1, 11));
        EXPECT_EQ(named("_y_3_lr_t1_").size(), c.triples);
        EXPECT_EQ(named("_y_2_lr_t1_").size(), c.pairs);
        EXPECT_EQ(named("_y_1_lr_t1_").size(), c.singles);
    }
    lay({".....", "DNNND", "....."}, {10});
    EXPECT_EQ(named("_y_3_lr_t1_").front().piece.pos.x, cell(3, 2).x);
    EXPECT_EQ(named("_y_3_lr_t1_").front().kind, 13);
    lay({".....", "DNNND", "....."}, {9});
    EXPECT_EQ(named("_y_2_lr_t1_").front().piece.pos.x, 192);  // the first two cells
    EXPECT_EQ(codeAt(4, 2), NormalBrick);
}

TEST_F(BrickTilerTest, RunsThatOnlyPairOrNeverReachTheirLastCell) {
    // The road ends after the run: its last cell never merges, so only the first two make a pair candidate.
    lay({".....", "DNNN.", "....."}, {6});
    ASSERT_EQ(asked.front(), std::make_pair(1, 6));
    EXPECT_EQ(named("_y_2_lr_t1_").size(), 1u);
    EXPECT_EQ(codeAt(4, 2), NormalBrick);
    EXPECT_EQ(named("_y_1_l_t1_").size(), 1u);

    // Upright, three cells between bricks only ever pair: there is no vertical triple picture.
    lay({".D.", ".N.", ".N.", ".N.", ".D."}, {6});
    EXPECT_EQ(asked.front(), std::make_pair(1, 6));
    ASSERT_EQ(named("_y_2_ud_t1_").size(), 1u);
    EXPECT_EQ(named("_y_2_ud_t1_").front().kind, 22);
    EXPECT_EQ(named("_y_2_ud_t1_").front().piece.pos.y, 192);
    EXPECT_TRUE(named("_y_3_").empty());

    // A normal brick on closed road merges, though the single pass would not draw it.
    lay({"....", "DbbD", "...."}, {6});
    EXPECT_EQ(named("_y_2_lr_t1_").size(), 1u);
    lay({"....", "DbbD", "...."}, {5});
    EXPECT_EQ(pieces.size(), 2u);  // the two devices only
}

TEST_F(BrickTilerTest, NarrowRuns) {
    // Bottom to top: a normal brick, four narrow cells, a normal brick. The pair pick is 1 in 2.
    lay({"N", "n", "n", "n", "n", "N"}, {2});
    EXPECT_EQ(at(cell(1, 2))->kind, 22);
    EXPECT_EQ(at(cell(1, 2))->piece.image, "brick_st_n_1_u_t3_1.png");
    EXPECT_EQ(at(cell(1, 5))->kind, 21);
    EXPECT_EQ(at(cell(1, 5))->piece.image, "brick_st_n_1_d_t3_1.png");
    ASSERT_NE(at({48, 288}), nullptr);
    EXPECT_EQ(at({48, 288})->kind, 41);
    EXPECT_EQ(codeAt(1, 3), MergedNarrowBrick);
    EXPECT_EQ(codeAt(1, 4), MergedNarrowBrick);

    lay({"N", "n", "n", "n", "n", "N"}, {1});
    EXPECT_EQ(at(cell(1, 3))->kind, 31);
    EXPECT_EQ(at(cell(1, 4))->kind, 31);
    EXPECT_EQ(codeAt(1, 3), MergedNarrowBrick);
    EXPECT_EQ(codeAt(1, 4), MergedNarrowBrick);

    lay({"N", "n", "n", "n", "N"});
    EXPECT_EQ(at(cell(1, 2))->kind, 22);
    EXPECT_EQ(at(cell(1, 3))->kind, 31);
    EXPECT_EQ(at(cell(1, 4))->kind, 21);

    // Across: one cell with both ends; a run that ends in the sea ends in a normal dead end.
    lay({"NnN"});
    EXPECT_EQ(at(cell(2, 1))->piece.image, "brick_st_n_1_lr_t1_1.png");
    lay({"Nnn"});
    EXPECT_EQ(at(cell(2, 1))->kind, 23);
    EXPECT_EQ(at(cell(3, 1))->kind, 3);
    EXPECT_EQ(at(cell(3, 1))->piece.image, "brick_st_y_1_l_t1_1.png");
    for (const BrickPiece& p : pieces) EXPECT_EQ(p.cell == 0, p.pass == BrickPiece::Pass::narrow);
}

TEST_F(BrickTilerTest, NarrowBendsAndJunctionsTakeTheirShape) {
    // A bend: the corner joined right and down, still a narrow piece.
    lay({"nn", "n."});
    EXPECT_EQ(at(cell(1, 2))->piece.image, "brick_st_y_1_rd_t1_1.png");
    EXPECT_EQ(at(cell(1, 2))->pass, BrickPiece::Pass::narrow);
    EXPECT_EQ(printed.find("create no build trap brick error!!!"), std::string::npos);

    // A junction on the second cell of a run keeps it out of a pair, so the road that meets it joins.
    lay({".N.", ".n.", "nnn", ".n.", ".n.", ".N."});
    EXPECT_EQ(at(cell(2, 4))->piece.image, "brick_st_y_1_lrud_t1_1.png");
    EXPECT_EQ(codeAt(2, 4), NarrowBrick);
    EXPECT_EQ(at(cell(2, 3))->kind, 31);

    // An isolated narrow cell has no shape: the message, no piece, and it stays narrow.
    lay({"...", ".n.", "..."});
    EXPECT_TRUE(pieces.empty());
    EXPECT_NE(printed.find("create no build trap brick error!!!"), std::string::npos);
    EXPECT_EQ(codeAt(2, 2), NarrowBrick);
}

TEST_F(BrickTilerTest, SingleBrickByNeighbours) {
    // The centre is a normal brick; 'd' marks its brick neighbours (device cells off the road, drawn as rims).
    const char* const kPictures[16] = {"lrud", "u",  "d",  "ud",  "l",  "lu",  "ld",  "lud",
                                       "r",    "ru", "rd", "rud", "lr", "lru", "lrd", "lrud"};
    for (unsigned mask = 0; mask < 16; ++mask) {
        SCOPED_TRACE(mask);
        std::vector<std::string> rows = {"...", ".N.", "..."};
        if (mask & 1) rows[0][1] = 'd';
        if (mask & 2) rows[2][1] = 'd';
        if (mask & 4) rows[1][0] = 'd';
        if (mask & 8) rows[1][2] = 'd';
        lay(rows);
        const BrickPiece* centre = at(cell(2, 2));
        ASSERT_NE(centre, nullptr);
        EXPECT_EQ(centre->piece.image, "brick_st_y_1_" + std::string(kPictures[mask]) + "_t1_1.png");
        EXPECT_EQ(centre->cell, 5);
        EXPECT_EQ(printed.find("brick error! ") != std::string::npos, mask == 0);
    }
}

TEST_F(BrickTilerTest, OnlyStraightPiecesAreMirrored) {
    // Draws of 33 or less mirror; a corner spends no draw on it.
    lay({"DND"}, {1, 1, 33});
    EXPECT_TRUE(at(cell(2, 1))->piece.flipX);
    lay({"DND"}, {1, 1, 34});
    EXPECT_FALSE(at(cell(2, 1))->piece.flipX);
    lay({"D", "N", "D"}, {1, 1});
    EXPECT_TRUE(at(cell(1, 2))->piece.flipY);
    lay({"ND", "D."}, {1, 1});
    EXPECT_FALSE(at(cell(1, 2))->piece.flipX || at(cell(1, 2))->piece.flipY);
}

TEST_F(BrickTilerTest, DevicesSpawnsAndRims) {
    // Passable road above and to the left: the upward rim, filed under the device's cell.
    lay({"NN", "Nd"});
    const BrickPiece* rim = at(cell(2, 1));
    ASSERT_NE(rim, nullptr);
    EXPECT_EQ(rim->piece.image, "brick_st_env_rb_u_1.png");
    EXPECT_EQ(rim->pass, BrickPiece::Pass::rim);
    EXPECT_EQ(rim->cell, 2);

    // A device with no passable neighbour gets no rim; one on the road is a road brick.
    lay({"d.", ".."});
    EXPECT_TRUE(pieces.empty());
    lay({"NDN"});
    EXPECT_EQ(at(cell(2, 1))->piece.image, "brick_st_y_1_lr_t1_1.png");

    // A spawn cell on the road is a brick; one off the road is none.
    lay({"SN"});
    EXPECT_EQ(at(cell(1, 1))->piece.image, "brick_st_y_1_r_t1_1.png");
    lay({"sN"});
    EXPECT_EQ(at(cell(1, 1)), nullptr);
}

TEST(BrickPieceTest, MissingPictureLines) {
    BrickPiece piece;
    piece.piece.image = "brick_st_y_2_lr_t1_1.png";
    piece.pass = BrickPiece::Pass::merge;
    piece.kind = 12;
    EXPECT_EQ(piece.missingImageLine(), "MULT img not found : brick_st_y_2_lr_t1_1.png v.type:12");
    piece.pass = BrickPiece::Pass::narrow;
    EXPECT_EQ(piece.missingImageLine(), "NT img not found : brick_st_y_2_lr_t1_1.pngv.type:12");
    piece.pass = BrickPiece::Pass::single;
    EXPECT_EQ(piece.missingImageLine(), "bkimg not found:brick_st_y_2_lr_t1_1.png");
}

}  // namespace
