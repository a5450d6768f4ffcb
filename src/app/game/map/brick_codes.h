// What the battle model's brick table holds for a cell, and the classes of codes the tiling rules test.
#pragma once

enum BrickCode : int {
    NoBrick = 0,
    NormalBrick = 101,  // road where traps may be built
    NarrowBrick = 102,  // road where no trap may be built
    SpawnBrick = 103,
    MergedNormalBrick = 104,  // covered by a picture of two or three cells
    DeviceCell = 105,
    MergedNarrowBrick = 106,  // paired by the narrow pass
};

constexpr bool isAnyBrick(int code) {
    return code > 100;
}
constexpr bool isEmptyCell(int code) {
    return code < 100;
}
constexpr bool isNarrowBrick(int code) {
    return code == NarrowBrick || code == MergedNarrowBrick;
}
constexpr bool isOtherBrick(int code) {
    return isAnyBrick(code) && !isNarrowBrick(code);
}
