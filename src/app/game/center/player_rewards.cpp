// The level rewards, the gold-shell drop plan, chapter unlocks, the holiday star gate, chapter medals and
// achievement claims of the player data centre.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/game/center/player_clock.h"
#include "app/game/center/player_data_center.h"
#include "app/game/center/player_data_hooks.h"
#include "app/game/config/achieve_config.h"
#include "app/game/config/medal_config.h"
#include "app/game/other/enum.h"
#include "morvix/log.h"
#include "morvix/table.h"

namespace {

struct HolidayLevelGate {
    int levelId;
    int stars;
};

// Stars needed to enter each holiday level.
constexpr std::array<HolidayLevelGate, 5> shengDanLvCfg{{
    {10001, 66},
    {10002, 78},
    {10003, 90},
    {10004, 102},
    {10005, 114},
}};

// Achievement type under which claims are kept, by task id; a value of 1 means claimed.
constexpr int kClaimedFlagType = 9;

// A reward figure worked out from the data tables, as a count the record may take: a broken table gives absurd
// products, which must not overflow the conversion (the sign stays, as cards below one take pearls away).
int boundedCount(double amount) {
    constexpr auto limit = static_cast<double>(PlayerDataCenter::kMaxAwardCount);
    // std::clamp would pass NaN through, and converting that to int is undefined.
    if (std::isnan(amount)) return 0;
    return static_cast<int>(std::clamp(amount, -limit, limit));
}

int starField(const morvix::Value& rewardRow, const char* prefix, int stars) {
    // The column name is the prefix plus the star count, so "sp" with 3 stars reads "sp3".
    return boundedCount(rewardRow[std::string(prefix) + std::to_string(stars)].asNumber());
}

}  // namespace

/* BONUS RECORD */

PlayerDataCenter::AddAttr PlayerDataCenter::calPlayerLvAttr(std::optional<int> lv) const {
    const int heroLevel = lv.value_or(static_cast<int>(kvNumber("level")));
    AddAttr sum;
    const morvix::Value& rows = gem("playerLevel");
    // Levels past the table add nothing, so the walk stops at its end.
    const int last = std::min(heroLevel, static_cast<int>(rows.length()));
    // The bonuses add up over the levels: a level 3 hero gets rows 1, 2 and 3 together, not row 3
    // alone.
    for (int i = 1; i <= last; ++i) {
        const morvix::Value& levelRow = rows[i];
        sum.gemAdd += levelRow["gemAddition"].asNumber();
        sum.shellAdd += levelRow["shellAddition"].asNumber();
        sum.dressAdd += levelRow["dressAddition"].asNumber();
    }
    return sum;
}

PlayerDataCenter::AddAttr PlayerDataCenter::calDressAttr() const {
    const morvix::Value& dress = _playerTable[kvNumber("dress_id", 1)];
    return {dress["gemAddition"].asNumber(), dress["shellAddition"].asNumber(), dress["dressAddition"].asNumber()};
}

// The level rewards and the shell plan read this stored sum, not the tables, so a new level or
// dress counts there only once this has run.
void PlayerDataCenter::updateAddAttr() {
    const AddAttr level = calPlayerLvAttr();
    const AddAttr dress = calDressAttr();
    _addAttr = {level.gemAdd + dress.gemAdd, level.shellAdd + dress.shellAdd, level.dressAdd + dress.dressAdd};
}

/* LEVEL REWARD */

morvix::Value PlayerDataCenter::tollgateAwardRow(int levelId) const {
    const morvix::Table* rows = gem("tollgateAward").table();
    if (rows == nullptr) {
        return {};
    }
    const morvix::Value& own = rows->get(levelId);
    // The index alone proves nothing: a row is the level's own only if its lv says so too.
    if (own["lv"].asInt() == levelId && own.isTable()) {
        return own;
    }
    // No own row: search every row from the highest index down; a row of another level at the index: search
    // from the level's index down.
    std::vector<std::int64_t> indexes;
    rows->forEach([&](const morvix::Value& key, const morvix::Value&) {
        // For level 8, a row of another level at index 8 limits the search to indexes up to 8.
        // With nothing at index 8 every index is a candidate, and the lv test below does the
        // sorting out.
        if (key.isNumber() && (own.isNil() || key.asInt() <= levelId)) {
            indexes.push_back(key.asInt());
        }
    });
    std::sort(indexes.rbegin(), indexes.rend());
    for (const std::int64_t index : indexes) {
        const morvix::Value& candidate = rows->get(index);
        if (index >= 1 && candidate["lv"].isNumber() && candidate["lv"].asInt() <= levelId) {
            return candidate;
        }
    }
    return {};
}

