/*
 * Turns the grid's brick codes into a list of road pictures in four passes over the same codes.
 * The merge pass covers straight runs of normal cells with long pictures, the narrow pass handles
 * the cells where no trap may stand, the single pass draws the remaining passable cells, and the
 * rim pass edges device cells that are not passable. The first two recode the cells they join,
 * which is how later steps know to leave them alone. They also queue their pictures and draw them
 * once their scan is over. Cells are numbered from 1, row by row, and 0 means off the grid.
 */
#include "app/game/map/brick_tiler.h"

#include <array>

#include "app/game/config/brick_config.h"
#include "morvix/assert.h"
#include "morvix/log.h"

// A piece's picture pattern ("%s" stands for the variant) and how its variant and mirroring are chosen.
struct BrickPattern {
    enum class Mirror : std::uint8_t { never, leftRight, topBottom };

    // Must contain "%s": image() replaces it without testing that it was found.
    std::string_view pattern;
    // The shape whose picture count in the theme limits the variant number.
    BrickShape variants;
    std::optional<BrickWeights> weights;  // a uniform pick when absent
    Mirror mirror = Mirror::never;
};

namespace {

using Mirror = BrickPattern::Mirror;
using Pass = BrickPiece::Pass;

// The ...IMG weights choose among pictures of one length; the length itself is rolled in
// mergeCandidate with other weights.
constexpr BrickPattern kPairLR{"_y_2_lr_t1_%s.png", BrickShape::LR2, BrickWeights::LR2IMG, Mirror::leftRight};
constexpr BrickPattern kTripleLR{"_y_3_lr_t1_%s.png", BrickShape::LR3, BrickWeights::LR3IMG, Mirror::leftRight};
constexpr BrickPattern kPairUD{"_y_2_ud_t1_%s.png", BrickShape::UD2, BrickWeights::UD2IMG, Mirror::topBottom};
constexpr BrickPattern kTripleUD{"_y_3_ud_t1_%s.png", BrickShape::UD3, BrickWeights::UD3IMG, Mirror::topBottom};

constexpr BrickPattern kEndU{"_y_1_u_t1_%s.png", BrickShape::U, std::nullopt};
constexpr BrickPattern kEndD{"_y_1_d_t1_%s.png", BrickShape::D, std::nullopt};
constexpr BrickPattern kEndL{"_y_1_l_t1_%s.png", BrickShape::L, std::nullopt};
// The same picture as kSingle[8], but picked uniformly where the single pass uses weights.
constexpr BrickPattern kEndRUniform{"_y_1_r_t1_%s.png", BrickShape::R, std::nullopt};
constexpr BrickPattern kNarrowBothUD{"_n_1_ud_t1_%s.png", BrickShape::NT_UDSE, std::nullopt};
constexpr BrickPattern kNarrowBothLR{"_n_1_lr_t1_%s.png", BrickShape::NT_LRSE, std::nullopt};
// In these four the letter in the file name is the side where the narrow run goes on, and the
// letter of the shape is the side where it meets other brick: d and U for the top end.
constexpr BrickPattern kNarrowTopEnd{"_n_1_d_t3_%s.png", BrickShape::NT_U, std::nullopt};
constexpr BrickPattern kNarrowBottomEnd{"_n_1_u_t3_%s.png", BrickShape::NT_D, std::nullopt};
constexpr BrickPattern kNarrowLeftEnd{"_n_1_r_t3_%s.png", BrickShape::NT_L, std::nullopt};
constexpr BrickPattern kNarrowRightEnd{"_n_1_l_t3_%s.png", BrickShape::NT_R, std::nullopt};
constexpr BrickPattern kNarrowMiddleUD{"_n_1_ud_t2_%s.png", BrickShape::NT_UD, std::nullopt, Mirror::topBottom};
constexpr BrickPattern kNarrowMiddleLR{"_n_1_lr_t2_%s.png", BrickShape::NT_LR, std::nullopt, Mirror::leftRight};
constexpr BrickPattern kNarrowPairUD{"_n_2_ud_t2_%s.png", BrickShape::NT_UD2, BrickWeights::NTUD2IMG,
                                     Mirror::topBottom};
constexpr BrickPattern kNarrowPairLR{"_n_2_lr_t2_%s.png", BrickShape::NT_LR2, BrickWeights::NTLR2IMG,
                                     Mirror::leftRight};

// The single pass's picture for each set of brick neighbours, indexed by up 1 + down 2 + left 4 + right 8.
constexpr std::array<BrickPattern, 16> kSingle = {{
    {"_y_1_lrud_t1_%s.png", BrickShape::LRUD, std::nullopt},  // none: a crossing, reported
    {"_y_1_u_t1_%s.png", BrickShape::U, std::nullopt},
    {"_y_1_d_t1_%s.png", BrickShape::D, std::nullopt},
    {"_y_1_ud_t1_%s.png", BrickShape::UD, BrickWeights::UD1IMG, Mirror::topBottom},
    {"_y_1_l_t1_%s.png", BrickShape::L, std::nullopt},
    {"_y_1_lu_t1_%s.png", BrickShape::LU, std::nullopt},
    {"_y_1_ld_t1_%s.png", BrickShape::LD, std::nullopt},
    {"_y_1_lud_t1_%s.png", BrickShape::LUD, BrickWeights::LUD1IMG},
    {"_y_1_r_t1_%s.png", BrickShape::R, BrickWeights::R1IMG},
    {"_y_1_ru_t1_%s.png", BrickShape::RU, BrickWeights::RU1IMG},
    {"_y_1_rd_t1_%s.png", BrickShape::RD, BrickWeights::RD1IMG},
    {"_y_1_rud_t1_%s.png", BrickShape::RUD, std::nullopt},
    {"_y_1_lr_t1_%s.png", BrickShape::LR, BrickWeights::LR1IMG, Mirror::leftRight},
    {"_y_1_lru_t1_%s.png", BrickShape::LRU, std::nullopt},
    {"_y_1_lrd_t1_%s.png", BrickShape::LRD, BrickWeights::LRD1IMG},
    {"_y_1_lrud_t1_%s.png", BrickShape::LRUD, std::nullopt},
}};

}  // namespace

