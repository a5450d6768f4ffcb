#include "app/game/center/sdk_center.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "app/SDK/analytics_helper.h"
#include "app/SDK/carrier_sdk_helper.h"
#include "app/SDK/channel_interface.h"
#include "app/SDK/platform_switch.h"
#include "app/SDK/portal_sdk_helper.h"
#include "app/SDK/scene_bundle_ad.h"
#include "app/SDK/video_ad_port.h"
#include "app/game/config/lang_config.h"
#include "app/ui/tollgate_ui/tips_panel.h"
#include "morvix/log.h"

namespace {

// The analytics vocabulary, sent in Chinese in both languages; it is not the shop's naming (goods 6 is the
// double-fragment card there), and the service's reports are keyed by exactly these texts.
constexpr std::array<std::string_view, 14> kItemNames{
    "珍珠",   "铁锹",     "双倍珍珠卡", "金贝壳加成卡", "四倍倍珍珠卡", "双倍金贝壳卡", "金贝壳",
    "红贝壳", "时装碎片", "体力",       "金币卡",       "加速卡",       "炸弹",         "复活",
};

constexpr std::string_view kLevelUpItem = "升级到";
constexpr std::string_view kChannelPortal = "portal";
constexpr std::string_view kChannelCarrier = "carrier";

}  // namespace

SdkCenter::SdkCenter() : SdkCenter(Switches{}, SdkSettings::shipped(), &SceneBundleAd::getInstance()) {}

SdkCenter::SdkCenter(const Switches& switches, const SdkSettings& settings, VideoAdPort* adPort, PromptFn prompt)
    : _openSdk(switches.openSdk),
      _openAdSdk(switches.openAdSdk),
      _channelSdkType(switches.channelSdkType),
      _settings(settings),
      _adPort(adPort),
      _prompt(prompt ? std::move(prompt) : PromptFn(raiseTipPanel)) {
    if (!_openSdk) return;
    const std::string& platform = eng::Device::getInstance().getPlatformId();
    if (platform == PlatformSwitch::kIos) {
        _analyticsHelper = &AnalyticsHelper::getInstance();
        const bool started = _analyticsHelper->startSDKForIos(_settings.analyticsAppId, _settings.analyticsChannelId);
        morvix::logf("analytics service %s", started ? "started" : "did not start");
        _analyticsHelper->sendAccount();
        _analyticsHelper->sendEvent(std::string(AnalyticsEventIdMap::start_game));
        initAdVideo();
    } else if (platform == PlatformSwitch::kAndroid) {
        // The Android host starts the analytics service itself before the game runs.
        _analyticsHelper = &AnalyticsHelper::getInstance();
        _analyticsHelper->sendAccount();
        _analyticsHelper->sendEvent(std::string(AnalyticsEventIdMap::start_game));
        if (_channelSdkType > 0) _channelSdk = std::make_unique<ChannelInterface>();
    } else if (platform == PlatformSwitch::kWindows) {
        _openSdk = false;
    } else {
        throw std::runtime_error("undefine platform : " + platform);
    }
}

SdkCenter::~SdkCenter() = default;

std::optional<std::string> SdkCenter::ItemName(int id) {
    if (id < 1 || id > static_cast<int>(kItemNames.size())) return std::nullopt;
    return std::string(kItemNames[static_cast<std::size_t>(id - 1)]);
}

bool SdkCenter::onPhone() const {
    return PlatformSwitch::platformIs(PlatformSwitch::kIos) || PlatformSwitch::platformIs(PlatformSwitch::kAndroid);
}

bool SdkCenter::recordsOpen() const {
    return _openSdk && onPhone() && _analyticsHelper;
}

/* ANALYTICS RECORDS */

void SdkCenter::intoLv(int lv) const {
    if (!recordsOpen()) return;
    _analyticsHelper->sendTollgateBegin(std::to_string(lv));
}

void SdkCenter::gameFinish(int lv, int stars) const {
    if (!recordsOpen()) return;
    const std::string mission = std::to_string(lv);
    if (stars >= 3) {
        _analyticsHelper->sendEvent(std::string(AnalyticsEventIdMap::tollgate_three_star) + "_" + mission);
        _analyticsHelper->sendTollgateCompleted(mission);
    } else if (stars >= 1) {
        _analyticsHelper->sendTollgateCompleted(mission);
    } else {
        _analyticsHelper->sendTollgateFailed(mission);
    }
}

bool SdkCenter::hasItemName(const std::optional<std::string>& item, int id) {
    // The wrapper treats a missing name as a programming error; a caller's unknown id is reported and the record
    // dropped rather than stopping the game over a statistics record.
    if (!item) morvix::logf("analytics: no item name for id %d; the record is dropped", id);
    return item.has_value();
}

void SdkCenter::buyGoods(int id, int num, int price) const {
    if (!recordsOpen()) return;
    const std::optional<std::string> item = ItemName(id);
    if (hasItemName(item, id)) _analyticsHelper->sendItemPurchase(item, num, price);
}

void SdkCenter::levelUp(int lv, int price) const {
    if (!recordsOpen()) return;
    _analyticsHelper->sendItemPurchase(std::string(kLevelUpItem) + std::to_string(lv), 1, price);
    _analyticsHelper->setAccountLevel(lv);
}

void SdkCenter::buyDress(int id, int price) const {
    if (!recordsOpen()) return;
    std::optional<std::string> name;
    if (g_langConfig) {
        const morvix::Value& entry = g_langConfig->PlayerDressConfig[id]["name"];
        if (entry.isString()) name = std::string(entry.asString());
    }
    if (hasItemName(name, id)) _analyticsHelper->sendItemPurchase(name, 1, price);
}

void SdkCenter::useItem(int id, int num) const {
    if (!recordsOpen()) return;
    const std::optional<std::string> item = ItemName(id);
    if (hasItemName(item, id)) _analyticsHelper->sendItemUse(item, num);
}

/* VIDEO ADS */

void SdkCenter::playAdVideo(std::function<void()> callback, std::optional<int> sceneType) const {
    if (!_openAdSdk || !onPhone() || PlatformSwitch::platformIs(PlatformSwitch::kAndroid)) {
        _prompt(kNoVideoTip);
        return;
    }
    if (!_adPort) return;
    _adPort->showBusySpinner();
    _adPort->awardCallback(std::move(callback));
    _adPort->showAdWithSceneType(sceneType.value_or(kFreePearlsScene));
}

void SdkCenter::playAdInterstitial() const {
    if (!_openAdSdk || !onPhone() || !_adPort) return;
    _adPort->showAdWithSceneType(kInterstitialScene);
}

void SdkCenter::initAdVideo() const {
    if (!_openAdSdk) return;
    initSceneAdVideo();
}

void SdkCenter::initSceneAdVideo() const {
    if (_adPort) _adPort->initialize(_settings.videoAdAppId);
}

/* CHANNEL */

void SdkCenter::channelViewMoreGames() const {
    if (_channelSdkType > 0 && _channelSdk) _channelSdk->viewMoreGames();
}

bool SdkCenter::IsPortalChannel() const {
    return _settings.channelType == kChannelPortal;
}

bool SdkCenter::IsCarrierChannel() const {
    return _settings.channelType == kChannelCarrier;
}

void SdkCenter::portalRecycle(const native::BridgeCallback& cb) const {
    PortalSDKHelper::getInstance().recycle(cb);
}

void SdkCenter::carrierRecycle(const native::BridgeCallback& cb) const {
    CarrierSDKHelper::getInstance().recycle(cb);
}
