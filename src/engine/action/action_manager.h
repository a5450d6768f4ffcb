// Steps every running action once a frame, grouped by target node; a target's actions can be paused together.
// Actions may start, stop or remove nodes while the manager steps: such changes land safely within the frame.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /* RUNNING */
    // Starts the action on the target; actions added while stepping first advance on the next frame.
    void addAction(const std::shared_ptr<Action>& action, Node* target, bool paused);
    void update(float dt);

    /* STOPPING */
    void removeAllActions();
    void removeAllActionsFromTarget(const Node* target);
    void removeAction(const Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    // Hands the target's actions over, unstopped, for moving the node to another manager.
    std::vector<std::shared_ptr<Action>> takeActionsFromTarget(const Node* target);

    /* QUERIES */
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    /* PAUSE */
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

private:
    struct Slot {
        Node* target = nullptr;
        bool paused = false;
        std::vector<std::shared_ptr<Action>> actions;
    };

    Slot* findSlot(const Node* target);
    const Slot* findSlot(const Node* target) const;
    void dropAction(Slot& slot, std::size_t index);
    void compact();

    std::vector<Slot> _slots;
    std::unordered_map<const Node*, std::size_t> _slotIndex;
    // Actions removed while stepping are kept alive here until the frame's step is over.
    std::vector<std::shared_ptr<Action>> _graveyard;
    bool _updating = false;
    bool _needsCompact = false;
};

}  // namespace eng
