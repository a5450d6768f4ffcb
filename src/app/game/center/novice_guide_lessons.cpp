/*
 * Holds five scripted lessons and runs the one that the config assigns to the battle's level. exec
 * queues the first battle's opening steps; after that update calls the lesson's check on each
 * frame, which compares _stage and the running state with the battle (its stage, items, hero
 * orders, devices), then queues the next step or ends the running one. A step's start action shows
 * its pieces, and its end action undoes what outlives them, such as build marks or the hold on the
 * map. The checks repeat their queue calls until the step starts, so their conditions may hold for
 * many frames.
 */
#include "app/game/center/novice_guide_lessons.h"

#include <cmath>

#include "app/game/center/config_center.h"
#include "app/game/center/novice_guide_cells.h"
#include "app/game/center/novice_guide_center.h"
#include "app/game/center/player_data_center.h"
#include "app/game/center/player_interaction_center.h"
#include "app/game/center/rungame_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/other/type_info.h"
#include "app/ui/game_ui/game_hud.h"
#include "app/ui/wdiget/map_cells.h"

namespace {

using Step = NoviceGuideCenter::Step;

using namespace guide_cells;

// Level 3: the goods of the last bonus card, the quadruple pearls.
constexpr int kLastCardGoods = 5;
// A hand over a box points with its tip: a fifth of its width in, half its height up.
constexpr eng::Vec2 kBoxHandAnchor{0.2f, 0.5f};
// The new stage's countdown shows at the screen's centre when the hero is set free: the caption stands above it.
constexpr float kAboveCountdown = 200.0f;
// A tap posts a run to the tapped cell's centre; this near counts as that cell.
constexpr float kRunReach = 20.0f;
// Layers of the bonus-card lesson, which lies over the level start panel.
constexpr int kCardCaptionZ = 1000010;
// By rising number the lesson stacks its mask at 100000, the hand at 100002, the box at 1000009
// and the caption at 1000010.
constexpr int kCardBoxZ = 1000009;
constexpr int kCardHandZ = 100002;
constexpr int kCardMaskZ = 100000;

int currentStage() {
    return g_rungameCenter != nullptr ? g_rungameCenter->_curStageId : 0;
}

// Returns the hero only while it is alive and has its logic control, so callers can read its order
// queue without further checks; null otherwise. The battle's model must exist.
TestPlayer* liveHero() {
    TestPlayer* hero = g_gameModel->_player;
    return hero != nullptr && hero->_isLive && hero->_logicCtrl != nullptr ? hero : nullptr;
}

bool heroRunsTo(int cell) {
    const TestPlayer* hero = liveHero();
    if (hero == nullptr || hero->_logicCtrl->_waitQueue.empty()) return false;
    // Only the last order in the queue is judged, so a run to the cell with another order behind
    // it does not count.
    const StateData& order = hero->_logicCtrl->_waitQueue.back();
    // Looked up by name once; after that, orders are told apart by the address of their type
    // record.
    static const TypeItem* const run = &TypeInfo::get("GoToPosCtrl");
    if (order.className != run) return false;
    const morvix::Value& destination = order.data["destination"];
    const eng::Vec2 centre = map_cells::centreOf(cell);
    // Each axis is judged alone and the limit is exclusive: a destination 12 off in x and 19 off
    // in y counts, one 20 off in x does not.
    return std::abs(destination["x"].asNumber() - centre.x) < kRunReach &&
           std::abs(destination["y"].asNumber() - centre.y) < kRunReach;
}

// Counts the first bag entry alone, matching item_icon_1, the icon from which the items lesson
// drags; an empty bag gives 0.
int firstItemCount() {
    const std::vector<GameModel::BagEntry>& bag = g_gameModel->_trap;
    return bag.empty() ? 0 : bag.front().num;
}

Object* deviceOn(int cell) {
    return g_gameModel->getNoSpaceData(cell, 1);
}

// A step that only shows something and leaves nothing to undo.
Step showing(double delay, std::function<void()> codeStart) {
    return {.delay = delay, .codeStart = std::move(codeStart), .codeEnd = {}};
}

// An unset reader answers false, where calling the empty std::function would throw.
bool reads(const std::function<bool(const Object&)>& read, const Object& device) {
    return read && read(device);
}

}  // namespace

