/*
 * Keeps the scene tree: each node owns its children through shared pointers and points back to its
 * parent with a raw one. Setters mark a cached local transform dirty, and visit() multiplies these
 * transforms down the tree while drawing in z order. Colour, opacity and listener counts are
 * pushed through the tree as soon as they change, whereas sorting and closing gaps in the child
 * list wait until getChildren(). Entering and leaving the stage resumes and pauses the node's
 * actions, timers and listeners, which the managers file under the node's address.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "engine/action/action.h"
#include "engine/action/action_manager.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scheduler.h"

namespace eng {

namespace {

// Insertion order among siblings of equal z; global so that re-adding a node puts it last.
std::uint64_t nextOrderOfArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

std::uint64_t nextNodeId() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// A copy of a child list for walks whose visitors may change the tree (a child leaving in its exit callback).
// The copies live in buffers kept between walks, one per nesting depth, so that nodes entering and leaving the
// stage allocate nothing once the buffers have grown.
class ChildrenSnapshot {
public:
    explicit ChildrenSnapshot(const std::vector<std::shared_ptr<Node>>& children) : _list(pool().acquire()) {
        // The copied pointers also keep each child alive until the walk ends, even if a callback
        // removes it.
        _list.assign(children.begin(), children.end());
    }
    ~ChildrenSnapshot() {
        // Emptied while the slot is still taken: dropping the last reference can run a node's
        // destructor, and a walk started from there would get another list.
        _list.clear();
        pool().release();
    }
    // A copy would give the same slot back twice and upset the depth count.
    ChildrenSnapshot(const ChildrenSnapshot&) = delete;
    ChildrenSnapshot& operator=(const ChildrenSnapshot&) = delete;

    auto begin() const { return _list.cbegin(); }
    auto end() const { return _list.cend(); }

private:
    struct Pool {
        // A deque, so that growing it never moves a list that an outer walk is using.
        std::deque<std::vector<std::shared_ptr<Node>>> lists;
        // Lists in use, handed out like a stack: an outer walk holds lists[0] and a walk inside it
        // lists[1]. Snapshots must therefore end in reverse order, which local variables do.
        std::size_t depth = 0;

        std::vector<std::shared_ptr<Node>>& acquire() {
            if (depth == lists.size()) {
                lists.emplace_back();
            }
            return lists[depth++];
        }
        void release() { --depth; }
    };
    static Pool& pool() {
        static Pool instance;
        return instance;
    }

    std::vector<std::shared_ptr<Node>>& _list;
};

}  // namespace

Node::Node() : _id(nextNodeId()) {
    // Looked up once and kept as plain pointers. The destructor uses them again, so the managers
    // must outlive the node.
    Director& director = Director::getInstance();
    _actionManager = &director.getActionManager();
    _scheduler = &director.getScheduler();
    _eventDispatcher = &director.getEventDispatcher();
}

Node::~Node() {
    // Children held elsewhere can outlive this node and must not keep a dangling parent. This
    // reads the raw list, so it has to step over the null places left by detachChild.
    for (const auto& child : _children) {
        if (child) {
            child->_parent = nullptr;
        }
    }
    // The managers hold this node by address, and scheduleUpdate's callback captures it, so these
    // entries must go before the memory does.
    _actionManager->removeAllActionsFromTarget(this);
    _scheduler->unscheduleAllForTarget(this);
    _eventDispatcher->removeEventListenersForTarget(this);
}

/* TRANSFORM */

void Node::setPosition(const Vec2& position) {
    if (position == _position) {
        return;
    }
    _position = position;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == _anchorPoint) {
        return;
    }
    _anchorPoint = anchor;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == _ignoreAnchorPointForPosition) {
        return;
    }
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (size == _contentSize) {
        return;
    }
    _contentSize = size;
    // The anchor is a fraction of the size, so a new size moves the origin even when position and
    // anchor stay the same.
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    if (scaleX == _scaleX && scaleY == _scaleY) {
        return;
    }
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotationSkew(float x, float y) {
    if (x == _rotationX && y == _rotationY) {
        return;
    }
    _rotationX = x;
    _rotationY = y;
    markTransformDirty();
}

