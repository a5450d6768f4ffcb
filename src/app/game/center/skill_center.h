// What the end of a battle asks of the skill centre: let go of what it holds before the objects are destroyed.
#pragma once

class SkillCenter {
public:
    virtual ~SkillCenter() = default;
    virtual void clear() = 0;
};

inline SkillCenter* g_skillCenter = nullptr;