NoviceGuideLessons::NoviceGuideLessons(NoviceGuideCenter& guide) : _guide(guide), _pieces(guide) {}

bool NoviceGuideLessons::serves(Row row) {
    // Picked at the first call: the tutorial is made before the battle loads the text table's copy.
    if (!_row) {
        // Set before the search, so a level that matches no row is not searched for again on every
        // frame. The loop runs on after a match: of two rows with the same level, the later in the
        // list wins.
        _row = 0;
        for (const Row each : {kFirstBattle, kItems, kWaterBox, kDrawbridge, kBonusCards}) {
            if (g_configCenter != nullptr &&
                g_configCenter->getNoviceGuideConfigData(each)["Level"].asInt() == _guide.level()) {
                _row = each;
            }
        }
    }
    return *_row == row;
}

// Hidden once the player has started the battle; a HUD without the button never counts as started.
bool NoviceGuideLessons::startHidden() {
    // Found once: the button lives as long as the HUD, which outlives the battle's tutorial.
    if (_startButton == nullptr) {
        const GameHud* hud = g_gameModel->_gameUILayer;
        _startButton = hud != nullptr ? hud->seekWidget("startBtn") : nullptr;
    }
    return _startButton != nullptr && !_startButton->isVisible();
}

// Reads the "time" of a step's record as a number of hand pulses rather than as seconds. The
// config centre must exist.
int NoviceGuideLessons::pulses(int step) const {
    return static_cast<int>(g_configCenter->getNoviceGuideData(_guide.level(), step)["time"].asInt());
}

void NoviceGuideLessons::exec() {
    if (!serves(kFirstBattle)) return;
    // With _stage at 0 only step 1 becomes due here; steps 2 to 4 wait in the queue, and each is
    // armed by the end of the one before it.
    _guide.addWaitGuide(1, showing(0.2, [this] {
                            if (const auto gold = NoviceGuidePieces::widget("goldLabel")) {
                                _pieces.caption(NoviceGuidePieces::screen(*gold + eng::Vec2{-10, -90}), true);
                                _pieces.mask(NoviceGuidePieces::screen(*gold + eng::Vec2{-10, 0}), 140);
                            }
                        }));
    _guide.addWaitGuide(2, buildStep(1, kFirstPlace));
    _guide.addWaitGuide(3, buildStep(2, kSecondPlace));
    _guide.addWaitGuide(4, startStep());
}

void NoviceGuideLessons::update() {
    if (serves(kFirstBattle)) firstBattle();
    if (serves(kItems)) items();
    if (serves(kWaterBox)) waterBox();
    if (serves(kDrawbridge)) drawbridge();
    if (serves(kBonusCards)) bonusCards();
}

/* FIRST BATTLE */

Step NoviceGuideLessons::buildStep(int slot, int cell) {
    return {.delay = slot == 1 ? 0.2 : 1.2,
            .codeStart =
                [this, slot, cell] {
                    const GameModel& model = *g_gameModel;
                    const auto from = NoviceGuidePieces::widget("tower_icon_" + std::to_string(slot));
                    // No tower for the slot, or no place on the cell: nothing can be built as asked.
                    _targetGone = !from || model._canBuildTowerData.size() < static_cast<std::size_t>(slot) ||
                                  map_cells::markOf(cell) != map_cells::kTowerPlace;
                    _pieces.bottomCaption();
                    _pieces.targetMarker(cell);
                    if (from) _pieces.dragHand(*from, cell);
                    // Restricted last: the check above has to read the level's own mark, because
                    // this call writes a tower place on the cell and the check would then find
                    // what it had just been given.
                    _guide.forceSetTowerTar({cell});
                },
            .codeEnd =
                [this] {
                    // Step 2's restriction blanks the cell of step 3. Without this restore, step 3
                    // would find no tower place there and end at once.
                    _guide.resetTabData();
                    g_gameCtrl->UIPause();
                }};
}

