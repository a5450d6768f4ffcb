// What a listener is handed with each event; a listener can stop the event reaching the ones after it.
#pragma once

namespace eng {

class Node;

class Event {
public:
    enum class Type { Touch, Keyboard };

    explicit Event(Type type) : _type(type) {}

    Type getType() const { return _type; }
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    // The node the listener being called is bound to (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* target) { _currentTarget = target; }

private:
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

}  // namespace eng
