// The road bricks' data of each map theme: the picture name prefix, how many numbered variants each piece shape has,
// and the weights of the random picks. Read once from its data module and checked field by field.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Piece shapes with numbered variants, in the order of kBrickShapeKeys.
enum class BrickShape : std::uint8_t {
    U,
    D,
    L,
    R,
    LR,
    UD,
    LD,
    LU,
    RD,
    RU,
    LRD,
    LRU,
    LUD,
    RUD,
    LRUD,
    UD2,
    LR2,
    UD3,
    LR3,
    NT_UDSE,
    NT_LRSE,
    NT_U,
    NT_D,
    NT_L,
    NT_R,
    NT_UD,
    NT_LR,
    NT_UD2,
    NT_LR2,
    Count
};
inline constexpr std::size_t kBrickShapeCount = static_cast<std::size_t>(BrickShape::Count);

// Weight lists of the random picks, in the order of kBrickWeightKeys.
enum class BrickWeights : std::uint8_t {
    UD1IMG,
    LR1IMG,
    R1IMG,
    RD1IMG,
    RU1IMG,
    LRD1IMG,
    LUD1IMG,
    NTUD2,
    NTLR2,
    NTUD2IMG,
    NTLR2IMG,
    UD3,
    UD2,
    LR3,
    LR2,
    UD2IMG,
    LR2IMG,
    LR3IMG,
    UD3IMG,
    Count
};
inline constexpr std::size_t kBrickWeightCount = static_cast<std::size_t>(BrickWeights::Count);

// One theme's entries.
struct BrickTheme {
    std::string prefix;  // "brick_st"
    std::array<int, kBrickShapeCount> imgNo{};
    std::array<std::vector<double>, kBrickWeightCount> weights;  // an absent list is empty
    int flipXY = 0;  // percent chance that a straight piece is mirrored along its run

    int count(BrickShape shape) const { return imgNo[static_cast<std::size_t>(shape)]; }
    std::span<const double> weightsOf(BrickWeights list) const { return weights[static_cast<std::size_t>(list)]; }
};

class BrickConfig {
public:
    static constexpr std::string_view kModule = "res/config/brick_config";

    // Reads a module; every field that is missing or wrong prints one line naming the module and the field, and
    // the theme goes on with that field empty (a shape without variants draws nothing).
    static BrickConfig read(std::string_view module);
    static const BrickConfig& shipped();

    // The entries of "ST" or "XD"; nullptr for a theme the module lacks.
    const BrickTheme* theme(std::string_view index) const;

private:
    std::map<std::string, BrickTheme, std::less<>> _themes;
};
