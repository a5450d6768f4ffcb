// The enemies' own skills: the bite on touching the hero, and the leap over the hazards on the road to the hero.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/game/ctrl/state/attack_ctrl.h"
#include "app/game/skill/jump_skill.h"
#include "app/game/skill/nor_attack.h"
#include "app/game/skill/skill_battle.h"

namespace skill_test {
namespace {

constexpr int kCrab = 1;

class EnemySkillsTest : public SkillBattleTest {
protected:
    // A crab standing on the hero, offset by `by`.
    NorEnemy& crabAtHero(eng::Vec2 by = {}) {
        NorEnemy& crab = spawn(kCrab, 1, cellOf(hero().getPosition()));
        crab._node->setPosition(hero().getPosition() + by);
        return crab;
    }
    static NorAttack& biteOf(const NorEnemy& enemy) {
        return static_cast<NorAttack&>(*enemy._skillsObjSet.at("norAttack"));
    }
    static JumpSkill& jumpOf(const NorEnemy& enemy) {
        return static_cast<JumpSkill&>(*enemy._skillsObjSet.at("JumpSkill"));
    }
    double heroHp() { return hero().getStatus(StatusSlot::curHp).asNumber(); }
    // Whether the bite takes the hero's hit points within that many frames.
    bool bitesWithin(int count) {
        const double before = heroHp();
        for (int i = 0; i < count && heroHp() == before; ++i) frames(1);
        return heroHp() < before;
    }
};

TEST_F(EnemySkillsTest, NoBiteInTheAirWhileStrugglingOrAfterTheHeroFellThenOnTheNextScan) {
    const struct {
        const char* what;
        std::function<void(NorEnemy&, bool)> hold;
    } cases[] = {
        {"airborne", [](NorEnemy& e, bool on) { e._spaceZ.ground = !on; }},
        {"struggling", [](NorEnemy& e, bool on) { e.setStatus(StatusSlot::inStruggle, on, true); }},
        {"hero fallen", [this](NorEnemy&, bool on) { hero()._hasLive = !on; }},
    };
    for (const auto& c : cases) {
        NorEnemy& crab = crabAtHero();
        c.hold(crab, true);
        EXPECT_FALSE(bitesWithin(20)) << c.what;
        c.hold(crab, false);
        // The next decimation frame comes within five.
        EXPECT_TRUE(bitesWithin(DecFrameCenter::PFRAME)) << c.what;
        runActions(AttackCtrl::kLeapTime + 0.05f);
        frames(2);
    }
}

TEST_F(EnemySkillsTest, ABiteAfterTheHerosRevival) {
    hero()._hasLive = false;
    NorEnemy& before = crabAtHero();
    EXPECT_FALSE(bitesWithin(20));
    post(hero(), "reborn", "RebornCtrl");
    frames(2);
    ASSERT_TRUE(hero()._hasLive);
    before._node->setPosition(hero().getPosition() + eng::Vec2(500.0f, 0.0f));
    crabAtHero();
    EXPECT_TRUE(bitesWithin(DecFrameCenter::PFRAME + 1));
}

TEST_F(EnemySkillsTest, TheContactRadiusIsHalfBothWidthsWhateverTheHeights) {
    const double reach = hero()._collideSize.width / 2.0 + 50.0 / 2.0;  // the crab is 50 wide and 40 high
    const struct {
        eng::Vec2 by;
        bool bites;
    } cases[] = {{{static_cast<float>(reach) - 1.0f, 0.0f}, true},
                 {{static_cast<float>(reach) + 1.0f, 0.0f}, false},
                 {{static_cast<float>(reach), 0.0f}, false},
                 {{0.0f, static_cast<float>(reach) - 1.0f}, true}};
    for (const auto& c : cases) {
        NorAttack& bite = biteOf(crabAtHero(c.by));
        bite.onAttack(0.0f);
        EXPECT_EQ(bite._hasOver, c.bites) << c.by.x << "," << c.by.y;
    }
}

// A packet the state machine drops (here: the crab jumps first) does not spend the bite.
TEST_F(EnemySkillsTest, ABiteTurnedDownIsAskedForAgain) {
    NorEnemy& crab = crabAtHero();
    post(crab, "jump", "JumpCtrl", record({{"target", point(crab.getPosition())}}));
    biteOf(crab).onAttack(0.0f);
    EXPECT_TRUE(biteOf(crab)._hasOver);
    frames(1);
    EXPECT_FALSE(biteOf(crab)._hasOver);
    bool bit = false;
    for (int i = 0; i < 120 && !bit; ++i) {
        frames(1);
        runActions(1.0f / 60.0f);
        bit = job<AttackCtrl>(crab) != nullptr;
    }
    EXPECT_TRUE(bit);
}

class JumpSkillTest : public EnemySkillsTest {
protected:
    void SetUp() override {
        EnemySkillsTest::SetUp();
        // One row of road the width of the map; the crab at its left end, the hero at its right end.
        const int y = g_supFunction->getCoordYByNo(cellOf(hero().getPosition()));
        for (int x = 0; x < model()._gridNum.width; ++x) {
            const int no = g_supFunction->getNoByCoord(g_supFunction->getCoordXByNo(1) + x, y);
            row.push_back(no);
            model()._pathData[no] = 1;
            g_pathFinding->setNodeInfByNo(no, true);
        }
        hero()._node->setPosition(centre(row.back()));
        crab = &spawn(kCrab, 1, row.front());
        crab->_node->setPosition(centre(row.front()));
        crab->_logicCtrl->_waitQueue.clear();
        g = model()._gridSize.width;
    }
    void hazard(int index, const std::string& name = "spikeweed") { model().insertNoData(row[index], name, &mark); }
    // The landing the crab posted, if it posted one.
    std::optional<eng::Vec2> landing(bool* ill = nullptr) const {
        for (const StateData& packet : crab->_logicCtrl->_waitQueue) {
            if (packet.stateText.asString() != "jump") continue;
            if (ill != nullptr) *ill = packet.data["ill"].truthy();
            const Value& target = packet.data["target"];
            return eng::Vec2{static_cast<float>(target["x"].asNumber()), static_cast<float>(target["y"].asNumber())};
        }
        return std::nullopt;
    }
    void lookAhead(Direction facing) {
        crab->setStatus(StatusSlot::curJob, "chase", true);
        crab->setStatus(StatusSlot::curDir, static_cast<int>(facing), true);
        jumpOf(*crab).check();
    }

