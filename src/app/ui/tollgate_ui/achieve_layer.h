// The achievements panel over the level map: every achievement task with the player's progress on it, the
// unclaimed ones first by the share of their target done, and a claim button on each finished task whose reward
// has not been taken; a claimed reward flies up from its row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/tollgate_ui/map_panel.h"
#include "engine/base/vec2.h"

class AchieveLayer;

// The achievements panel while it exists.
inline AchieveLayer* g_achieveLayerUI = nullptr;

class AchieveLayer : public MapPanel {
public:
    static constexpr int kPanelIndex = 2;
    static constexpr float kRowGap = 20.0f;
    static constexpr float kClaimedLabelDrop = 20.0f;

    enum class TaskState { Claimed, Claimable, Unfinished };
    struct Task {
        int id = 0;
        std::int64_t count = 0;  // the counter of the task's type
        double target = 0;       // achieveNum
        bool claimed = false;
    };
    struct Award {
        int id = 0;  // goods id
        std::int64_t num = 0;
        eng::Vec2 pos;  // on the level-select scene
    };

    AchieveLayer();
    std::string_view getClassName() const override { return "AchieveLayer"; }

    /* TASKS */
    // Every task of the economy table that has a counter, with the player's progress, in table order.
    static std::vector<Task> listedTasks();
    // Best first: unclaimed before claimed, unclaimed by the share of their target done, largest first.
    static bool comesBefore(const Task& a, const Task& b);
    static TaskState stateOf(const Task& task);
    // "(count/target)", the stored count even past the target.
    static std::string progressText(const Task& task);

    void initItem();
    // The reward fly from `pos`; nothing without data.
    void showAward(const std::optional<Award>& data);

protected:
    void initContent() override;

private:
    void fillRow(eng::Node& row, const Task& task);
    void showState(eng::Node& row, TaskState state);
    void claim(int taskId);
    void addEdgeMasks();

    float _labelY = 0.0f;  // the claim label's height in its button, as laid out
};