Step NoviceGuideLessons::startStep() {
    return {.delay = 1.2,
            .codeStart =
                [this] {
                    const auto button = NoviceGuidePieces::widget("startBtn");
                    // The flag is shared between steps, so each step whose check reads it sets it
                    // anew at its start.
                    _targetGone = !button;
                    if (button) {
                        _pieces.pulsingHand(NoviceGuidePieces::screen(*button));
                        _pieces.caption(NoviceGuidePieces::screen(*button + eng::Vec2{0, -108}), true);
                        _pieces.mask(NoviceGuidePieces::screen(*button), 150);
                    }
                    // Map touches stay off until this step ends, while unlockUi lifts the lock
                    // that the start of the step has just set; without it the start button would
                    // stay forbidden.
                    _guide.holdMap(true);
                    _guide.unlockUi();
                },
            .codeEnd =
                [this] {
                    _guide.holdMap(false);
                    // The pauses of the two build steps, which kept theirs for the player to start the battle.
                    g_gameCtrl->resume();
                    g_gameCtrl->resume();
                }};
}

Step NoviceGuideLessons::springStep(int cell) {
    // Has no end action: endOnRun ends the step once the hero is ordered to the cell.
    return showing(3.0, [this, cell] {
        _pieces.pulsingHand(NoviceGuidePieces::cell(cell));
        _pieces.caption(NoviceGuidePieces::cell(cell, {-20, -140}), true);
        _pieces.mask(NoviceGuidePieces::cell(cell), 200);
    });
}

void NoviceGuideLessons::endOnRun(int cell) {
    if (!_guide.isRunning()) return;
    // The hold is taken after the step has ended and outlasts it, so that no further tap sends the
    // hero elsewhere before the device has answered. watchSpring or drawbridge gives the map back.
    if (heroRunsTo(cell)) {
        _guide.over();
        _guide.holdMap(true);
    } else if (liveHero() == nullptr) {
        // Nobody is left to walk there.
        _guide.over();
    }
}

bool NoviceGuideLessons::watchSpring(int cell) {
    TestPlayer* hero = liveHero();
    // An empty queue means the run is over, so the hero is sent to the cell again; the player
    // cannot do it while the map is held.
    if (hero != nullptr && _guide.holdsMap() && hero->_logicCtrl->_waitQueue.empty()) {
        PlayerInteractionCenter::runHeroTo(*hero, map_cells::centreOf(cell));
    }
    const Object* spring = deviceOn(cell);
    // Without its spring the lesson cannot go on: it counts as thrown, so the map is not held for good.
    if (spring != nullptr && !reads(g_noviceGuideDeviceReads.springFired, *spring)) return false;
    // Reached again on later idle frames of the same stage; releaseMap does nothing once the hold
    // is gone.
    _guide.releaseMap();
    return true;
}

void NoviceGuideLessons::freeHero() {
    // firstBattle calls this on each frame until step 6 starts. The test lets the status be set
    // once, so the hero is not put back to "breath" while it already moves.
    if (_guide._playerBehaviourStatus != 1) return;
    _guide._playerBehaviourStatus = 0;
    if (TestPlayer* hero = g_gameModel->_player)
        hero->setStatus(StatusSlot::curBehaviourState, morvix::Value("breath"));
}

