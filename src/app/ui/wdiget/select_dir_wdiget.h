// The facing chooser of a directional tower or trap just built from a bar: a pulsing arrow for each facing its kind
// allows; a tap turns the object, starts it and closes the chooser. While it is open map touches are off and the
// HUD refuses to start the battle.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "app/game/other/enum.h"
#include "engine/scene/node.h"

class AttackRangeWdiget;
class Directed;
class Object;

class SelectDirWdiget : public eng::Node {
public:
    struct Data {
        eng::Vec2 pos{};             // the object's cell centre on the world layer
        Object* obj = nullptr;       // a Directed object
        std::optional<int> range{};  // a trap's reach in cells
    };

    // Opens the chooser on the foreground layer; it closes at once when no facing is allowed.
    static std::shared_ptr<SelectDirWdiget> open(const Data& data, bool canResume);
    SelectDirWdiget() = default;
    std::string_view getClassName() const override { return "SelectDirWdiget"; }

    void setAttackRange(const std::shared_ptr<AttackRangeWdiget>& ar);
    void setDirCallback(Direction dir);
    void remove();
    // The object whose facing is chosen.
    const Object* target() const { return _data.obj; }

    // Every node below `node`, not the node itself (a trap waiting for its facing stands translucent).
    static void setDescendantsOpacity(eng::Node& node, std::uint8_t opacity);
    // The facings a special tower at cell c may take: none towards another special place.
    static std::array<bool, 5> calSpeTower(int c);
    // The facings a trap of reach r at cell c may take: those with road within reach.
    static std::array<bool, 5> calTrap(int c, int r);

    std::array<bool, 5> _canTowardDir{};  // by Direction value
    bool _closed = false;

private:
    void initUi();

    Data _data;
    Directed* _directed = nullptr;
    bool _canResume = false;
    std::shared_ptr<AttackRangeWdiget> _attackRangeWdiget;
};
