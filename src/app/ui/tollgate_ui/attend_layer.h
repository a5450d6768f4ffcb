// The seven-day sign-in panel over the title screen: the days already claimed carry a mark, today's waiting
// reward glows, and the claim grants the day's goods and flies them up before the panel takes input again.
#pragma once

#include <memory>

#include "app/ui/tollgate_ui/title_panel.h"
#include "morvix/value.h"

class AttendLayer;

// The sign-in panel that exists, or null; the title screen reads it before opening one by itself.
inline AttendLayer* g_attendLayerUI = nullptr;

class AttendLayer : public TitlePanel {
public:
    static constexpr int kDays = 7;

    AttendLayer();
    std::string_view getClassName() const override { return "AttendLayer"; }

    // The day the panel lights or continues from: the queried day (a day past the seventh starts again at 1),
    // one further when today's reward is claimed already.
    static int panelDay(int claimable, int day);

    void initItem();
    // Flies the goods of a claimed row ({award, awardNum, id}), granted with the claim, up; nothing for a nil row.
    void showAward(const morvix::Value& data);

    void enableBtn() override;
    void disenableBtn() override;

    /* STATE read when built */
    int _claimState = 0;  // 1 while today's reward waits
    int _day = 1;

protected:
    void initContent() override;

private:
    void lqCbk();
    void goodFly(const morvix::Value& data, std::size_t index, const eng::Vec2& from);
};