// A kind is unique only within its pass, so the text must tell the passes apart: 22 is a vertical
// pair in the merge pass and a bottom end in the narrow pass.
std::string BrickPiece::missingImageLine() const {
    switch (pass) {
        case Pass::merge:
            return "MULT img not found : " + piece.image + " v.type:" + std::to_string(kind);
        case Pass::narrow:
            return "NT img not found : " + piece.image + "v.type:" + std::to_string(kind);
        case Pass::single:
        case Pass::rim:
            break;
    }
    return "bkimg not found:" + piece.image;
}

BrickTiler::BrickTiler(const BrickTheme& theme, const SupportFunction& grid, const BrickPlacement& placement,
                       SupportFunction::UniformDraw draw)
    : _theme(theme), _grid(grid), _placement(placement), _draw(std::move(draw)) {}

// Index 0 of both spans is cell 1, unlike the model's tables with their spare slot 0. The caller's
// brick codes are changed in place, and joined cells keep their merged codes afterwards, so laying
// the road again needs fresh codes or those cells get no picture.
std::vector<BrickPiece> BrickTiler::lay(std::span<int> brickData, std::span<const int> pathData) {
    _width = _grid.gridNum().width;
    _cellCount = _width * _grid.gridNum().height;
    FZ_ASSERT(brickData.size() == static_cast<std::size_t>(_cellCount) && pathData.size() == brickData.size(),
              "the brick and road tables must cover the grid");
    _codes = brickData;
    _path = pathData;
    // The last call moved the list out, so it must be cleared before it is filled again.
    _pieces.clear();
    // Merging has to come before the single pass, which would otherwise draw every normal cell
    // alone. Merged normal cells still count as other brick for the narrow pass.
    mergePass();
    narrowPass();
    singlePass();
    rimPass();
    return std::move(_pieces);
}

/* NEIGHBOURS */

