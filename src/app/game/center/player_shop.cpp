// The shop, revivals, dresses, the vitality and pearl offers, the gold-shell opening, the seven-day sign-in and
// the top bar's red points of the player data centre.
#include <algorithm>

#include "app/game/center/player_clock.h"
#include "app/game/center/player_data_center.h"
#include "app/game/center/player_data_hooks.h"
#include "app/game/center/player_stored_range.h"
#include "app/game/config/achieve_config.h"
#include "app/global_var.h"
#include "morvix/log.h"
#include "morvix/table.h"

namespace {

// kOwnedOrLater covers two outcomes: the dress is already owned, or a video was requested and its
// goods come with the video's callback. kNotEnough is also returned when the wanted row is missing
// from its table, so it does not always mean too few pearls.
enum : int { kOk = 0, kNotEnough = -1, kOwnedOrLater = -2 };

constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kPearlVideoScene = 1;
constexpr int kVitVideoScene = 2;
constexpr int kVideoOffer = 0;
constexpr int kVitPointsOffer = 1;

}  // namespace

// The balance is tested before isQuery, so a query gets the answer a purchase would get but
// changes nothing. A price equal to the balance passes: with 30 pearls, 30 is accepted and 31
// refused. grant runs before this returns, so callers may capture their locals by reference.
int PlayerDataCenter::payPearls(std::int64_t price, bool isQuery, const std::function<void()>& grant) {
    if (queryGoodsData(goodsNo(GoodsId::pearl)) < price) {
        return kNotEnough;
    }
    if (!isQuery) {
        // The Change lives to the end of the block, so the payment and the grant both happen
        // within it.
        const Change purchase = change();
        addGoodsData(goodsNo(GoodsId::pearl), -price);
        grant();
    }
    return kOk;
}

/* GOODS, REVIVAL AND DRESSES */

std::int64_t PlayerDataCenter::goodsPrice(int goodsId) const {
    return gem("goods")[goodsId]["price"].asInt();
}

int PlayerDataCenter::buyGoods(int goodsId, bool isQuery) {
    const morvix::Value& goods = gem("goods")[goodsId];
    if (!goods.isTable()) {
        morvix::logf("res/config/gem_system: no goods %d to buy", goodsId);
        return kNotEnough;
    }
    const std::int64_t price = goodsPrice(goodsId);
    return payPearls(price, isQuery, [&] {
        addGoodsData(goodsId, 1);
        _hooks->buyGoods(goodsId, 1, static_cast<int>(price));
    });
}

// No goods are added here: the grant only reports the sale, and kOk tells the caller that the
// price has been paid.
int PlayerDataCenter::buyReborn() {
    return payPearls(reborn_price_gem, false, [&] { _hooks->buyGoods(kRebornAnalyticsId, 1, reborn_price_gem); });
}

int PlayerDataCenter::buyDress(int dressId, bool isQuery) {
    const std::int64_t ownership = dressGoodsId(dressId);
    // Ownership is kept as a goods count of 1 under an id derived from the dress. Testing it
    // before the row and the price keeps an owned dress from being charged again.
    if (queryGoodsData(ownership) == 1) {
        return kOwnedOrLater;
    }
    const morvix::Value& dress = _playerTable[dressId];
    if (!dress.isTable()) {
        morvix::logf("res/config/common: no dress %d to buy", dressId);
        return kNotEnough;
    }
    const std::int64_t price = dress["price"].asInt();
    return payPearls(price, isQuery, [&] {
        addGoodsData(ownership, 1);
        _hooks->buyDress(dressId, static_cast<int>(price));
    });
}

/* OFFERS */

