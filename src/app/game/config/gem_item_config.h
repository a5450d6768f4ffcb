// Goods ids of the player's stock and their icons: the sprite-sheet frame drawn wherever a goods item is shown.
#pragma once

#include <cstdint>
#include <string_view>

enum class GoodsId : int {
    pearl = 1,
    shovel = 2,  // opens gold shells
    doublePearlCard = 3,
    goldShellCard = 4,  // more gold shells drop in battle
    quadruplePearlCard = 5,
    doubleFragmentCard = 6,
    goldShell = 7,
    redShell = 8,
    dressFragment = 9,
    vitality = 10,
    goldCard = 11,  // more battle coins at the start
    speedCard = 12,
    superBomb = 13,
};

// Dress n is held as the goods id written "10" followed by the digits of n (dress 3 is 103, dress 12 is 1012).
std::int64_t dressGoodsId(int dressId);

struct GemItemRes {
    // The icon frame of goods 1 to 13; empty for any other id, dresses included.
    static std::string_view icon(int goodsId);
    static std::string_view icon(GoodsId id) { return icon(static_cast<int>(id)); }
};