// A plain node has no picture to mirror, so flips are neither stored nor applied to the transform.
void Node::setFlippedX(bool) {}
void Node::setFlippedY(bool) {}

void Node::markTransformDirty() {
    // Descendants need no mark: the cache holds just the node-to-parent step, and world transforms
    // are multiplied afresh when asked for.
    _transformDirty = true;
}

const AffineTransform& Node::getNodeToParentTransform() const {
    if (!_transformDirty) {
        return _transform;
    }
    constexpr float toRad = std::numbers::pi_v<float> / 180.0f;
    // Clockwise degrees: the x axis turns by the x rotation, the y axis by the y rotation.
    const float rx = _rotationX * toRad;
    const float ry = _rotationY * toRad;
    // (a, b) is where the node's x unit vector goes and follows _rotationY; (c, d) is the same for
    // y and follows _rotationX. With both at 90 and scale 1, (1,0) goes to (0,-1), a clockwise
    // quarter turn with y pointing up.
    const float a = std::cos(ry) * _scaleX;
    const float b = -std::sin(ry) * _scaleX;
    const float c = std::sin(rx) * _scaleY;
    const float d = std::cos(rx) * _scaleY;
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = _position;
    // For a 100 by 50 node at (200,100) with a centred anchor and no rotation or scale, the
    // lower-left corner lands at (150,75). When the anchor is ignored, origin becomes (250,125)
    // and the corner lands on (200,100) itself.
    if (_ignoreAnchorPointForPosition) {
        origin += anchor;
    }
    // Rotate and scale about the anchor, which lands on `origin`.
    _transform = {a, b, c, d, origin.x - (a * anchor.x + c * anchor.y), origin.y - (b * anchor.x + d * anchor.y)};
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Goes from the node outwards, so each parent's transform is applied after those below it. The
    // cost grows with depth, which visit() avoids by passing the product down.
    for (const Node* p = _parent; p != nullptr; p = p->_parent) {
        t = t.concat(p->getNodeToParentTransform());
    }
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}
Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Measured from the anchor: in a 100 by 50 node with a centred anchor, node point (50,25)
    // comes back as (0,0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    // Covers the node's own content size in its parent's space; children that stick out do not
    // widen it.
    return getNodeToParentTransform().apply(Rect{0.0f, 0.0f, _contentSize.width, _contentSize.height});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().apply(Rect{0.0f, 0.0f, _contentSize.width, _contentSize.height});
}

/* VISIBILITY AND COLOUR */

bool Node::isVisibleOnStage() const {
    // Looks at the visible flags of the node and its ancestors, not at opacity or whether the node
    // is running.
    for (const Node* n = this; n != nullptr; n = n->_parent) {
        if (!n->_visible) {
            return false;
        }
    }
    return true;
}

void Node::setOpacity(std::uint8_t opacity) {
    // The node's own value is kept apart from the displayed one, so the product can be worked out
    // again whenever the parent changes.
    _realOpacity = opacity;
    const bool inherit = _parent != nullptr && _parent->_cascadeOpacity;
    updateDisplayedOpacity(inherit ? _parent->_displayedOpacity : 255);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // The product is computed as int and cut down, not rounded: 128 under a parent at 128 gives
    // 16384 / 255, stored as 64.
    _displayedOpacity = static_cast<std::uint8_t>(_realOpacity * parentOpacity / 255);
    propagateOpacity();
}

void Node::propagateOpacity() {
    // Without cascading, children are given 255, which leaves their own opacity as it is.
    const std::uint8_t passed = _cascadeOpacity ? _displayedOpacity : 255;
    for (const auto& child : getChildren()) {
        child->updateDisplayedOpacity(passed);
    }
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    const bool inherit = _parent != nullptr && _parent->_cascadeColor;
    updateDisplayedColor(inherit ? _parent->_displayedColor : Color3B::white());
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor = {static_cast<std::uint8_t>(_realColor.r * parentColor.r / 255),
                       static_cast<std::uint8_t>(_realColor.g * parentColor.g / 255),
                       static_cast<std::uint8_t>(_realColor.b * parentColor.b / 255)};
    propagateColor();
}

