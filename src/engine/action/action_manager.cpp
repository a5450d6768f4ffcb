/*
 * Keeps one slot per target in a vector, with a table from node id to slot index for direct
 * lookup. While update runs, removals only null entries and mark slots retired, so the positions
 * the step loop relies on stay valid. Once stepping is over, the sweep closes the gaps and
 * rewrites the indexes. Every path that removes actions goes through dropAction, which keeps the
 * live counts and retires a slot with its last action.
 */
#include "engine/action/action_manager.h"

#include <algorithm>

#include "engine/action/action.h"
#include "engine/scene/node.h"

namespace eng {

ActionManager::~ActionManager() {
    removeAllActions();
}

/* SLOTS */

ActionManager::Slot* ActionManager::findSlot(std::uint64_t id) {
    const std::uint32_t* index = _slotOfTarget.find(id);
    return index == nullptr ? nullptr : &_slots[*index];
}

const ActionManager::Slot* ActionManager::findSlot(std::uint64_t id) const {
    const std::uint32_t* index = _slotOfTarget.find(id);
    return index == nullptr ? nullptr : &_slots[*index];
}

ActionManager::Slot* ActionManager::findSlot(const Node* target) {
    return target == nullptr ? nullptr : findSlot(target->getId());
}

const ActionManager::Slot* ActionManager::findSlot(const Node* target) const {
    return target == nullptr ? nullptr : findSlot(target->getId());
}

// The returned reference points into _slots and holds only until another slot is added or a sweep
// runs. The index is recorded before the slot is appended, when the vector's size equals the new
// slot's position.
ActionManager::Slot& ActionManager::slotFor(Node* target) {
    if (Slot* slot = findSlot(target)) {
        return *slot;
    }
    _slotOfTarget.set(target->getId(), static_cast<std::uint32_t>(_slots.size()));
    Slot& slot = _slots.emplace_back();
    slot.target = target;
    slot.id = target->getId();
    if (!_spareLists.empty()) {
        slot.actions = std::move(_spareLists.back());
        _spareLists.pop_back();
    }
    return slot;
}

// Forgets the id but leaves the slot in place, so the other indexes stay correct. If the same node
// gets an action again before the sweep, it receives a new slot at the end of the list.
void ActionManager::retire(Slot& slot) {
    _slotOfTarget.erase(slot.id);
    slot.target = nullptr;
    slot.live = 0;
    ++_retired;
    _needsSweep = true;
}

void ActionManager::sweepIfIdle() {
    // Strictly more than half must be retired: with 4 slots, 2 retired ones give 4 > 4 and wait,
    // while a third gives 6 > 4 and sweeps.
    if (!_updating && _retired * 2 > _slots.size()) {
        sweep();
    }
}

// Compacts in place and keeps the stepping order. With slots 0, 1 and 2 and slot 1 retired, slot 2
// moves to position 1 and its table entry is rewritten to match. Must not run while update is
// walking the slots.
void ActionManager::sweep() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        if (slot.target == nullptr) {
            // Clearing empties the list but keeps its capacity, which is what makes the spare list
            // worth reusing.
            slot.actions.clear();
            _spareLists.push_back(std::move(slot.actions));
            continue;
        }
        std::erase(slot.actions, nullptr);
        if (kept != i) {
            _slots[kept] = std::move(slot);
            _slotOfTarget.set(_slots[kept].id, static_cast<std::uint32_t>(kept));
        }
        ++kept;
    }
    _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(kept), _slots.end());
    _retired = 0;
    _needsSweep = false;
}