int PlayerDataCenter::buyVit(int offerId, bool isQuery, std::function<void()> callback) {
    const morvix::Value& offer = gem("vit")[offerId];
    if (!offer.isTable()) {
        morvix::logf("res/config/gem_system: no vitality offer %d", offerId);
        return kNotEnough;
    }
    const std::int64_t data = offer["data"].asInt();
    if (offer["type"].asInt() == kVideoOffer) {
        // This lambda may run after buyVit has returned, so it holds its own copy of data and
        // takes over callback. The pearl branch below can capture by reference because payPearls
        // calls its grant at once.
        _hooks->playAdVideo(kVitVideoScene, [this, data, callback = std::move(callback)] {
            addVit(data);
            _hooks->buyGoods(goodsNo(GoodsId::vitality), static_cast<int>(data), 0);
            if (callback) {
                callback();
            }
        });
        return kOwnedOrLater;
    }
    const std::int64_t price = offer["price"].asInt();
    return payPearls(price, isQuery, [&] {
        if (offer["vitType"].asInt() == kVitPointsOffer) {
            addVit(data);
        } else {
            // A running period is extended from its end; otherwise a new one starts now.
            const double freeUntil = std::max(kvNumber("free_vit_time"), static_cast<double>(now()));
            // With data 2 at time 1000, a period ending at 4600 moves to 4600 + 7200 = 11800,
            // while one that ended at 500 restarts from 1000 and ends at 8200. The cap keeps the
            // stored end inside the range for times.
            saveKVdata("free_vit_time", std::min(freeUntil + static_cast<double>(data) * kSecondsPerHour,
                                                 static_cast<double>(stored_range::kMaxTime)));
            _hooks->updateVit();
        }
        _hooks->buyGoods(goodsNo(GoodsId::vitality), static_cast<int>(data), static_cast<int>(price));
    });
}

void PlayerDataCenter::buyGem(int offerId, bool /*isQuery*/, std::function<void()> callback) {
    // A count equal to the limit is already refused. The count rises only in the video's callback
    // below, so a video that never calls back uses up none of the day's offers.
    if (kvNumber("get_free_pearls_times") >= free_pearls_times_day) {
        _hooks->showTips(kNoFreePearlsTextId);
        return;
    }
    const morvix::Value& offer = gem("gem")[offerId];
    if (!offer.isTable()) {
        morvix::logf("res/config/gem_system: no pearl offer %d", offerId);
        return;
    }
    const std::int64_t data = offer["data"].asInt();
    _hooks->playAdVideo(kPearlVideoScene, [this, data, callback = std::move(callback)] {
        // Pearls, count and time are written within one Change, and the caller's callback runs
        // last, when it can already read the new values.
        const Change reward = change();
        addGoodsData(goodsNo(GoodsId::pearl), data);
        _hooks->buyGoods(goodsNo(GoodsId::pearl), static_cast<int>(data), 0);
        saveKVdata("get_free_pearls_times", kvNumber("get_free_pearls_times") + 1);
        saveKVdata("get_free_pearls_last_time", now());
        if (callback) {
            callback();
        }
    });
}

/* GOLD SHELLS */

std::variant<int, std::vector<morvix::Value>> PlayerDataCenter::openShell(bool isTen, bool isQuery) {
    const std::int64_t stock = queryGoodsData(goodsNo(GoodsId::goldShell));
    if (stock < 1) {
        return kNotEnough;
    }
    if (isQuery) {
        return kOk;
    }
    const Change opening = change();
    // A ten-fold opening takes what there is: 7 shells give 7 rolls, 25 give 10.
    const std::int64_t n = isTen ? std::min<std::int64_t>(stock, 10) : 1;
    const morvix::Value& table = gem("shell");
    std::vector<morvix::Value> drawn;
    for (std::int64_t i = 0; i < n; ++i) {
        const int roll = random(1, g_gemOpenShellOutputs);
        morvix::Value hit;
        // The rows' gailv values act as cumulative limits, so they must ascend. With limits 50, 80
        // and 100, a roll of 50 takes row 1 and 51 takes row 2, which therefore covers 30 rolls.
        for (std::size_t k = 1; k <= table.length(); ++k) {
            if (table[k]["gailv"].asNumber() >= roll) {
                hit = table[k];
                break;
            }
        }
        // A shell is only taken for a prize it gives: a hole in the table must not eat the player's shells.
        if (!hit.isTable()) {
            morvix::logf("res/config/gem_system: shell roll %d finds no prize row; that shell stays unopened", roll);
            continue;
        }
        drawn.push_back(hit);
    }
    const auto opened = static_cast<std::int64_t>(drawn.size());
    if (opened > 0) {
        // Shells are taken by prizes found, not by rolls: ten rolls with one miss cost nine
        // shells. The prizes follow afterwards, so shells won here cannot lengthen the same
        // opening.
        addGoodsData(goodsNo(GoodsId::goldShell), -opened);
        _hooks->useItem(goodsNo(GoodsId::goldShell), static_cast<int>(opened));
    }
    for (const morvix::Value& prize : drawn) {
        grantGoods(prize["goodsId"].asInt(), prize["num"].asInt());
    }
    return drawn;
}

