// What the battle director asks of the path-finding facade: set up the finder from the model's road table at the
// start of a battle, and let go of it at the end.
#pragma once

class PathFinding {
public:
    virtual ~PathFinding() = default;
    virtual void initPathFinding() = 0;
    virtual void clear() = 0;
};

inline PathFinding* g_pathFinding = nullptr;
