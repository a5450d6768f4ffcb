// What the conveyor state asks of a belt: whether it runs. Packets name the belt by its object id.
#pragma once

class CarryingBelt {
public:
    virtual ~CarryingBelt() = default;
    // The live belt of that object id, or nullptr once it is gone.
    static CarryingBelt* find(int objectId);

    bool _hasTriggre = false;  // running
};