std::optional<PlayerDataCenter::FinishAward> PlayerDataCenter::calGameFinishAward(int levelId, int stars,
                                                                                  int goldShells) {
    // A lost level pays nothing and also leaves the active cards unused.
    if (stars < 1) {
        return std::nullopt;
    }
    const morvix::Value rewardRow = tollgateAwardRow(levelId);
    const auto old = _xx_num.find(levelId);
    FinishAward award;
    // Compares with the stars held before this win, so the new result must be stored after this
    // call, or the first three-star bonus is lost.
    award.first_star3 = stars == 3 && (old == _xx_num.end() || old->second.xx.value_or(0) < 3);

    // The extras are each worked out from this base and then added, not multiplied together. With
    // gemAdd 25 and a row value of 10 the base is floor(12.5) = 12; a first three-star win adds 12
    // and a card with the factor 2 adds 12 more, 36 in all.
    const int pearls = boundedCount(std::floor((1 + _addAttr.gemAdd / 100) * starField(rewardRow, "star", stars)));
    award.base_zzNum = pearls;
    award.fs3_zzNum = award.first_star3 ? pearls : 0;
    if (_buffs.contains(goodsNo(GoodsId::doublePearlCard))) {
        award.buff3_zzNum = boundedCount(pearls * (goodsData(goodsNo(GoodsId::doublePearlCard)) - 1));
    }
    if (_buffs.contains(goodsNo(GoodsId::quadruplePearlCard))) {
        award.buff5_zzNum = boundedCount(pearls * (goodsData(goodsNo(GoodsId::quadruplePearlCard)) - 1));
    }
    award.base_dsNum = starField(rewardRow, "sp", stars);
    award.dslv_dsNum = boundedCount(_addAttr.dressAdd);
    award.fs3_dsNum = award.first_star3 ? starField(rewardRow, "sp", 3) : 0;
    // Collected shells are paid only up to the whole part of the bonus: 9 collected with a
    // shellAdd of 5.8 pay 5.
    award.base_slNum = std::min(goldShells, boundedCount(std::floor(_addAttr.shellAdd)));

    const Change reward = change();
    const int totalPearls = award.base_zzNum + award.fs3_zzNum + award.buff3_zzNum + award.buff5_zzNum;
    const int totalFragments = award.base_dsNum + award.dslv_dsNum + award.fs3_dsNum;
    for (const auto& [goods, count] :
         {std::pair{goodsNo(GoodsId::pearl), totalPearls}, std::pair{goodsNo(GoodsId::dressFragment), totalFragments},
          std::pair{goodsNo(GoodsId::goldShell), award.base_slNum}}) {
        // A card factor below one can bring the pearl total to zero or less. The award then still
        // shows the figures, but nothing is taken from the record.
        if (count > 0) {
            addGoodsData(goods, count);
        }
    }
    consumeBuffs();
    return award;
}

void PlayerDataCenter::consumeBuffs() {
    // Each active card costs one piece and is reported as used, whether or not its kind changed
    // this award; _buffs itself is not emptied here.
    for (const int card : _buffs) {
        addGoodsData(card, -1);
        _hooks->useItem(card, 1);
    }
}

/* GOLD-SHELL DROP PLAN */

std::set<int> PlayerDataCenter::ProductionOfShells(int levelId, int enemyCount, double bonus) {
    const int fullChance = bonus > 0 ? 50 : 20;
    const int cap = static_cast<int>(std::floor(_addAttr.shellAdd));
    const int levelMax = static_cast<int>(tollgateAwardRow(levelId)["shellFactor"].asInt());
    int target = cap;
    bool mayExceed = true;
    // The target is the smallest of the player's cap, the level's maximum and half the enemies.
    // When either limit cuts it, no extra may be added: cap 10, maximum 8 and 12 enemies give
    // exactly 6. With cap 4, maximum 8 and 20 enemies, 0 to 3 extra may join the 4.
    if (cap > levelMax) {
        target = levelMax;
        mayExceed = false;
    }
    if (target > enemyCount * 0.5) {
        target = static_cast<int>(std::floor(enemyCount * 0.5));
        mayExceed = false;
    }
    const int extra = std::min(3, 2 * cap);

    int count = 0;
    if (random(1, 100) <= fullChance) {
        count = mayExceed ? target + random(0, extra) : target;
    } else if (target > 1) {
        // A draw up to this share picks from the lower half. With a target of 7 that means 0 to 3
        // shells, otherwise 3 to 7; a bonus makes the lower half less likely.
        const int lowShare = bonus > 0 ? 30 : 65;
        const int half = target / 2;
        count = random(0, 100) <= lowShare ? random(0, half) : random(half, target);
    } else {
        count = random(0, std::max(target, 0));
    }

    std::set<int> ordinals;
    // Must come before the draw and the division below, which need at least one enemy and one
    // shell.
    if (count <= 0 || enemyCount <= 0) {
        return ordinals;
    }
    int position = random(1, enemyCount);
    // Spreads the shells over the wave: 20 enemies and 4 shells give steps of 1 to 5. Crowded
    // plans still get steps up to 3, as with 10 enemies and 5 shells.
    const double stepBound = std::max(static_cast<double>(enemyCount) / count, 3.0);
    while (true) {
        position += random(1, static_cast<int>(stepBound));
        if (position > enemyCount) {
            position -= enemyCount;
        }
        // Meeting a place already taken ends the plan, so the set may hold fewer shells than were
        // drawn.
        if (!ordinals.insert(position).second || --count == 0) {
            break;
        }
    }
    return ordinals;
}