/* SEVEN-DAY SIGN-IN */

std::int64_t PlayerDataCenter::signInDay(std::int64_t signInSeconds) const {
    return signInSeconds / kSecondsPerDay;
}

PlayerDataCenter::Attendance PlayerDataCenter::queryAttendance() const {
    const auto first = static_cast<std::int64_t>(kvNumber("attend_first_time"));
    if (first == 0) {
        return {1, 1};
    }
    const std::int64_t today = signInDay(now() + kSignInClockOffset);
    const std::int64_t lastDay = signInDay(static_cast<std::int64_t>(kvNumber("attend_last_time")));
    // The first sign-in counts as day 1: begun on day 100, the streak stands at 3 on day 102.
    const int index = static_cast<int>(today - signInDay(first) + 1);
    if (today == lastDay + 1) {
        return {1, index};
    }
    // One missed day breaks the streak, and the next claim is day 1 again.
    if (today >= lastDay + 2) {
        return {1, 1};
    }
    // What remains is today's claim already made, or a clock set back before the last claim.
    // Neither can be claimed, and the second reports day 1.
    return today == lastDay ? Attendance{0, index} : Attendance{0, 1};
}

morvix::Value PlayerDataCenter::getAttendanceAward() {
    const Attendance state = queryAttendance();
    if (state.claimable == 0) {
        return {};
    }
    const std::int64_t ct = now() + kSignInClockOffset;
    const morvix::Value& days = gem("qiandao");
    // A streak longer than the table starts over: with seven rows, day 8 pays row 1 and moves
    // attend_first_time to today, so tomorrow counts as day 2.
    const bool newCycle = state.day == 1 || state.day > static_cast<int>(days.length());
    const int index = newCycle ? 1 : state.day;
    // Without the day's row (the economy table missing or broken, reported at start-up) there is nothing to grant,
    // and the streak must not move for a claim that gave nothing.
    if (!days[index].isTable()) {
        return {};
    }
    if (newCycle) {
        saveKVdata("attend_first_time", ct);
    }
    saveKVdata("attend_last_time", ct);

    // The caller gets its own record: the economy table itself is never changed.
    const morvix::Value award = morvix::Value::newTable();
    days[index].table()->forEach([&](const morvix::Value& key, const morvix::Value& value) { award.set(key, value); });
    // Set after the copy, so it replaces an id the row itself may carry.
    award.set("id", index);
    return award;
}

morvix::Value PlayerDataCenter::claimAttendance() {
    // Opened before getAttendanceAward, so the saved sign-in times and the granted goods belong to
    // the same Change.
    const Change claim = change();
    const morvix::Value row = getAttendanceAward();
    const morvix::Value& awards = row["award"];
    const morvix::Value& counts = row["awardNum"];
    for (std::size_t i = 1; i <= awards.length(); ++i) {
        grantAward(awards[i], counts[i], "qiandao day " + row["id"].toString());
    }
    return row;
}

/* RED POINTS */

std::vector<bool> PlayerDataCenter::calRedPoint() {
    // Every check below is a query, so nothing is bought or claimed. Each loop stops at its first
    // hit, and slots 1 and 4 stay false.
    std::vector<bool> flags(5, false);
    for (int dress = 1; dress <= _playerDressMaxn && !flags[0]; ++dress) {
        flags[0] = buyDress(dress, true) == kOk;
    }
    for (int task = 1; task <= kAchieveTaskCount && !flags[2]; ++task) {
        flags[2] = getAchieveAward(task, true) == kOk;
    }
    // A query of openShell returns an int on both of its paths; with a real opening std::get would
    // throw.
    flags[3] = std::get<int>(openShell(true, true)) == kOk;
    return flags;
}