void NoviceGuideLessons::firstBattle() {
    const int stage = _guide._stage;
    if (_guide.isRunning()) {
        // A step that found its target missing ends at the first check after its start, so the
        // chain goes on instead of waiting for something that cannot happen.
        if (stage == 4 && (startHidden() || _targetGone)) _guide.over();
        // Passing true keeps the pause through the build steps: steps 2, 3 and 4 take one count
        // each, then over gives back the one of step 4 and that step's end action the other two.
        if (stage == 2 && (g_gameModel->queryTower(kFirstPlace) || _targetGone)) _guide.over(true);
        if (stage == 3 && (g_gameModel->queryTower(kSecondPlace) || _targetGone)) _guide.over(true);
    }
    if (_guide.isIdle() && stage == 4 && currentStage() == 2) {
        _guide.addWaitGuide(5, showing(2.0, [this] {
                                _pieces.caption(NoviceGuidePieces::cell(kSecondWaveCell, {0, -80}), true);
                                _pieces.mask(NoviceGuidePieces::cell(kSecondWaveCell), 150);
                            }));
    }
    if (_guide.isIdle() && _guide._stage == 5 && currentStage() == 3) {
        freeHero();
        // No check here ends this step, nor steps 1 and 5: they go by time-out or touch, as "time"
        // and "force" in their records allow.
        _guide.addWaitGuide(6, showing(0.1, [this] {
                                _pieces.bandCaption(NoviceGuidePieces::screenCentre() + eng::Vec2{0, kAboveCountdown});
                                _pieces.pulsingHand(NoviceGuidePieces::cell(kRunCell));
                                _guide.unlockUi();
                            }));
    }
    if (_guide.isIdle() && _guide._stage == 6 && startHidden()) _guide.addWaitGuide(7, springStep(kFirstSpring));
    // The stage stays at 7 after its step has ended. While the step runs, endOnRun looks for the
    // order; once idle, watchSpring waits for the spring, beginning in the same frame.
    if (_guide._stage == 7) {
        endOnRun(kFirstSpring);
        if (_guide.isIdle() && watchSpring(kFirstSpring)) _guide._firstSpringTeach = true;
    }
    if (_guide.isIdle() && _guide._stage == 7 && _guide._firstSpringTeach) {
        _guide.addWaitGuide(8, springStep(kSecondSpring));
    }
    if (_guide._stage == 8) {
        endOnRun(kSecondSpring);
        // The result is not needed, as no step follows; the call keeps the hero going and gives
        // the map back.
        if (_guide.isIdle()) watchSpring(kSecondSpring);
    }
}

/* ITEMS */

Step NoviceGuideLessons::itemStep(int cell) {
    return {.delay = 0.2,
            .codeStart =
                [this, cell] {
                    const auto from = NoviceGuidePieces::widget("item_icon_1");
                    // Read before forceSetTrapTar below, which writes a trap place on this very
                    // cell.
                    _targetGone = map_cells::markOf(cell) != map_cells::kTrapPlace;
                    _pieces.bottomCaption();
                    _pieces.targetMarker(cell);
                    if (from) _pieces.dragHand(*from, cell);
                    _guide.forceSetTrapTar({cell});
                },
            .codeEnd = [this] { _guide.resetTabData(); }};
}

Step NoviceGuideLessons::boxesStep() {
    return showing(0.2, [this] {
        _pieces.bottomCaption();
        const int count = pulses(4);
        _pieces.pulsingHand(NoviceGuidePieces::cell(kFarBoxes[0]), count, {}, kBoxHandAnchor);
        // Both hands get the same count, so only the second carries the call that ends the step.
        _pieces.pulsingHand(
            NoviceGuidePieces::cell(kFarBoxes[1]), count, [this] { _guide.over(); }, kBoxHandAnchor);
    });
}