/* CHAPTER UNLOCKS AND THE HOLIDAY GATE */

const morvix::Value& PlayerDataCenter::chapterUnlock(int chapter) const {
    const morvix::Value& unlock = gem("unlock_level")[chapter];
    if (!unlock.isTable()) {
        morvix::logf("res/config/gem_system: no unlock_level row for chapter %d; it stays locked", chapter);
    }
    return unlock;
}

int PlayerDataCenter::unlockTollgateLv(int chapter, bool isQuery) {
    const morvix::Value& unlock = chapterUnlock(chapter);
    // -1 means locked and 0 means the stars suffice; with isQuery the chapter is only checked, not
    // opened.
    if (!unlock.isTable() || _xxCount < unlock["starNum"].asNumber()) {
        return -1;
    }
    if (!isQuery) {
        openChapter(chapter);
    }
    return 0;
}

int PlayerDataCenter::unlockTollgateLvByZZ(int chapter, bool isQuery) {
    const morvix::Value& unlock = chapterUnlock(chapter);
    if (!unlock.isTable()) {
        return -1;
    }
    // With enough stars nothing is paid and nothing is opened here, even without isQuery; opening
    // by stars is left to unlockTollgateLv().
    if (_xxCount >= unlock["starNum"].asNumber()) {
        return 0;
    }
    return payPearls(unlock["coins"].asInt(), isQuery, [&] { openChapter(chapter); });
}

void PlayerDataCenter::openChapter(int chapter) {
    const Change unlock = change();
    saveKVdata("cur_tollgate_lv", chapter);
    const int firstLevel = (chapter - 1) * kLevelsPerChapter + 1;
    // Progress is only raised: a player already past the chapter's first level keeps the higher
    // one.
    if (kvNumber("cur_tollgate") < firstLevel) {
        saveKVdata("cur_tollgate", firstLevel);
    }
}

// A level not in the holiday table is let in. The gate is filled only on refusal: level 10002 with
// 70 stars returns false and {70, 78}.
bool PlayerDataCenter::chkCanInToLv(int levelId, HolidayGate* gate) const {
    for (const HolidayLevelGate& entry : shengDanLvCfg) {
        if (entry.levelId == levelId && _xxCount < entry.stars) {
            if (gate != nullptr) {
                *gate = {_xxCount, entry.stars};
            }
            return false;
        }
    }
    return true;
}

/* CHAPTER MEDALS */

void PlayerDataCenter::saveMedalData(int chapter) {
    // The time is when the medal falls due, a random wait from now. The map and the table row are
    // written together so that both hold the same medal.
    const MedalRow medal{now() + random(MedalCfg::cdMin, MedalCfg::cdMax), MedalCfg::awardId,
                         random(MedalCfg::numMin, MedalCfg::numMax)};
    _medal[chapter] = medal;
    writeRow("tbl_medal", {{"id", chapter}, {"time", medal.time}, {"aw_id", medal.aw_id}, {"aw_num", medal.aw_num}});
}

std::optional<PlayerDataCenter::MedalRow> PlayerDataCenter::queryMedalData(int chapter) const {
    const auto found = _medal.find(chapter);
    return found != _medal.end() ? std::optional<MedalRow>(found->second) : std::nullopt;
}

std::optional<PlayerDataCenter::MedalRow> PlayerDataCenter::getMedalAward(int chapter, bool isQuery) {
    const auto medal = queryMedalData(chapter);
    // A chapter without a stored medal gives nothing, so saveMedalData() must have run for it
    // once.
    if (!medal || now() <= medal->time) {
        return std::nullopt;
    }
    if (!isQuery) {
        const Change claim = change();
        addGoodsData(medal->aw_id, medal->aw_num);
        // Replaces the claimed medal with the next one, which starts a new wait. The local medal
        // is a copy, so the caller still gets the one just paid.
        saveMedalData(chapter);
    }
    return medal;
}

/* ACHIEVEMENTS */

int PlayerDataCenter::getAchieveAward(int taskId, bool isQuery) {
    const auto type = achieveTaskType(taskId);
    const morvix::Value& task = gem("task")[taskId];
    if (!type || !task.isTable()) {
        return -1;
    }
    const std::int64_t count = queryAchieveData(static_cast<int>(*type), 1).value_or(0);
    if (count < task["achieveNum"].asNumber()) {
        return -1;
    }
    if (queryAchieveData(kClaimedFlagType, taskId).value_or(0) == 1) {
        return -2;
    }
    if (!isQuery) {
        const Change claim = change();
        // The claimed flag is set only after the grant worked, so a failed one leaves the task
        // open to claim.
        if (!grantAward(task["award"], task["awardNum"], "task " + std::to_string(taskId))) {
            return -1;
        }
        addAchieveData(kClaimedFlagType, taskId, 1);
    }
    return 0;
}
