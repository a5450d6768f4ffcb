// What the box-hauling state asks of a water box: start and cancel its opening, which the box times itself (a
// cancel keeps the time elapsed), and whether it has opened. Packets name the box by its object id.
#pragma once

class HauledBox {
public:
    virtual ~HauledBox() = default;
    virtual void triggerBox() = 0;
    virtual void CancelTriggerBox() = 0;
    // The live water box of that object id, or nullptr once it is gone.
    static HauledBox* find(int objectId);

    bool _isFinish = false;
};
