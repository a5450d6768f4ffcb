// The battle's maker of the enemies' default skills: the contact attack on the hero and the jump over the floor
// hazards an enemy must not step on.
#pragma once

class Actor;

class SkillCenter {
public:
    // Nothing for an actor that takes no default skills (the hero).
    void createSkill(Actor& actor) const;
    // Skills end with their actors; nothing is held here.
    void clear() {}
};

inline SkillCenter* g_skillCenter = nullptr;
