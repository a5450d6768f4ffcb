// The base of every tower: a fixed defence on one map cell. It files itself in the cell's content index and the
// battle's tower list, builds its look and creates the one skill that holds all of its fighting; the undo of its
// build is its only way off the map.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/object/object.h"

namespace eng {
class Node;
}

class TowerBase : public Object {
public:
    /* LIFE CYCLE */
    // Files the tower under its name in the content index of the cell of `pos`; it has no id yet.
    void construct(Object* owner, const morvix::Value& args) override;
    // Kinds run this first: the tower joins the tower list under its id.
    void init(const morvix::Value& data) override;
    // The undo: the skill ends, the cell is free to build on, the tower and its pedestal vanish at once and an
    // open facing chooser closes. Shells already flying go on.
    void die() override;

    /* BUILDING THE LOOK, in the order a kind's init takes them */
    // The skin of the record's `skin` entry, of the skin class given.
    void createSkin(std::string_view skinClass, const morvix::Value& data);
    // The node on the world layer at that draw order, placed at the record's `pos`.
    void attachNode(int zOrder, const morvix::Value& data);
    // "pedestal_little_1.png" under the tower, at the floor's draw order.
    void addPedestal(const morvix::Value& data);
    // The skill of that type made with the record's properties; the skin and the placed node must exist, since
    // skills read both when they are made.
    void createSkill(std::string_view skillType, const morvix::Value& data);

    /* FIELDS, read in place */
    Base* _skill = nullptr;  // an object of the registry's "skill" pool that dies with the tower; none for a bridge
    int _posNo = 0;
    bool nar = false;  // a transient range display of this tower shows now; cleared when it goes
    // Nodes the tower puts on the world layer outside its own node (the pedestal); a box grows them in with it.
    std::vector<std::shared_ptr<eng::Node>> _otherWdiget;

protected:
    // The record's `pos`.
    static eng::Vec2 posOf(const morvix::Value& data);

private:
    std::string _name;  // the key it is filed under
};