int BrickTiler::step(int no, Side side) const {
    // 0 stays 0, so steps can be chained past the edge. With 10 columns and 100 cells, right of 10
    // is 0 and not 11 in the next row, up from 10 is 20, and up from 95 is 0.
    if (no == 0) return 0;
    const int column = (no - 1) % _width;
    switch (side) {
        case kUp:
            return no + _width <= _cellCount ? no + _width : 0;
        case kDown:
            return no > _width ? no - _width : 0;
        case kLeft:
            return column > 0 ? no - 1 : 0;
        case kRight:
            return column < _width - 1 ? no + 1 : 0;
    }
    return 0;
}

unsigned BrickTiler::brickSides(int no) const {
    unsigned sides = 0;
    for (const Side side : {kUp, kDown, kLeft, kRight})
        if (isAnyBrick(code(step(no, side)))) sides |= side;
    return sides;
}

/* MERGE PASS */

void BrickTiler::mergePass() {
    _pending.clear();
    for (int k = 1; k <= _cellCount; ++k) {
        if (code(k) != NormalBrick) continue;
        mergeCandidate(k, kRight);
        // The two directions never both fit: a horizontal run needs an empty cell above k, a
        // vertical one a normal brick there.
        if (code(k) == NormalBrick) mergeCandidate(k, kUp);
    }
    drawPending(Pass::merge);
}

// Tries a run that starts at k and goes right or up. Brick must lie before its first cell and
// after its last, so long pictures stay inside a straight road and never form its end. If cells 13
// to 17 of a row are normal with nothing above or below, 13 is refused, and 14 may take 15 and 16
// along because 17 follows. If the row stops at 16, 14 can join 15 only.
void BrickTiler::mergeCandidate(int k, Side along) {
    const Side back = along == kRight ? kLeft : kDown;
    const Side sideA = along == kRight ? kUp : kLeft;
    const Side sideB = along == kRight ? kDown : kRight;
    // A cell of the run: normal, with nothing beside it across the run.
    auto clearAcross = [&](int no) { return isEmptyCell(code(step(no, sideA))) && isEmptyCell(code(step(no, sideB))); };
    const int k1 = step(k, along);
    const int k2 = step(k1, along);
    if (!isAnyBrick(code(step(k, back))) || !clearAcross(k) || code(k1) != NormalBrick || !clearAcross(k1) ||
        !isAnyBrick(code(k2)))
        return;
    const bool horizontal = along == kRight;
    const BrickShape tripleShape = horizontal ? BrickShape::LR3 : BrickShape::UD3;
    const bool triple = code(k2) == NormalBrick && isAnyBrick(code(step(k2, along))) && clearAcross(k2) &&
                        _theme.count(tripleShape) >= 1;
    int length = 0;
    if (triple) {
        // The pick is an index from 0, so 0, 1 and 2 mean one, two and three cells: room for three
        // may still give a pair or a lone cell. Without a pick the cell stays alone.
        const auto pick =
            _grid.getRdIndexByPro(3, _theme.weightsOf(horizontal ? BrickWeights::LR3 : BrickWeights::UD3));
        length = pick ? static_cast<int>(*pick) + 1 : 1;
    } else {
        const auto pick =
            _grid.getRdIndexByPro(2, _theme.weightsOf(horizontal ? BrickWeights::LR2 : BrickWeights::UD2));
        length = pick && *pick == 1 ? 2 : 1;
    }
    // The code stays NormalBrick, so the next cell may start a run of its own and the single pass
    // draws this one.
    if (length == 1) return;
    // Gives 12 and 13 for horizontal runs, 22 and 23 for vertical ones.
    const int kind = (horizontal ? 10 : 20) + length;
    if (length == 3) {
        // Merged codes still pass isAnyBrick, so another run can begin right behind this one.
        _codes[k - 1] = _codes[k1 - 1] = _codes[k2 - 1] = MergedNormalBrick;
        _pending.push_back({horizontal ? &kTripleLR : &kTripleUD, kind, centre(k1)});
    } else {
        _codes[k - 1] = _codes[k1 - 1] = MergedNormalBrick;
        _pending.push_back({horizontal ? &kPairLR : &kPairUD, kind, midway(k, k1)});
    }
}

/* NARROW PASS */

