/*
 * Computes the goods ids of dresses and looks up the icon frame of the numbered goods.
 */
#include "app/game/config/gem_item_config.h"

#include <array>

// The scale grows to the first power of ten above dressId, at least 10. For dress 12 it becomes
// 100, giving 1000 + 12 = 1012; dress 10 also needs 100, hence the <= in the loop.
std::int64_t dressGoodsId(int dressId) {
    // Wide enough for "10" before the digits of any int.
    std::int64_t scale = 10;
    while (scale <= dressId) scale *= 10;
    return 10 * scale + dressId;
}

// Icons sit in GoodsId order, with id 1 at index 0.
std::string_view GemItemRes::icon(int goodsId) {
    static constexpr std::array<std::string_view, 13> kIcons{
        "qiandao_zhenzhu.png",       "card_tieqiao.png",       "card_double_zhenzhu.png", "card_jiacheng_jinbeike.png",
        "card_quadrup_zhenzhu.png",  "card_double_pifusp.png", "card_jinbeike.png",       "card_hongbeike.png",
        "card_shizhuangsuipian.png", "card_tili.png",          "card_jiacheng_jinbi.png", "card_jiasu_jiasuka.png",
        "zhadan1_btn.png",
    };
    return goodsId >= 1 && goodsId <= static_cast<int>(kIcons.size()) ? kIcons[goodsId - 1] : std::string_view{};
}
