#include "app/game/center/skill_center.h"

#include "app/game/center/object_center.h"
#include "app/game/object/enemy/nor_enemy.h"

void SkillCenter::createSkill(Actor& actor) const {
    auto* enemy = dynamic_cast<NorEnemy*>(&actor);
    if (enemy == nullptr || !enemy->_skillsData.isTable()) return;
    enemy->_skillsObjSet["norAttack"] = g_objectCenter->create(TypeInfo::get("NorAttack"), actor);
    // Spike weeds and devouring traps are jumped; the black hole is there to swallow enemies, so they walk in.
    morvix::Value needJump = morvix::Value::newTable();
    int index = 0;
    for (const char* hazard : {"devourdevice", "spikeweed", "devourtrap"}) needJump.set(++index, hazard);
    morvix::Value data = morvix::Value::newTable();
    data.set("needJump", needJump);
    enemy->_skillsObjSet["JumpSkill"] = g_objectCenter->create(TypeInfo::get("JumpSkill"), actor, data);
}