void BrickTiler::narrowPass() {
    _pending.clear();
    for (int k = 1; k <= _cellCount; ++k)
        if (code(k) == NarrowBrick) narrowCell(k);
    drawPending(Pass::narrow);
}

// Sorts a narrow cell by its brick neighbours: none, bend or junction, dead end, then the straight
// cases. The order of the tests matters, since the later ones rely on what the earlier ones have
// ruled out.
void BrickTiler::narrowCell(int k) {
    const unsigned sides = brickSides(k);
    if (sides == 0) {
        morvix::log("create no build trap brick error!!!");
        return;
    }
    const bool straight = sides == (kUp | kDown) || sides == (kLeft | kRight);
    const bool deadEnd = sides == kUp || sides == kDown || sides == kLeft || sides == kRight;
    if (!straight && !deadEnd) {
        // Narrow runs in our levels turn and meet: a bend or a junction takes the single brick of its shape, so
        // the road has no gap there (it is still no trap place, and not filed as a single brick).
        _pending.push_back({&kSingle[sides], 0, centre(k)});
        return;
    }
    const int u = code(step(k, kUp)), d = code(step(k, kDown));
    const int l = code(step(k, kLeft)), r = code(step(k, kRight));
    // The queue keeps the pattern's address until drawPending, so only the static patterns above
    // may be passed, not a temporary.
    const auto pend = [&](const BrickPattern& p, int kind) { _pending.push_back({&p, kind, centre(k)}); };
    if (sides == kUp) return pend(kEndU, 1);
    if (sides == kDown) return pend(kEndD, 2);
    if (sides == kLeft) return pend(kEndL, 3);
    if (sides == kRight) return pend(kEndRUniform, 4);
    // The cell is straight from here on, so both neighbours along its line are bricks. Once these
    // six tests fail, both of them are narrow.
    if (isOtherBrick(u) && isOtherBrick(d)) return pend(kNarrowBothUD, 11);
    if (isOtherBrick(l) && isOtherBrick(r)) return pend(kNarrowBothLR, 12);
    if (isOtherBrick(u) && isNarrowBrick(d)) return pend(kNarrowTopEnd, 21);
    if (isNarrowBrick(u) && isOtherBrick(d)) return pend(kNarrowBottomEnd, 22);
    if (isOtherBrick(l) && isNarrowBrick(r)) return pend(kNarrowLeftEnd, 23);
    if (isNarrowBrick(l) && isOtherBrick(r)) return pend(kNarrowRightEnd, 24);
    // A pair lies strictly inside a straight run; its second cell must be straight as well, or the pair's picture
    // would cut off the road that meets it there.
    const int above = step(k, kUp), right = step(k, kRight);
    // With 10 columns, take narrow cells 15, 25, 35 and 45 between other bricks at 5 and 55: 15
    // and 45 are ends, and 25 pairs with 35 because 45 beyond is narrow too. Without 45, and with
    // other brick there, 25 stays a single middle.
    if (sides == (kUp | kDown) && isNarrowBrick(code(step(above, kUp))) && brickSides(above) == (kUp | kDown))
        return narrowPair(k, kUp);
    if (sides == (kLeft | kRight) && isNarrowBrick(code(step(right, kRight))) && brickSides(right) == (kLeft | kRight))
        return narrowPair(k, kRight);
    if (sides == (kUp | kDown)) return pend(kNarrowMiddleUD, 31);
    pend(kNarrowMiddleLR, 32);
}

void BrickTiler::narrowPair(int k, Side along) {
    const bool vertical = along == kUp;
    const int second = step(k, along);
    // Both cells are marked whatever the roll says, because the scan comes to the second one later
    // and would queue its picture twice. The merged code still counts as narrow for the
    // neighbours.
    _codes[k - 1] = _codes[second - 1] = MergedNarrowBrick;
    const auto pick = _grid.getRdIndexByPro(2, _theme.weightsOf(vertical ? BrickWeights::NTUD2 : BrickWeights::NTLR2));
    if (pick && *pick == 1) {
        _pending.push_back({vertical ? &kNarrowPairUD : &kNarrowPairLR, vertical ? 41 : 42, midway(k, second)});
        return;
    }
    const BrickPattern& middle = vertical ? kNarrowMiddleUD : kNarrowMiddleLR;
    _pending.push_back({&middle, vertical ? 31 : 32, centre(k)});
    _pending.push_back({&middle, vertical ? 31 : 32, centre(second)});
}

