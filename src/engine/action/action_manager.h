// Steps every running action once a frame, grouped by target node; a target's actions can be paused together.
// Actions may start, stop or remove nodes while the manager steps: such changes land safely within the frame.
// Targets are found by node id, so a node made at a dead one's address never inherits its bookkeeping; stopping a
// node's actions costs only as much as it has, and once its lists have grown the manager allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/id_table.h"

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
    // One target's actions. A slot whose target is null is retired and leaves the list at the next sweep.
    struct Slot {
        Node* target = nullptr;
        std::uint64_t id = 0;
        bool paused = false;
        // Entries stopped while stepping are nulled, and erased by the sweep.
        std::vector<std::shared_ptr<Action>> actions;
        std::size_t live = 0;
    };

    Slot* findSlot(std::uint64_t id);
    const Slot* findSlot(std::uint64_t id) const;
    Slot* findSlot(const Node* target);
    const Slot* findSlot(const Node* target) const;
    Slot& slotFor(Node* target);
    void dropAction(Slot& slot, std::size_t index);
    void dropAllActions(Slot& slot);
    void retire(Slot& slot);
    // Sweeps now when nothing steps and retired slots make up half the list, so an unstepped manager stays small.
    void sweepIfIdle();
    void sweep();

    // In the order each target got its first action, which is the order they step in.
    std::vector<Slot> _slots;
    IdTable _slotOfTarget;
    std::size_t _retired = 0;
    // Emptied lists of retired slots, reused by new ones so that their memory is not allocated again.
    std::vector<std::vector<std::shared_ptr<Action>>> _spareLists;
    // Actions removed while stepping are kept alive here until the frame's step is over.
    std::vector<std::shared_ptr<Action>> _graveyard;
    bool _updating = false;
    bool _needsSweep = false;
};

}  // namespace eng