    std::vector<int> row;
    NorEnemy* crab = nullptr;
    float g = 0.0f;
    Object mark;  // stands for the hazard filed in a cell
};

TEST_F(JumpSkillTest, TheLandingLiesBeyondTheRunOfHazards) {
    ASSERT_GE(row.size(), 6u);
    const struct {
        int hazards;
        float landX;  // from the crab's start
    } cases[] = {
        {1, 2.0f - 0.6f},  // the first safe step point, pulled back
        {2, 3.0f - 0.6f},
        {4, 4.0f - 0.6f},  // the walk ends after four cells: 0.6 short of the fourth step point
    };
    for (const auto& c : cases) {
        crab->_logicCtrl->_waitQueue.clear();
        for (int i = 1; i <= c.hazards; ++i) hazard(i);
        jumpOf(*crab).readyJump();
        const std::optional<eng::Vec2> at = landing();
        ASSERT_TRUE(at) << c.hazards;
        EXPECT_NEAR(at->x, centre(row[0]).x + c.landX * g, 0.01) << c.hazards;
        EXPECT_NEAR(at->y, centre(row[0]).y, 0.01) << c.hazards;
    }
}

TEST_F(JumpSkillTest, APathEndingAmongTheHazardsLandsOnItsEnd) {
    hero()._node->setPosition(centre(row[2]));
    hazard(1);
    hazard(2);
    jumpOf(*crab).readyJump();
    EXPECT_EQ(landing(), centre(row[2]));
}

TEST_F(JumpSkillTest, OnGlueTheLeapIsAHalfCellHop) {
    model().insertNoData(row[0], "gluefloor", &mark);
    hazard(1);
    const eng::Vec2 from = centre(row[0]) + eng::Vec2(0.4f * g, 0.0f);
    crab->_node->setPosition(from);
    lookAhead(Direction::Right);
    bool ill = false;
    EXPECT_EQ(landing(&ill), from + eng::Vec2(0.5f * g, 0.0f));
    EXPECT_TRUE(ill);
}

TEST_F(JumpSkillTest, TheLookAheadLeapsOnlyTowardsAHazardItJumps) {
    const struct {
        const char* what;
        const char* filed;
        Direction facing;
        eng::Vec2 at;  // the crab's place, from its cell's centre
        bool leaps;
    } cases[] = {
        {"spike weed ahead", "spikeweed", Direction::Right, {0.4f, 0.0f}, true},
        {"devour trap ahead", "devourtrap", Direction::Right, {0.4f, 0.0f}, true},
        {"black hole ahead", "blackhole", Direction::Right, {0.4f, 0.0f}, false},
        {"facing none", "spikeweed", Direction::None, {0.4f, 0.0f}, false},
        {"look-ahead in its own cell", "spikeweed", Direction::Right, {0.0f, 0.0f}, false},
    };
    for (const auto& c : cases) {
        crab->_logicCtrl->_waitQueue.clear();
        model()._noData.erase(row[1]);
        hazard(1, c.filed);
        crab->_node->setPosition(centre(row[0]) + c.at * g);
        lookAhead(c.facing);
        EXPECT_EQ(landing().has_value(), c.leaps) << c.what;
    }
}

TEST_F(JumpSkillTest, NothingLiesAheadPastTheRowsEnd) {
    // A spike weed in the first cell of the row above, which a look past the row's end must not reach.
    model().insertNoData(row.back() + 1, "spikeweed", &mark);
    hero()._node->setPosition(centre(row.front()));
    crab->_node->setPosition(centre(row.back()) + eng::Vec2(0.4f * g, 0.0f));
    lookAhead(Direction::Right);
    EXPECT_FALSE(landing());
}

}  // namespace
}  // namespace skill_test
