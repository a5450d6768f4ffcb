// The road bricks of a battle map: the four passes that choose a picture for every road cell from which of its
// neighbours hold bricks (merged normal bricks, narrow bricks, single bricks, device rims), as pieces for the map
// builder to draw. It writes the merge codes into the model's brick table and reads nothing else of the battle.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/map/brick_codes.h"
#include "app/game/map/map_piece.h"
#include "app/game/other/support_function.h"

struct BrickTheme;
struct BrickPattern;

// A picture laid by the passes, with what the map builder needs to report it or to file it.
struct BrickPiece {
    enum class Pass : std::uint8_t { merge, narrow, single, rim };

    MapPiece piece;
    Pass pass = Pass::single;
    int kind = 0;  // the merge and narrow passes' kind of piece, named in their missing-picture lines
    int cell = 0;  // the cell whose sprite the model's _mapBricks holds; 0 for pieces not filed there

    // The line the map builder prints when the picture does not exist (the piece is then not drawn nor filed).
    std::string missingImageLine() const;
};

class BrickTiler {
public:
    // grid gives the geometry and the weighted picks; draw must be the same random source as grid's, so that one
    // seed replays the whole map. Theme and grid must outlive the tiler.
    BrickTiler(const BrickTheme& theme, const SupportFunction& grid, const BrickPlacement& placement,
               SupportFunction::UniformDraw draw);

    // Runs the passes in their order over the model's tables, both indexed by cell number - 1 over the whole grid;
    // brickData gains MergedNormalBrick and MergedNarrowBrick.
    std::vector<BrickPiece> lay(std::span<int> brickData, std::span<const int> pathData);

private:
    enum Side : unsigned { kUp = 1, kDown = 2, kLeft = 4, kRight = 8 };

    // A piece of the merge or narrow pass, chosen during the scan and drawn after it.
    struct Pending {
        const BrickPattern* shape;
        int kind;
        eng::Vec2 centre;
    };

    void mergePass();
    void mergeCandidate(int k, Side along);
    void narrowPass();
    void narrowCell(int k);
    void narrowPair(int k, Side along);
    void singlePass();
    void rimPass();
    void drawPending(BrickPiece::Pass pass);

    /* NEIGHBOURS (0 stands for a cell beyond the grid's edge, and stays 0 further along) */
    int step(int no, Side side) const;
    int code(int no) const { return no == 0 ? NoBrick : _codes[no - 1]; }
    bool passable(int no) const { return no != 0 && _path[no - 1] == 1; }
    // The sides whose neighbour holds any brick.
    unsigned brickSides(int no) const;

    /* PIECES */
    void add(const BrickPattern& shape, BrickPiece::Pass pass, int kind, eng::Vec2 centre, int cell);
    std::string image(std::string_view pattern, int variant) const;
    std::optional<int> variant(const BrickPattern& shape) const;
    bool mirrorTest() const;
    eng::Vec2 centre(int no) const { return _grid.getCenterPointByNo(no); }
    eng::Vec2 midway(int a, int b) const { return (centre(a) + centre(b)) * 0.5f; }

    const BrickTheme& _theme;
    const SupportFunction& _grid;
    BrickPlacement _placement;
    SupportFunction::UniformDraw _draw;
    int _width = 0;
    int _cellCount = 0;
    std::span<int> _codes;
    std::span<const int> _path;
    std::vector<BrickPiece> _pieces;
    std::vector<Pending> _pending;
};
