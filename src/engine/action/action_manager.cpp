#include "engine/action/action_manager.h"

#include <algorithm>

#include "engine/action/action.h"
#include "engine/scene/node.h"

namespace eng {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Slot* ActionManager::findSlot(const Node* target) {
    const auto it = _slotIndex.find(target);
    return it == _slotIndex.end() ? nullptr : &_slots[it->second];
}

const ActionManager::Slot* ActionManager::findSlot(const Node* target) const {
    const auto it = _slotIndex.find(target);
    return it == _slotIndex.end() ? nullptr : &_slots[it->second];
}

void ActionManager::addAction(const std::shared_ptr<Action>& action, Node* target, bool paused) {
    if (!action || target == nullptr) {
        return;
    }
    Slot* slot = findSlot(target);
    if (slot == nullptr) {
        _slotIndex.emplace(target, _slots.size());
        slot = &_slots.emplace_back();
    }
    // The caller knows whether the node runs now; a slot may also be left over from a node that was at this
    // address earlier in the frame.
    slot->paused = paused;
    slot->target = target;
    slot->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::dropAction(Slot& slot, std::size_t index) {
    std::shared_ptr<Action>& entry = slot.actions[index];
    if (!entry) {
        return;
    }
    if (_updating) {
        _graveyard.push_back(std::move(entry));
        entry = nullptr;
        _needsCompact = true;
    } else {
        slot.actions.erase(slot.actions.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void ActionManager::removeAllActions() {
    for (Slot& slot : _slots) {
        for (std::size_t i = slot.actions.size(); i-- > 0;) {
            dropAction(slot, i);
        }
        slot.target = nullptr;
    }
    _needsCompact = true;
    if (!_updating) {
        compact();
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Slot* slot = findSlot(target);
    if (slot == nullptr) {
        return;
    }
    for (std::size_t i = slot->actions.size(); i-- > 0;) {
        dropAction(*slot, i);
    }
    slot->target = nullptr;
    _needsCompact = true;
    if (!_updating) {
        compact();
    }
}

void ActionManager::removeAction(const Action* action) {
    if (action == nullptr) {
        return;
    }
    Slot* slot = findSlot(action->getOriginalTarget());
    if (slot == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < slot->actions.size(); ++i) {
        if (slot->actions[i].get() == action) {
            dropAction(*slot, i);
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
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    Slot* slot = findSlot(target);
    if (slot == nullptr) {
        return;
    }
    for (std::size_t i = slot->actions.size(); i-- > 0;) {
        if (slot->actions[i] && slot->actions[i]->getTag() == tag) {
            dropAction(*slot, i);
        }
    }
}

std::vector<std::shared_ptr<Action>> ActionManager::takeActionsFromTarget(const Node* target) {
    std::vector<std::shared_ptr<Action>> taken;
    Slot* slot = findSlot(target);
    if (slot == nullptr) {
        return taken;
    }
    for (std::shared_ptr<Action>& action : slot->actions) {
        if (action) {
            taken.push_back(action);
        }
    }
    for (std::size_t i = slot->actions.size(); i-- > 0;) {
        dropAction(*slot, i);
    }
    return taken;
}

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
    if (slot == nullptr) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(slot->actions.begin(), slot->actions.end(), [](const auto& a) { return a != nullptr; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t count = 0;
    for (const Slot& slot : _slots) {
        count += getNumberOfRunningActionsInTarget(slot.target);
    }
    return count;
}

void ActionManager::pauseTarget(const Node* target) {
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

void ActionManager::update(float dt) {
    _updating = true;
    const std::size_t slotCount = _slots.size();
    for (std::size_t s = 0; s < slotCount; ++s) {
        if (_slots[s].paused || _slots[s].target == nullptr) {
            continue;
        }
        // An action may remove its own node (RemoveSelf); it stays alive until its actions have stepped.
        const std::shared_ptr<Node> keepAlive = _slots[s].target->weak_from_this().lock();
        const std::size_t actionCount = _slots[s].actions.size();
        for (std::size_t a = 0; a < actionCount; ++a) {
            // Stepping may add slots or actions, so the references are fetched afresh each time.
            Action* action = _slots[s].actions[a].get();
            if (action == nullptr) {
                continue;
            }
            action->advance(dt);
            Slot& slot = _slots[s];
            if (slot.actions[a].get() == action && action->isDone()) {
                action->stop();
                dropAction(slot, a);
            }
            if (slot.paused || slot.target == nullptr) {
                break;
            }
        }
    }
    _updating = false;
    compact();
}

void ActionManager::compact() {
    _graveyard.clear();
    if (!_needsCompact) {
        return;
    }
    _needsCompact = false;
    for (Slot& slot : _slots) {
        std::erase(slot.actions, nullptr);
        if (slot.actions.empty()) {
            slot.target = nullptr;
        }
    }
    std::erase_if(_slots, [](const Slot& slot) { return slot.target == nullptr; });
    _slotIndex.clear();
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slotIndex.emplace(_slots[i].target, i);
    }
}

}  // namespace eng
