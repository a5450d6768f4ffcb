// Where a tower or a trap acts: the circle of an ordinary tower or of the lure, the strips of the punch and piercing
// towers, the hook's sector, the spring catapult's landing marks. Shown for a second at a built object, or lasting
// on a drag's ghost or a tower whose facing is being chosen until its owner clears it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/game/other/enum.h"
#include "engine/scene/node.h"
#include "morvix/value.h"

class Object;

class AttackRangeWdiget : public eng::Node {
public:
    struct Data {
        int type = 1;                       // 1 a tower, 2 a trap
        eng::Node* pNode = nullptr;         // the foreground layer when none
        eng::Vec2 pos{};                    // in the parent's space
        float time = 1.0f;                  // life of a transient display
        bool showAll = false;               // a lasting display of `properties`
        morvix::Value properties{};         // the level-1 properties of a lasting display
        Object* obj = nullptr;              // the trap of a transient trap display
        std::optional<eng::Vec2> dirPos{};  // a built special tower's cell centre: only the facings it may take
    };

    // Creates the display on its parent and draws it; null when there is no parent.
    static std::shared_ptr<AttackRangeWdiget> show(Data data);
    std::string_view getClassName() const override { return "AttackRangeWdiget"; }

    // The facings a special tower's lasting display draws.
    std::vector<Direction> calSpeTower() const;
    // Moves a spring catapult display to cell no.
    void updateTrapNo(int no);
    void clearTarget();
    void remove();

    int _posNo = 0;
    bool _needUpdate = false;
    std::vector<std::shared_ptr<eng::Node>> _rgSp;

private:
    void initTWUi();
    void initTPUi();
    void landingMarks(Direction dir);
    void addPicture(const std::shared_ptr<eng::Node>& picture, eng::Node& parent, int z);
    void fadeOut();

    Data _data;
    int _towerId = 0;
    Direction _facing = Direction::Left;
    int _showingTower = 0;  // the object id of the tower a transient display stands for
};
