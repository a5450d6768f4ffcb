/*
 * Carries out one change per action in execute(). The actions that touch a node ask for the target
 * at that moment and do nothing if it is null.
 */
#include "engine/action/instant_actions.h"

#include "engine/scene/node.h"

namespace eng {

// Calling an empty std::function would throw std::bad_function_call, so an empty callback is
// skipped.
void CallFunc::execute() {
    if (_callback) {
        _callback();
    }
}

void Show::execute() {
    if (Node* target = getTarget()) {
        target->setVisible(true);
    }
}

void Hide::execute() {
    if (Node* target = getTarget()) {
        target->setVisible(false);
    }
}

void Place::execute() {
    if (Node* target = getTarget()) {
        target->setPosition(_position);
    }
}

void FlipX::execute() {
    if (Node* target = getTarget()) {
        target->setFlippedX(_flipped);
    }
}

void FlipY::execute() {
    if (Node* target = getTarget()) {
        target->setFlippedY(_flipped);
    }
}

void RemoveSelf::execute() {
    if (Node* target = getTarget()) {
        target->removeFromParent(_cleanup);
    }
}

}  // namespace eng
