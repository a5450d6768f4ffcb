/*
 * Fills a scrolling panel with a row for each listed task and pays out the finished ones.
 * initContent leads to initItem, which joins the economy table with the player's counters, sorts
 * the tasks and has fillRow set up the rows. A press on a row's button goes to claim, which asks
 * the player data for the award, gives the row its claimed look and sends an icon flying. The task
 * id serves as the row's tag, which is how claim finds it again; rows are not sorted anew after a
 * claim.
 */
#include "app/ui/tollgate_ui/achieve_layer.h"

#include <algorithm>
#include <limits>

#include "app/game/center/player_data_center.h"
#include "app/game/config/achieve_config.h"
#include "app/game/config/gem_item_config.h"
#include "app/game/config/lang_config.h"
#include "app/game/other/support_function.h"
#include "app/global_var.h"
#include "app/ui/tollgate_ui/award_fly.h"
#include "app/ui/tollgate_ui/card_list.h"
#include "app/ui/tollgate_ui/panel_tables.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "morvix/log.h"
#include "morvix/package_factory.h"
#include "morvix/table.h"

namespace {

constexpr int kClaimedTextId = 25;
constexpr int kCollectTextId = 26;
constexpr int kUnfinishedTextId = 27;
// Claimed flags are kept under this type with the task id as index, whereas progress counters are
// kept under the task's own type at index 1.
constexpr int kClaimedFlagType = static_cast<int>(AchieveType::achieve);
constexpr float kLabelFontSize = 40.0f;
constexpr float kEnglishTextFontSize = 35.0f;
constexpr const char* kClaimedPicture = "chengjiu_yilingqu.png";
constexpr const char* kList = "ScrollView";
constexpr int kMaskZOrder = 100;
constexpr int kFlyZOrder = g_tipsUIZorder + 10;
constexpr award_fly::Look kFlyLook{0.8f, 10.0f, 6.0f};

std::string wholeNumber(double value) {
    return morvix::Value(value).toString();
}

}  // namespace

AchieveLayer::AchieveLayer() : MapPanel({"chengjiu_ui.ExportJson", "chengjiu_open", "chengjiu_close"}, kPanelIndex) {
    _redPointsFirst = true;
}

// Without the task table the list is empty; without player data each task counts as 0 done and
// unclaimed.
std::vector<AchieveLayer::Task> AchieveLayer::listedTasks() {
    std::vector<Task> tasks;
    const morvix::Table* rows = panel_tables::economy()["task"].table();
    if (rows == nullptr) return tasks;
    rows->forEach([&](const morvix::Value& key, const morvix::Value& row) {
        const int id = static_cast<int>(key.asInt());
        // The tasks counted by watched videos have no counter here and are never listed.
        const std::optional<AchieveType> type = key.isNumber() ? achieveTaskType(id) : std::nullopt;
        if (!type) return;
        Task task{id, 0, row["achieveNum"].asNumber(), false};
        if (g_playerDataCenter != nullptr) {
            task.count = g_playerDataCenter->queryAchieveData(static_cast<int>(*type), 1).value_or(0);
            task.claimed = g_playerDataCenter->queryAchieveData(kClaimedFlagType, id).value_or(0) == 1;
        }
        tasks.push_back(task);
    });
    // Ordering by id first gives the later stable sort a fixed order for ties.
    std::sort(tasks.begin(), tasks.end(), [](const Task& a, const Task& b) { return a.id < b.id; });
    return tasks;
}

// Claimed tasks go last, the rest by share done: 12 of 10 (1.2) comes before 3 of 4 (0.75), and
// that before 5 of 10 (0.5). Two claimed tasks compare as equal, which the sort needs for a valid
// ordering.
bool AchieveLayer::comesBefore(const Task& a, const Task& b) {
    if (a.claimed) return false;
    if (b.claimed) return true;
    // A task with no target is done from the start; dividing by its zero would give no order at all.
    const auto share = [](const Task& task) {
        return task.target > 0 ? static_cast<double>(task.count) / task.target
                               : std::numeric_limits<double>::infinity();
    };
    return share(a) > share(b);
}

// The claimed flag wins over the count. Otherwise 10 of 10 can be collected and 9 of 10 cannot; a
// target of 0 is met at once.
AchieveLayer::TaskState AchieveLayer::stateOf(const Task& task) {
    if (task.claimed) return TaskState::Claimed;
    return static_cast<double>(task.count) >= task.target ? TaskState::Claimable : TaskState::Unfinished;
}

std::string AchieveLayer::progressText(const Task& task) {
    return "(" + std::to_string(task.count) + "/" + wholeNumber(task.target) + ")";
}

void AchieveLayer::initContent() {
    recordIn(g_achieveLayerUI);
    initItem();
}

void AchieveLayer::initItem() {
    const morvix::widget& root = *_rootwidget;
    const auto list = root.seek<eng::ui::ScrollView>(kList);
    const auto templ = root.seek<eng::ui::Widget>("task");
    if (!list || !templ) {
        morvix::logf("chengjiu_ui.ExportJson: no list \"ScrollView\" holding a row \"task\"");
        return;
    }
    // The label's height is noted before any row is filled, because showState places each label
    // relative to it.
    if (eng::Node* label = root.seekByName("label_1")) _labelY = label->getPositionY();
    std::vector<Task> tasks = listedTasks();
    std::stable_sort(tasks.begin(), tasks.end(), comesBefore);
    // Rows and tasks are matched by index, so the tasks must already be in their final order here.
    const std::vector<std::shared_ptr<eng::ui::Widget>> rows = card_list::fill(*list, *templ, tasks.size(), kRowGap);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        rows[n]->setTag(tasks[n].id);
        fillRow(*rows[n], tasks[n]);
    }
    addEdgeMasks();
}