void NoviceGuideLessons::items() {
    const int stage = _guide._stage;
    // Kept from the start of the check: a step that ends further down lets step 3 be queued only
    // on the next frame, while the last line asks afresh and can queue the boxes at once.
    const bool idle = _guide.isIdle();
    if (idle && stage == 0 && startHidden()) {
        // A hint, not a step: it neither pauses nor locks, and its caption is never shown.
        _guide._stage = 1;
        _pieces.pulsingHand(NoviceGuidePieces::cell(kBoxCell), pulses(1), {}, kBoxHandAnchor);
    }
    // The hint has set _stage to 1 without a start, which is what lets step 2 become due, since
    // the chain arms only _stage + 1.
    if (idle && _guide._stage == 1 && firstItemCount() > 0) _guide.addWaitGuide(2, itemStep(kFirstTrapPlace));
    if (idle && _guide._stage == 2 && firstItemCount() > 0) _guide.addWaitGuide(3, itemStep(kSecondTrapPlace));
    // With two items at the start, the first trap takes the count from 2 to 1 and ends step 2; the
    // second takes it from 1 to 0 and ends step 3.
    if (_guide.isRunning() && _guide._stage == 2 && (firstItemCount() < 2 || _targetGone)) _guide.over();
    if (_guide.isRunning() && _guide._stage == 3 && (firstItemCount() < 1 || _targetGone)) _guide.over();
    if (_guide.isIdle() && _guide._stage == 3) _guide.addWaitGuide(4, boxesStep());
}

/* ONE-STEP LESSONS */

void NoviceGuideLessons::waterBox() {
    // The start of the step moves _stage to 1, so this test lets the lesson through only once.
    if (!_guide.isIdle() || _guide._stage != 0 || currentStage() != 2) return;
    _guide.addWaitGuide(1, showing(0.2, [this] {
                            _pieces.caption(NoviceGuidePieces::cell(kWaterBoxCell, {0, -80}), true);
                            _pieces.mask(NoviceGuidePieces::cell(kWaterBoxCell, {0, -20}), 140);
                        }));
}

void NoviceGuideLessons::drawbridge() {
    if (_guide.isIdle() && _guide._stage == 0 && startHidden()) {
        _guide.addWaitGuide(1, showing(0.2, [this] {
                                const eng::Vec2 anchor = map_cells::centreOf(kSwitchCell) + eng::Vec2{0, -40};
                                _pieces.pulsingHand({anchor + eng::Vec2{-20, 60}, true});
                                _pieces.caption({anchor + eng::Vec2{0, -50}, true}, true);
                                _pieces.mask({anchor, true}, 120);
                            }));
    }
    // While the step is queued but not started, _stage is still 0 and nothing below runs.
    if (_guide._stage != 1) return;
    endOnRun(kSwitchCell);
    if (!_guide.isIdle()) return;
    const Object* bridge = deviceOn(kBridgeCell);
    // Without its bridge the lesson cannot go on: the map is given back rather than held for good.
    if (bridge == nullptr || reads(g_noviceGuideDeviceReads.bridgeOpen, *bridge)) {
        _guide.releaseMap();
        // Moves past the lesson's only step, so the test above fails from now on and the bridge is
        // no longer read.
        _guide._stage = 2;
    }
}

void NoviceGuideLessons::bonusCards() {
    if (!_guide.isIdle() || _guide._stage != 0 || g_playerDataCenter == nullptr ||
        g_playerDataCenter->queryGoodsData(kLastCardGoods) < 1) {
        return;
    }
    _guide.addWaitGuide(1, {.delay = 0.2,
                            .codeStart =
                                [this] {
                                    const eng::Vec2 centre = NoviceGuidePieces::screenCentre();
                                    // Refers to the local centre, so it must not be kept or handed
                                    // to a piece for use after this start action.
                                    const auto at = [&centre](float x, float y) {
                                        return NoviceGuidePieces::screen(centre + eng::Vec2{x, y});
                                    };
                                    _pieces.caption(at(360, 42), true, kCardCaptionZ, kCardBoxZ);
                                    _pieces.pulsingHand(at(420, -200), std::nullopt, {}, {0.5f, 0.5f}, kCardHandZ);
                                    _pieces.mask(at(380, -180), 100, kCardMaskZ);
                                    // Stays true for exactly as long as the step runs: over calls
                                    // the end action below whether a touch or the time-out ended
                                    // it.
                                    _guide._cardBuffNovice = true;
                                },
                            .codeEnd = [this] { _guide._cardBuffNovice = false; }});
}
