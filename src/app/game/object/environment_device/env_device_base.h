// The fixed machinery of a level (bridges, belts, switches, portals, springs, crushers, black holes, award
// pickups): a battle object without skin or controller that draws its own sprites on the world layer, is filed in
// the cell indexes at its own cell while it lives, and acts on actors only through state packets or their nodes.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/game/object/object.h"
#include "engine/base/vec2.h"

namespace eng {
class ProgressTimer;
class Sprite;
}  // namespace eng

class EnemyBase;
class TestPlayer;

class EnvDeviceBase : public Object {
public:
    // Nodes of this tag or above keep animating while the battle is paused (portal glow, dragonfly).
    static constexpr int kPlaysWhilePaused = 1000000;

    /* LIFE CYCLE */
    void construct(Object* owner, const morvix::Value& args) override;
    // Takes the device's entries out of the cell indexes with its node.
    void clear() override;

    /* ACTORS, as the devices test them: on the ground, in the device's cell */
    // The hero while it lives and stands on the ground, else nullptr.
    static TestPlayer* groundHero();
    static bool onGround(const EnemyBase& enemy);
    bool heroStandsHere() const;

    /* FIELDS */
    int _posNo = 0;  // the cell under the record's position
    eng::Vec2 _pos;  // the record's position, map pixels
    morvix::Value _tiledData;

protected:
    // The record's configured per-kind field, 0 when absent.
    double dataNumber(std::string_view field) const;
    // The cell the tile map's "posNo" names (a portal's or a spring's target); nothing, printed with what the
    // device then does, when it names no cell of the map.
    std::optional<int> targetCell(const char* withoutOne) const;
    // The device's node on the world layer at its place, moved by the offset.
    void addToWorld(int zOrder, const eng::Vec2& offset = {});
    // Where floor pieces stand relative to their cell centres.
    static eng::Vec2 brickOffset();
    // Files one more cell under the device's name and space layer (belts cover several); cleared with the device.
    void fileCell(int no, int spaceType);
    static eng::Vec2 pointOf(const morvix::Value& point);
    static morvix::Value pointValue(const eng::Vec2& point);
    // A bar indicator over the picture, filling from the bottom edge.
    static std::shared_ptr<eng::ProgressTimer> bottomUpBar(const std::string& image);

private:
    std::string _name;
    std::vector<std::pair<int, int>> _filed;  // cell and space layer of every index entry made
};