/* SINGLE AND RIM PASSES */

void BrickTiler::singlePass() {
    // Narrow and merged codes are passed over here. A cell with bricks above and to the right has
    // sides 1 + 8 = 9 and takes the ru picture; one without neighbours is logged but still drawn
    // as a crossing.
    for (int k = 1; k <= _cellCount; ++k) {
        const int c = code(k);
        if (!passable(k) || (c != NormalBrick && c != SpawnBrick && c != DeviceCell)) continue;
        const unsigned sides = brickSides(k);
        if (sides == 0) morvix::log("brick error! ");
        add(kSingle[sides], Pass::single, 0, centre(k) + _placement.offset, k);
    }
}

// Gives a device cell that is not passable at most one edge picture, for the first passable
// neighbour in the order up, down, left, right. With passable cells above and to the right, only
// the upper edge is drawn.
void BrickTiler::rimPass() {
    static constexpr std::array<std::pair<Side, std::string_view>, 4> kRims = {{
        {kUp, "_env_rb_u_1.png"},
        {kDown, "_env_rb_d_1.png"},
        {kLeft, "_env_rb_l_1.png"},
        {kRight, "_env_rb_r_1.png"},
    }};
    for (int k = 1; k <= _cellCount; ++k) {
        if (code(k) != DeviceCell || passable(k)) continue;
        for (const auto& [side, ending] : kRims) {
            if (!passable(step(k, side))) continue;
            BrickPiece rim{{_theme.prefix + std::string(ending), centre(k) + _placement.offset}, Pass::rim, 0, k};
            rim.piece.z = _placement.z;
            _pieces.push_back(std::move(rim));
            break;
        }
    }
}

/* PIECES */

void BrickTiler::drawPending(Pass pass) {
    // All lengths of a pass are rolled before the first of its pictures. The cell number 0 marks
    // pieces that are not filed under a single cell.
    for (const Pending& p : _pending) add(*p.shape, pass, p.kind, p.centre, 0);
    _pending.clear();
}

void BrickTiler::add(const BrickPattern& shape, Pass pass, int kind, eng::Vec2 at, int cell) {
    const std::optional<int> v = variant(shape);
    // Without a variant the piece is left out silently, and the road shows no picture there.
    if (!v) return;
    BrickPiece piece{{image(shape.pattern, *v), at}, pass, kind, cell};
    piece.piece.z = _placement.z;
    // The test order matters: a pattern that is never mirrored uses up no random draw.
    if (shape.mirror != Mirror::never && mirrorTest()) {
        (shape.mirror == Mirror::leftRight ? piece.piece.flipX : piece.piece.flipY) = true;
    }
    _pieces.push_back(std::move(piece));
}

std::string BrickTiler::image(std::string_view pattern, int v) const {
    std::string name = _theme.prefix + std::string(pattern);
    // The first "%s" is replaced, so the theme's prefix must not contain one. Variant 2 turns
    // "_y_1_u_t1_%s.png" into the prefix followed by "_y_1_u_t1_2.png".
    const auto at = name.find("%s");
    return name.replace(at, 2, std::to_string(v));
}

// Variants count from 1. The uniform draw takes its bounds as they are, while the weighted pick is
// an index from 0 and needs the 1 added.
std::optional<int> BrickTiler::variant(const BrickPattern& shape) const {
    const int count = _theme.count(shape.variants);
    if (!shape.weights) return count >= 1 ? std::optional<int>(_draw(1, count)) : std::nullopt;
    const auto pick = _grid.getRdIndexByPro(static_cast<std::size_t>(count), _theme.weightsOf(*shape.weights));
    return pick ? std::optional<int>(static_cast<int>(*pick) + 1) : std::nullopt;
}

bool BrickTiler::mirrorTest() const {
    // flipXY acts as a percentage: at 30, draws of 1 to 30 mirror the picture, and at 0 none does.
    return _draw(1, 100) <= _theme.flipXY;
}