void ActionManager::dropAction(Slot& slot, std::size_t index) {
    std::shared_ptr<Action>& entry = slot.actions[index];
    // An entry already nulled during this step is ignored, so the live count is not lowered twice
    // for one action.
    if (!entry) {
        return;
    }
    if (_updating) {
        // The step loop walks this list by position: the entry stays, nulled, until the sweep.
        _graveyard.push_back(std::move(entry));
        entry = nullptr;
        _needsSweep = true;
    } else {
        // Outside a step the entry is erased at once and later entries shift down, so callers
        // either walk backwards or return after one drop.
        slot.actions.erase(slot.actions.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (--slot.live == 0) {
        retire(slot);
    }
}

void ActionManager::dropAllActions(Slot& slot) {
    // Runs from the back so that erasing an entry does not move those still to visit, and ends as
    // soon as dropping the last live action has retired the slot.
    for (std::size_t i = slot.actions.size(); i-- > 0 && slot.target != nullptr;) {
        dropAction(slot, i);
    }
    if (slot.target != nullptr) {
        retire(slot);
    }
}

/* RUNNING */

void ActionManager::addAction(const std::shared_ptr<Action>& action, Node* target, bool paused) {
    if (!action || target == nullptr) {
        return;
    }
    Slot& slot = slotFor(target);
    // The caller knows whether the node runs now.
    slot.paused = paused;
    slot.actions.push_back(action);
    ++slot.live;
    // Started last because this runs the action's own code, which may add slots and move the
    // vector; the slot reference is not used after it.
    action->startWithTarget(target);
}

void ActionManager::update(float dt) {
    _updating = true;
    // Both this count and the action count below are taken before stepping, so whatever is added
    // meanwhile lies past the end and waits for the next frame. Neither list shrinks while
    // _updating is set, so the indexes remain in range.
    const std::size_t slotCount = _slots.size();
    for (std::size_t s = 0; s < slotCount; ++s) {
        if (_slots[s].paused || _slots[s].target == nullptr) {
            continue;
        }
        // An action may remove its own node (RemoveSelf); it stays alive until its actions have stepped.
        const std::shared_ptr<Node> keepAlive = _slots[s].target->weak_from_this().lock();
        const std::size_t actionCount = _slots[s].actions.size();
        for (std::size_t a = 0; a < actionCount; ++a) {
            // Stepping may add slots or actions, so the slot is fetched afresh after every call out.
            Action* action = _slots[s].actions[a].get();
            if (action == nullptr) {
                continue;
            }
            action->advance(dt);
            // The action may have removed itself during advance. Its entry is then null and the
            // comparison fails, so it is not stopped here; the graveyard still keeps the pointer
            // valid.
            if (_slots[s].actions[a].get() == action && action->isDone()) {
                action->stop();
                dropAction(_slots[s], a);
            }
            // A pause or removal made by one action takes effect at once for the remaining actions
            // of the same target.
            if (_slots[s].paused || _slots[s].target == nullptr) {
                break;
            }
        }
    }
    _updating = false;
    _graveyard.clear();
    if (_needsSweep) {
        sweep();
    }
}

/* STOPPING */

void ActionManager::removeAllActions() {
    for (Slot& slot : _slots) {
        if (slot.target != nullptr) {
            dropAllActions(slot);
        }
    }
    // When called from within a step, the graveyard and the retired slots are left for the end of
    // update.
    if (!_updating) {
        _graveyard.clear();
        sweep();
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    if (Slot* slot = findSlot(target)) {
        dropAllActions(*slot);
        sweepIfIdle();
    }
}

void ActionManager::removeAction(const Action* action) {
    if (action == nullptr) {
        return;
    }
    // By id: the action's first node may be gone, and its address taken by another.
    Slot* slot = findSlot(action->getOriginalTargetId());
    if (slot == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < slot->actions.size(); ++i) {
        if (slot->actions[i].get() == action) {
            dropAction(*slot, i);
            sweepIfIdle();
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Slot* slot = findSlot(target);
    if (slot == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < slot->actions.size(); ++i) {
        if (slot->actions[i] && slot->actions[i]->getTag() == tag) {
            dropAction(*slot, i);
            sweepIfIdle();
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    Slot* slot = findSlot(target);
    if (slot == nullptr) {
        return;
    }
    // Walks backwards for the same reason as dropAllActions, and checks the target because
    // dropping the last live action retires the slot.
    for (std::size_t i = slot->actions.size(); i-- > 0 && slot->target != nullptr;) {
        if (slot->actions[i] && slot->actions[i]->getTag() == tag) {
            dropAction(*slot, i);
        }
    }
    sweepIfIdle();
}

std::vector<std::shared_ptr<Action>> ActionManager::takeActionsFromTarget(const Node* target) {
    std::vector<std::shared_ptr<Action>> taken;
    Slot* slot = findSlot(target);
    if (slot == nullptr) {
        return taken;
    }
    // The pointers are copied out before the slot is emptied, which keeps the actions alive and in
    // their stepping order.
    for (const std::shared_ptr<Action>& action : slot->actions) {
        if (action) {
            taken.push_back(action);
        }
    }
    dropAllActions(*slot);
    sweepIfIdle();
    return taken;
}

/* QUERIES */

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Slot* slot = findSlot(target);
    if (slot == nullptr) {
        return nullptr;
    }
    for (const auto& action : slot->actions) {
        if (action && action->getTag() == tag) {
            return action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Slot* slot = findSlot(target);
    return slot == nullptr ? 0 : slot->live;
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t count = 0;
    for (const Slot& slot : _slots) {
        count += slot.live;
    }
    return count;
}

/* PAUSE */

void ActionManager::pauseTarget(const Node* target) {
    // The flag lives in the slot, so pausing a node without actions records nothing; addAction
    // therefore takes the paused state from its caller.
    if (Slot* slot = findSlot(target)) {
        slot->paused = true;
    }
}

void ActionManager::resumeTarget(const Node* target) {
    if (Slot* slot = findSlot(target)) {
        slot->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Slot* slot = findSlot(target);
    return slot != nullptr && slot->paused;
}

}  // namespace eng