void AchieveLayer::fillRow(eng::Node& row, const Task& task) {
    const morvix::widget parts(row.shared_from_this());
    const morvix::Value& data = panel_tables::economy()["task"][task.id];
    modal::setText(parts, "goodsnum", modal::padded(data["awardNum"].toString()));
    // Each row shows its own reward, not the one picture of the layout.
    if (auto goods = parts.seek<eng::ui::ImageView>("goods")) {
        goods->loadTexture(std::string(GemItemRes::icon(static_cast<int>(data["award"].asInt()))));
    }
    const auto text = parts.seek<eng::ui::Text>("chengjiu");
    const auto progress = parts.seek<eng::ui::Text>("wancheng_num");
    if (g_langType == LangConfig::kEnglish) {
        for (const auto& label : {text, progress}) {
            if (label) label->setFontSize(kEnglishTextFontSize);
        }
    }
    if (text) text->setString(std::string(panel_tables::economyTexts("task")[task.id]["achieve"].asString()));
    if (progress) {
        progress->setString(progressText(task));
        if (text) {
            // With the anchor at its left edge, the progress starts where the task text ends: a
            // text box reaching x = 300 puts it at 300. This has to follow the font size and
            // setString, which decide the text's width.
            progress->setAnchorPoint({0.0f, progress->getAnchorPoint().y});
            progress->setPositionX(text->getBoundingBox().getMaxX());
        }
    }
    if (auto label = parts.seek<eng::ui::Text>("label_1")) label->setFontSize(kLabelFontSize);
    if (auto button = parts.seek<eng::ui::Widget>("btn")) {
        // The listener outlives the task list built in initItem, so it keeps a copy of the id and
        // not the reference.
        const int id = task.id;
        button->addTouchEventListener([this, id](eng::ui::Widget*, eng::ui::TouchEventType type) {
            if (type != eng::ui::TouchEventType::BEGAN) claim(id);
        });
    }
    showState(row, stateOf(task));
}

// Used both for the first filling and after a claim. A row lacking its button or label is left as
// it is.
void AchieveLayer::showState(eng::Node& row, TaskState state) {
    const morvix::widget parts(row.shared_from_this());
    const auto button = parts.seek<eng::ui::Button>("btn");
    const auto label = parts.seek<eng::ui::Text>("label_1");
    if (!button || !label) return;
    const int textId = state == TaskState::Claimed     ? kClaimedTextId
                       : state == TaskState::Claimable ? kCollectTextId
                                                       : kUnfinishedTextId;
    label->setString(g_getStr(textId));
    // The drop is taken from the noted height, not from the current one, so repeated calls do not
    // push the label further down.
    label->setPositionY(_labelY - (state == TaskState::Claimed ? kClaimedLabelDrop : 0.0f));
    if (state == TaskState::Claimed) button->loadTextureNormal(kClaimedPicture);
    // Only a claimable row takes touches, so claiming also switches its button off.
    button->setTouchEnabled(state == TaskState::Claimable);
}

void AchieveLayer::claim(int taskId) {
    if (!_valid || g_playerDataCenter == nullptr) return;
    playClick();
    // Any result but 0 leaves the row unchanged. From here on the award call has succeeded, so the
    // later early returns skip only the display.
    if (g_playerDataCenter->getAchieveAward(taskId) != 0) return;
    const auto list = _rootwidget->seek<eng::ui::ScrollView>(kList);
    eng::Node* row = list ? list->getInnerContainer()->getChildByTag(taskId) : nullptr;
    if (row == nullptr) return;
    showState(*row, TaskState::Claimed);
    const morvix::Value& data = panel_tables::economy()["task"][taskId];
    eng::Node* goods = morvix::widget(row->shared_from_this()).seekByName("goods");
    eng::Node* scene = getParent();
    if (goods == nullptr || scene == nullptr) return;
    // The reward picture's anchor point is converted to world space and then into the parent's
    // space, since the icon becomes a child of the parent and not of this panel.
    showAward(Award{static_cast<int>(data["award"].asInt()), data["awardNum"].asInt(),
                    scene->convertToNodeSpace(goods->convertToWorldSpaceAR({0.0f, 0.0f}))});
}

// The position must be in the parent's space. No data, or a panel without a parent, shows nothing.
void AchieveLayer::showAward(const std::optional<Award>& data) {
    eng::Node* scene = getParent();
    if (!data || scene == nullptr) return;
    const std::shared_ptr<eng::Node> icon = award_fly::make(data->id, data->num, kFlyLook);
    icon->setPosition(data->pos);
    scene->addChild(icon, kFlyZOrder);
    award_fly::fly(*icon);
}

void AchieveLayer::addEdgeMasks() {
    const morvix::widget& root = *_rootwidget;
    eng::Node* holder = root.seekByName("panel");
    eng::Node* list = root.seekByName(kList);
    if (holder == nullptr || list == nullptr) return;
    // The list's box is measured in the holder's space because the masks become the holder's
    // children.
    const eng::Rect box = card_list::boxIn(*holder, *list);
    for (const bool bottom : {true, false}) {
        std::shared_ptr<eng::Sprite> mask = morvix::pFactory::spriteCreate(SupportFunction::getPng("tujian2px"));
        if (!mask) return;
        mask->setRotation(bottom ? 90.0f : -90.0f);
        // After the quarter turn the picture's height lies across the list, so scaling Y makes it
        // span the width: a 600 wide list and a 200 high picture give 3. The lower bound of 1
        // prevents division by zero.
        mask->setScaleY(box.size.width / std::max(1.0f, mask->getContentSize().height));
        mask->setPosition({box.getMidX(), bottom ? box.getMinY() : box.getMaxY()});
        holder->addChild(mask, kMaskZOrder);
    }
}