void Node::propagateColor() {
    const Color3B passed = _cascadeColor ? _displayedColor : Color3B::white();
    for (const auto& child : getChildren()) {
        child->updateDisplayedColor(passed);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (enabled == _cascadeOpacity) {
        return;
    }
    _cascadeOpacity = enabled;
    // The node's own displayed value does not depend on this flag; what its children receive does.
    propagateOpacity();
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (enabled == _cascadeColor) {
        return;
    }
    _cascadeColor = enabled;
    propagateColor();
}

/* TREE */

void Node::addChild(const std::shared_ptr<Node>& child) {
    addChild(child, child ? child->_localZOrder : 0);
}

void Node::addChild(const std::shared_ptr<Node>& child, int localZOrder) {
    insertChild(child, localZOrder);
}

void Node::addChild(const std::shared_ptr<Node>& child, int localZOrder, int tag) {
    if (child) {
        child->_tag = tag;
    }
    insertChild(child, localZOrder);
}

void Node::addChild(const std::shared_ptr<Node>& child, int localZOrder, const std::string& name) {
    if (child) {
        child->_name = name;
    }
    insertChild(child, localZOrder);
}

void Node::insertChild(const std::shared_ptr<Node>& child, int localZOrder) {
    if (!child || child.get() == this || child->_parent != nullptr) {
        // A node has one place in one tree; adding it twice is a programming error that would corrupt the tree.
        return;
    }
    child->_parent = this;
    child->_localZOrder = localZOrder;
    // Taken on every insertion, so a node that is removed and added back goes behind its equals in
    // the list and is drawn over them.
    child->_orderOfArrival = nextOrderOfArrival();
    // The index counts empty places too. detachChild relies on it to find the child without a
    // search.
    child->_indexInParent = _children.size();
    _children.push_back(child);
    _childrenOrderDirty = true;
    addSubtreeListeners(child->_subtreeListeners);
    // Inherited opacity and colour are settled before onEnter, so enter callbacks already see the
    // final values.
    child->updateDisplayedOpacity(_cascadeOpacity ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColor ? _displayedColor : Color3B::white());
    if (_running) {
        child->onEnter();
    }
}

void Node::detachChild(Node& leaving, bool cleanup) {
    // Keep the child alive through its exit callbacks even if the tree held the last reference.
    const std::shared_ptr<Node> child = _children[leaving._indexInParent];
    // Exit and cleanup run while the child is still attached, so callbacks can reach its parent
    // and siblings.
    if (child->_running) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The callbacks may have taken it away already.
    if (child->_parent != this) {
        return;
    }
    // Its place is left empty rather than closed up, which would shift every later sibling: a battle layer loses
    // dozens of children a frame. The holes go at the next look at the children.
    const std::size_t at = child->_indexInParent;
    if (at + 1 == _children.size()) {
        _children.pop_back();
    } else {
        _children[at] = nullptr;
        ++_childHoles;
    }
    // Uses the count as it stands after cleanup, which may have changed it; an earlier reading
    // could subtract too much from the ancestors.
    addSubtreeListeners(-child->_subtreeListeners);
    child->_parent = nullptr;
}

void Node::countListeners(int delta) {
    // _subtreeListeners is the node's own count plus the subtree counts of its children, so a
    // change here has to reach the root as well.
    _ownListeners += delta;
    addSubtreeListeners(delta);
}

void Node::addSubtreeListeners(int delta) {
    // Moving a subtree without listeners does not affect their order, so it skips both the climb
    // and the invalidation.
    if (delta == 0) {
        return;
    }
    for (Node* n = this; n != nullptr; n = n->_parent) {
        n->_subtreeListeners += delta;
    }
    _eventDispatcher->invalidateListenerOrder();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child != nullptr && child->_parent == this) {
        detachChild(*child, cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Works from the back, where detachChild can shrink the list without leaving a hole. Trailing
    // holes from earlier removals are popped here and taken off the count. Children added by an
    // exit callback are removed too, as the loop runs until the list is empty.
    while (!_children.empty()) {
        if (_children.back() == nullptr) {
            _children.pop_back();
            --_childHoles;
        } else {
            detachChild(*_children.back(), cleanup);
        }
    }
}

void Node::removeFromParent(bool cleanup) {
    if (_parent != nullptr) {
        _parent->removeChild(this, cleanup);
    }
}

void Node::tidyChildren() const {
    if (!_childrenOrderDirty && _childHoles == 0) {
        return;
    }
    // Holes must go before the sort, whose comparison dereferences each entry. Erasing keeps the
    // order, so removals alone cause no sort.
    if (_childHoles > 0) {
        std::erase(_children, nullptr);
        _childHoles = 0;
    }
    if (_childrenOrderDirty) {
        // Arrival numbers are unique, so the order is total and the plain sort needs no buffer, unlike a stable one.
        std::sort(_children.begin(), _children.end(), [](const auto& l, const auto& r) {
            return l->_localZOrder != r->_localZOrder ? l->_localZOrder < r->_localZOrder
                                                      : l->_orderOfArrival < r->_orderOfArrival;
        });
        _childrenOrderDirty = false;
    }
    // Both steps above can move children, and a stale index would make detachChild remove the
    // wrong one.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->_indexInParent = i;
    }
}

const std::vector<std::shared_ptr<Node>>& Node::getChildren() const {
    tidyChildren();
    return _children;
}

Node* Node::getChildByTag(int tag) const {
    // If several children share a tag, the first in z order wins, with the earlier arrival first
    // among equals.
    for (const auto& child : getChildren()) {
        if (child->_tag == tag) {
            return child.get();
        }
    }
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    for (const auto& child : getChildren()) {
        if (child->_name == name) {
            return child.get();
        }
    }
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    if (_parent != nullptr) {
        // Goes through the parent so that its list is marked for sorting; without a parent there
        // is no order to update.
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    // The same z keeps the node's place among its equals: battle code re-sets every actor's z each frame.
    if (child == nullptr || child->_parent != this || child->_localZOrder == localZOrder) {
        return;
    }
    child->_localZOrder = localZOrder;
    // A node given a new z joins the end of its new group of equals.
    child->_orderOfArrival = nextOrderOfArrival();
    _childrenOrderDirty = true;
    if (child->_subtreeListeners > 0) {
        _eventDispatcher->invalidateListenerOrder();
    }
}

void Node::forEachDescendant(const std::function<void(Node&)>& visit) const {
    const ChildrenSnapshot snapshot(getChildren());
    for (const auto& child : snapshot) {
        // The child is visited before its own children are listed, so changes the visitor makes
        // below it are seen. Children the visitor removes from this list are still visited.
        visit(*child);
        child->forEachDescendant(visit);
    }
}

/* LIFECYCLE */

void Node::onEnter() {
    // Set before the callback, so children added there are entered by insertChild at once. The
    // _running test in the loop then keeps them from entering twice.
    _running = true;
    if (_onEnterCallback) {
        _onEnterCallback();
    }
    const ChildrenSnapshot snapshot(getChildren());
    for (const auto& child : snapshot) {
        // An earlier sibling's callback may have removed this child or already entered it.
        if (child->_parent == this && !child->_running) {
            child->onEnter();
        }
    }
    // A node paused by pause() stays paused when it enters the stage; resume() starts it later.
    if (!_paused) {
        _actionManager->resumeTarget(this);
        _scheduler->resumeTarget(this);
        _eventDispatcher->resumeEventListenersForTarget(this);
    }
}

void Node::onExit() {
    _actionManager->pauseTarget(this);
    _scheduler->pauseTarget(this);
    _eventDispatcher->pauseEventListenersForTarget(this);
    // Cleared before the children leave, so a child added during the exit is not entered into a
    // node that is going away.
    _running = false;
    const ChildrenSnapshot snapshot(getChildren());
    for (const auto& child : snapshot) {
        if (child->_parent == this && child->_running) {
            child->onExit();
        }
    }
    // Runs after the children have left, the reverse of onEnter, where the callback comes first.
    if (_onExitCallback) {
        _onExitCallback();
    }
}

void Node::cleanup() {
    // Drops what onExit merely pauses. A node removed without cleanup keeps its actions, timers
    // and listeners and picks them up again on its next onEnter.
    stopAllActions();
    unscheduleAllCallbacks();
    _eventDispatcher->removeEventListenersForTarget(this);
    const ChildrenSnapshot snapshot(getChildren());
    for (const auto& child : snapshot) {
        child->cleanup();
    }
}

/* ACTIONS */

std::shared_ptr<Action> Node::runAction(const std::shared_ptr<Action>& action) {
    if (action) {
        // An action given to a node off stage is added paused and starts moving when onEnter
        // resumes the target.
        _actionManager->addAction(action, this, !_running || _paused);
    }
    return action;
}

void Node::stopAllActions() {
    _actionManager->removeAllActionsFromTarget(this);
}
void Node::stopAction(const Action* action) {
    _actionManager->removeAction(action);
}
void Node::stopActionByTag(int tag) {
    _actionManager->removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    _actionManager->removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return _actionManager->getActionByTag(tag, this);
}
std::size_t Node::getNumberOfRunningActions() const {
    return _actionManager->getNumberOfRunningActionsInTarget(this);
}

void Node::setActionManager(ActionManager* manager) {
    if (manager == nullptr || manager == _actionManager) {
        return;
    }
    // Running actions move along with the node; left behind, they would still be driven by the old
    // manager, which the destructor no longer clears.
    const auto actions = _actionManager->takeActionsFromTarget(this);
    _actionManager = manager;
    for (const auto& action : actions) {
        _actionManager->addAction(action, this, !_running || _paused);
    }
}

/* UPDATE AND TIMERS */

void Node::scheduleUpdate() {
    _scheduler->scheduleUpdate(
        this, 0, [this](float dt) { update(dt); }, !_running || _paused);
}

void Node::unscheduleUpdate() {
    _scheduler->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    _scheduler->schedule(std::move(callback), this, interval, !_running || _paused, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    _scheduler->schedule(std::move(callback), this, 0.0f, 0, delay, !_running || _paused, key);
}

void Node::unschedule(const std::string& key) {
    _scheduler->unschedule(key, this);
}
bool Node::isScheduled(const std::string& key) const {
    return _scheduler->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    _scheduler->unscheduleAllForTarget(this);
}

void Node::pause() {
    // Affects this node alone; its children keep running. The flag is what makes onEnter leave the
    // node paused.
    _paused = true;
    _actionManager->pauseTarget(this);
    _scheduler->pauseTarget(this);
    _eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::resume() {
    _paused = false;
    // Off stage, clearing the flag is enough, since onEnter does the resuming.
    if (_running) {
        _actionManager->resumeTarget(this);
        _scheduler->resumeTarget(this);
        _eventDispatcher->resumeEventListenersForTarget(this);
    }
}

/* DRAWING */

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!_visible) {
        return;
    }
    const AffineTransform world = getNodeToParentTransform().concat(parentToWorld);
    // A reference to the live list, not a snapshot, so drawing code must not add, remove or
    // reorder this node's children.
    const auto& children = getChildren();
    std::size_t i = 0;
    // The list is sorted by z, so one index serves both loops: children at -1, 0 and 2 give the
    // order -1, the node itself, 0, 2.
    for (; i < children.size() && children[i]->_localZOrder < 0; ++i) {
        children[i]->visit(renderer, world);
    }
    draw(renderer, world);
    for (; i < children.size(); ++i) {
        children[i]->visit(renderer, world);
    }
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace eng
