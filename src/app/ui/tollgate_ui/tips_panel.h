// The typed prompt: the caller names a prompt by its tip id, whose first digit chooses the board, the text and
// what the buttons do (a shortage, a notice, a locked chapter offered for pearls, a purchase to confirm).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/ui/tollgate_ui/modal_kit.h"
#include "morvix/widget.h"

class TipPanel;

// A screen that keeps one prompt open at a time (the gold-shell panel with prompt 75); the prompt clears the slot
// when it leaves the stage. The holder must outlive its prompt or clear the slot's owner first.
struct TipPanelHolder {
    TipPanel* _tipsPanel = nullptr;
};

class TipPanel : public modal::ModalLayer {
public:
    // Tip 2: the level's vitality cost; tip 75: the screen holding the prompt.
    using Data = std::variant<std::monostate, double, TipPanelHolder*>;

    // What the level-select screens provide: opening a chapter on the map after its purchase, and opening the
    // characters panel (types 4, 5) or the shop's items tab (type 6). Nothing while unset.
    static inline std::function<void(int chapter)> unlockChapterOnMap;
    static inline std::function<void(int tipsType)> openPanelFor;

    static constexpr const char* kBoards[] = {"tiaozhuan_1_ui.ExportJson", "tiaozhuan_2_ui.ExportJson",
                                              "tiaozhuan_3_ui.ExportJson", "tiaozhuan_4_ui.ExportJson"};

    /* CONSTRUCTION */
    // The prompt with its backdrop, for the level-select scene or the battle interface; null (nothing shown) when
    // neither exists. autoRun attaches it there at the prompt layer once the tip id names a prompt type.
    static std::shared_ptr<TipPanel> create();
    TipPanel() = default;
    std::string_view getClassName() const override { return "TipPanel"; }

    // Stores the arguments, works out the type, attaches the prompt and builds its board; gives the prompt itself.
    // A tip id of no prompt type is printed and shows nothing.
    TipPanel& autoRun(const std::string& tid, Data data = {}, std::function<void()> okfunc = {});
    TipPanel& autoRun(int tid, Data data = {}, std::function<void()> okfunc = {});
    void initUi(int idx);
    void buyCbk();

    // The board of a prompt type (1 to 4), or nothing for a type no board serves.
    static std::optional<int> boardOf(int tipsType);
    // The text shown, with one space on each side.
    std::string promptText() const;

    /* LIFECYCLE */
    void onExit() override;

    /* STATE */
    std::string _tid = "0";
    int _tp = 0;
    int _sid = 0;
    Data _data;
    std::function<void()> _okfunc;
    std::optional<morvix::widget> _rootwidget;

private:
    void removePrompt();

    // Where autoRun attaches the prompt.
    std::weak_ptr<eng::Node> _parent;
};

// Raises the typed prompt of that tip id where one can be shown.
void raiseTipPanel(int tid);
