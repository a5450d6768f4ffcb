/*
 * Builds a goods icon with its plus and count, and plays the flight that ends by removing it. make
 * already starts the fade of the two parts on their own timers, while fly moves and fades the
 * icon, so a caller runs fly straight after make to keep them in step.
 */
#include "app/ui/tollgate_ui/award_fly.h"

#include <string>
#include <vector>

#include "app/game/config/gem_item_config.h"
#include "engine/action/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace award_fly {

namespace {

constexpr float kRise = 300.0f;
constexpr float kRiseTime = 0.6f;
constexpr float kHold = 0.2f;
constexpr float kFadeTime = 0.2f;
constexpr float kPartsFadeAt = 0.8f;
constexpr float kPartsFadeTime = 0.3f;
constexpr std::uint8_t kFadedOpacity = 20;
constexpr float kCountScale = 0.6f;

}  // namespace

std::shared_ptr<eng::Node> make(int goodsId, std::int64_t count, const Look& look) {
    std::shared_ptr<eng::Node> icon = morvix::pFactory::spriteCreate(std::string(GemItemRes::icon(goodsId)));
    if (!icon) icon = eng::Node::create<eng::Node>();
    icon->setScale(look.iconScale);
    const eng::Size& size = icon->getContentSize();
    std::shared_ptr<eng::Node> plus = morvix::pFactory::spriteCreate("add.png");
    std::shared_ptr<eng::Node> number = eng::Label::createWithBMFont("number_0.fnt", std::to_string(count));
    // The parts are children of the icon, so x runs in its unscaled space. With no gap, an icon
    // 100 wide puts the plus at 100, and a plus 30 wide puts the count at 130.
    float x = size.width + look.gap;
    for (const std::shared_ptr<eng::Node>& part : {plus, number}) {
        if (!part) continue;
        const bool isCount = part == number;
        if (isCount) part->setScale(kCountScale);
        part->setAnchorPoint({0.0f, 0.5f});
        part->setPosition({x, size.height / 2 + (isCount ? look.countRaise : 0.0f)});
        x += part->getContentSize().width * part->getScale() + look.gap;
        // The delay equals the rise plus the hold of fly. This fade would last until 1.1 s, but
        // the icon is removed at 1.0 s and takes the parts with it before they reach the faded
        // opacity.
        part->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kPartsFadeAt), eng::FadeTo::create(kPartsFadeTime, kFadedOpacity)}));
        icon->addChild(part);
    }
    return icon;
}

void fly(eng::Node& icon, std::function<void()> afterRise, std::function<void()> atEnd) {
    std::vector<std::shared_ptr<eng::FiniteTimeAction>> steps{eng::MoveBy::create(kRiseTime, {0.0f, kRise})};
    if (afterRise) steps.push_back(eng::CallFunc::create(std::move(afterRise)));
    steps.push_back(eng::DelayTime::create(kHold));
    steps.push_back(eng::FadeTo::create(kFadeTime, kFadedOpacity));
    if (atEnd) steps.push_back(eng::CallFunc::create(std::move(atEnd)));
    steps.push_back(eng::RemoveSelf::create());
    icon.runAction(eng::Sequence::create(std::move(steps)));
}

}  // namespace award_fly
