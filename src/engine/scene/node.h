// The scene-graph element: a transform, visibility, colour, children ordered by z, and the node's actions,
// timers and event listeners, which live only while the node is part of the running scene.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/types.h"

namespace eng {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scheduler;

class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int INVALID_TAG = -1;

    // Every node is made through here so that the tree can share ownership: Node::create<Sprite>(...).
    template <class T = Node, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /* IDENTITY */
    // Unique in the process and never reused, unlike the node's address: bookkeeping keyed by it cannot be
    // inherited by a node made where a dead one was.
    std::uint64_t getId() const { return _id; }
    virtual std::string_view getClassName() const { return "Node"; }
    // The visible text of labels and buttons, shown by the scene dump; empty for other nodes.
    virtual std::string getDescriptionText() const { return {}; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }

    /* TRANSFORM */
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(Vec2{x, _position.y}); }
    void setPositionY(float y) { setPosition(Vec2{_position.x, y}); }

    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setAnchorPoint(const Vec2& anchor);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    // When set, the position places the node's lower-left corner instead of its anchor (scenes and layers).
    void setIgnoreAnchorPointForPosition(bool ignore);

    const Size& getContentSize() const { return _contentSize; }
    virtual void setContentSize(const Size& size);

    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, _scaleY); }
    void setScaleY(float scaleY) { setScale(_scaleX, scaleY); }

    // Degrees clockwise. The skew pair rotates the x and y axes apart (a y skew of 180 mirrors vertically).
    float getRotation() const { return _rotationX; }
    void setRotation(float degrees) { setRotationSkew(degrees, degrees); }
    float getRotationSkewX() const { return _rotationX; }
    float getRotationSkewY() const { return _rotationY; }
    void setRotationSkewX(float degrees) { setRotationSkew(degrees, _rotationY); }
    void setRotationSkewY(float degrees) { setRotationSkew(_rotationX, degrees); }

    // Mirroring for nodes that have a picture (sprites, skeletons); plain nodes ignore it.
    virtual void setFlippedX(bool flipped);
    virtual void setFlippedY(bool flipped);

    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same relative to the anchor point rather than the lower-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;

    // The content rectangle in the parent's space, and in world (design) space.
    virtual Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;

    /* VISIBILITY AND COLOUR */
    bool isVisible() const { return _visible; }
    virtual void setVisible(bool visible) { _visible = visible; }
    // Visible together with every ancestor.
    bool isVisibleOnStage() const;

    std::uint8_t getOpacity() const { return _realOpacity; }
    std::uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setOpacity(std::uint8_t opacity);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setColor(const Color3B& color);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    void setCascadeColorEnabled(bool enabled);

    /* TREE */
    void addChild(const std::shared_ptr<Node>& child);
    void addChild(const std::shared_ptr<Node>& child, int localZOrder);
    void addChild(const std::shared_ptr<Node>& child, int localZOrder, int tag);
    void addChild(const std::shared_ptr<Node>& child, int localZOrder, const std::string& name);
    // With cleanup the removed node's actions, timers and listeners (and its descendants') are stopped.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return _parent; }
    // Children in draw order: by local z, then by the order they were added.
    const std::vector<std::shared_ptr<Node>>& getChildren() const;
    std::size_t getChildrenCount() const { return _children.size() - _childHoles; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    int getLocalZOrder() const { return _localZOrder; }
    void setLocalZOrder(int z);
    void reorderChild(Node* child, int localZOrder);

    // Depth first, parents before children, in draw order. The walk works on a snapshot of each child list,
    // so the visitor may add or remove nodes.
    void forEachDescendant(const std::function<void(Node&)>& visit) const;

    bool isRunning() const { return _running; }

    /* LIFECYCLE */
    // Called when the node joins, and leaves, the running scene.
    virtual void onEnter();
    virtual void onExit();
    // Stops the node's actions, timers and listeners, and its descendants'.
    virtual void cleanup();
    void setOnEnterCallback(std::function<void()> callback) { _onEnterCallback = std::move(callback); }
    void setOnExitCallback(std::function<void()> callback) { _onExitCallback = std::move(callback); }

    /* ACTIONS */
    // Runs the action on this node; it advances only while the node is running and not paused.
    std::shared_ptr<Action> runAction(const std::shared_ptr<Action>& action);
    void stopAllActions();
    void stopAction(const Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;
    ActionManager* getActionManager() const { return _actionManager; }
    // Moves the node's actions to another manager (a battle layer driven by a scaled clock).
    void setActionManager(ActionManager* manager);

    /* UPDATE AND TIMERS */
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // Calls back every `interval` seconds (0: every frame), under a key unique to this node.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    Scheduler* getScheduler() const { return _scheduler; }

    // Pauses this node's own actions, timers and listeners (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return _paused; }

    /* DRAWING */
    // Draws children with negative z, then this node, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

protected:
    // Opacity and colour as shown, after the ancestors' cascade; drawable nodes override to refresh their vertices.
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

private:
    friend class EventDispatcher;

    void setRotationSkew(float x, float y);
    // Moves this node's count of touch and key listeners by `delta`, and every ancestor's count below it.
    void countListeners(int delta);
    void addSubtreeListeners(int delta);
    void insertChild(const std::shared_ptr<Node>& child, int localZOrder);
    void detachChild(Node& child, bool cleanup);
    // Closes the places of removed children and sorts them into draw order, when either is due.
    void tidyChildren() const;
    void markTransformDirty();
    void propagateOpacity();
    void propagateColor();

    // Identity.
    std::uint64_t _id;
    int _tag = INVALID_TAG;
    std::string _name;

    // Transform; the cached matrix is rebuilt only after a change.
    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotationX = 0.0f;
    float _rotationY = 0.0f;
    bool _ignoreAnchorPointForPosition = false;
    mutable bool _transformDirty = true;
    mutable AffineTransform _transform;

    // Look.
    bool _visible = true;
    std::uint8_t _realOpacity = 255;
    std::uint8_t _displayedOpacity = 255;
    Color3B _realColor;
    Color3B _displayedColor;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;

    // Tree. The parent owns its children; the back link is plain because a child never outlives its parent's
    // hold on it (detaching clears it).
    Node* _parent = nullptr;
    // May hold empty places where children left, until tidyChildren; read it through getChildren.
    mutable std::vector<std::shared_ptr<Node>> _children;
    mutable std::size_t _childHoles = 0;
    mutable bool _childrenOrderDirty = false;
    // This node's place in its parent's list, kept by the parent.
    mutable std::size_t _indexInParent = 0;
    int _localZOrder = 0;
    std::uint64_t _orderOfArrival = 0;
    // Listeners bound to this node, and to it and its descendants: only changes to subtrees that hold some can
    // reorder the listeners, so only those make the dispatcher sort them again.
    int _ownListeners = 0;
    int _subtreeListeners = 0;

    // Life.
    bool _running = false;
    bool _paused = false;
    std::function<void()> _onEnterCallback;
    std::function<void()> _onExitCallback;

    // Services, owned by the director, which outlives every node.
    ActionManager* _actionManager = nullptr;
    Scheduler* _scheduler = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
};

}  // namespace eng
