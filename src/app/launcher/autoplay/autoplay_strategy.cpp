/*
 * Makes the strategy for a style and holds the decisions that come before normal play. An empty
 * Intent means "do nothing now", while nullopt means the caller must decide for itself.
 */
#include "app/launcher/autoplay/autoplay_strategy.h"

#include "app/launcher/autoplay/casual_strategy.h"
#include "app/launcher/autoplay/reference_strategy.h"

std::unique_ptr<AutoplayStrategy> AutoplayStrategy::create(AutoplayStyle style) {
    switch (style) {
        case AutoplayStyle::casual:
            return std::make_unique<CasualStrategy>();
        case AutoplayStyle::builder:
            return std::make_unique<ReferenceStrategy>(false);
        case AutoplayStyle::idle:
            return std::make_unique<IdleStrategy>();
        case AutoplayStyle::strong:
            // The strong style leaves the switch for the final return, which also serves a value
            // outside the enum.
            break;
    }
    return std::make_unique<ReferenceStrategy>();
}

std::optional<Intent> AutoplayStrategy::beforeOrAfterTheBattle(const BattleView& view) {
    // The outcome is tested first, so a decided battle gets no tap even with a briefing open.
    if (view.outcome != BattleView::Outcome::running) return Intent{};
    if (view.briefingOpen) return view.briefingButton ? tapAt(*view.briefingButton) : Intent{};
    return std::nullopt;
}

Intent IdleStrategy::decide(const BattleView& view) {
    if (const std::optional<Intent> early = beforeOrAfterTheBattle(view)) return *early;
    if (view.startButton) return tapAt(*view.startButton);
    return {};
}
