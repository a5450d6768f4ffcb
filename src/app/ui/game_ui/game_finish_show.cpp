// What the end-of-level screen plays on the outcome: the result and hero skeletons, the music and the fireworks.
#include <string>

#include "app/app_random.h"
#include "app/game/center/audio_center.h"
#include "app/game/center/config_center.h"
#include "app/game/center/player_data_center.h"
#include "app/ui/game_ui/game_finish_ui.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "engine/action/actions.h"
#include "engine/scene/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"

namespace {

// The draw order within the screen: the hero stands over the result, and the fireworks at 999
// cover both and the buttons while staying just under a dialog at kDialogZ.
constexpr int kResultZ = 0;
constexpr int kHeroZ = 1;
constexpr int kFireworksZ = 999;
constexpr float kHeroScale = 1.2f;
constexpr eng::Vec2 kHeroAt{0.0f, -230.0f};  // from the screen's centre, between the buttons
constexpr int kFirstThreeStarTag = 4;
constexpr float kFireworkDelayMin = 0.5f;
constexpr float kFireworkDelayMax = 1.0f;
constexpr int kFireworkSpreadX = 600;
constexpr int kFireworkLow = 200;
constexpr int kFireworkHigh = 400;

std::shared_ptr<eng::SkeletonAnimation> skeleton(const std::string& stem) {
    return eng::SkeletonAnimation::createWithFile(stem + ".json", stem + ".atlas");
}

// The animation once, then its loop.
void playThenLoop(eng::SkeletonAnimation* body, const std::string& once, const std::string& loop) {
    // A skeleton whose files gave nothing simply plays nothing, so playOutcome needs no checks of
    // its own.
    if (body == nullptr) return;
    body->clearTrack(0);
    body->setAnimation(0, once, false);
    body->addAnimation(0, loop, true);
}

}  // namespace

// Runs in the constructor, before the result is known, so the skeletons are only placed here;
// playOutcome gives them their animations.
void GameFinishUi::createSkeletons() {
    const eng::Vec2 centre = modal::screenCentre();
    if ((_spine = skeleton("skel_jiesuan"))) {
        _spine->setPosition(centre);
        addChild(_spine, kResultZ);
    }
    // Dress 1 stands in both when nothing is stored and when there is no player data.
    const int dress = g_playerDataCenter != nullptr ? static_cast<int>(g_playerDataCenter->kvNumber("dress_id", 1)) : 1;
    const morvix::Value record = g_configCenter != nullptr ? g_configCenter->getPlayerData(dress) : morvix::Value();
    if ((_spinePlayer = skeleton("skel_" + record["properties"]["name"].toString()))) {
        _spinePlayer->setPosition(centre + kHeroAt);
        _spinePlayer->setScale(kHeroScale);
        addChild(_spinePlayer, kHeroZ);
    }
}

void GameFinishUi::playOutcome() {
    if (_isWin) {
        // The conditional yields a temporary optional, which the const reference keeps alive to
        // the end of this block.
        const auto& award = _record ? _record->award() : std::nullopt;
        // Three stars won for the first time play victory_4 and then victory_4_loop; three stars
        // won again play victory_3. The number is at least 1, since setIsWin lets no result
        // without a star count as a win.
        const int tag = award && award->first_star3 ? kFirstThreeStarTag : _xxNum;
        const std::string victory = "victory_" + std::to_string(tag);
        playThenLoop(_spine.get(), victory, victory + "_loop");
        playThenLoop(_spinePlayer.get(), "win", _xxNum >= 3 ? "win_loop2" : "win_loop");
        if (g_audioCenter != nullptr) g_audioCenter->playBGM("music_victory", false);
        yanhuaParticle();
    } else {
        playThenLoop(_spine.get(), "lose", "lose_loop");
        playThenLoop(_spinePlayer.get(), "lose", "lose_loop");
        if (g_audioCenter != nullptr) g_audioCenter->playBGM("music_lose", false);
    }
}

// Two stars launch a firework every second, three stars one every 0.4 s, and fewer launch none.
void GameFinishUi::yanhuaParticle() {
    if (_xxNum < 2) return;
    const float period = _xxNum >= 3 ? 0.4f : 1.0f;
    // The delay is drawn inside the callback, so each launch gets a fresh one: a draw of 50 gives
    // 0.5 + 0.5 * 0.5 = 0.75 s. It runs as an action of its own, so the repeating sequence does
    // not wait for it and bursts can overlap.
    auto launch = eng::CallFunc::create([this] {
        const float delay = kFireworkDelayMin + (kFireworkDelayMax - kFireworkDelayMin) *
                                                    static_cast<float>(appRandom::uniform(0, 100)) / 100.0f;
        runAction(
            eng::Sequence::create({eng::DelayTime::create(delay), eng::CallFunc::create([this] { firework(); })}));
    });
    runAction(eng::RepeatForever::create(eng::Sequence::create({eng::DelayTime::create(period), launch})));
}

void GameFinishUi::firework() {
    auto burst = eng::ParticleSystem::create(appRandom::uniform(1, 2) == 1 ? "yanhua_1.plist" : "yanhua_2.plist");
    if (!burst) return;
    const eng::Vec2 centre = modal::screenCentre();
    burst->setPosition(centre + eng::Vec2{static_cast<float>(appRandom::uniform(-kFireworkSpreadX, kFireworkSpreadX)),
                                          static_cast<float>(appRandom::uniform(kFireworkLow, kFireworkHigh))});
    // The launches go on as long as the screen does, so finished bursts would otherwise pile up as
    // children.
    burst->setAutoRemoveOnFinish(true);
    addChild(burst, kFireworksZ);
}
