// What the battle director asks of the map builder: draw the whole map at the start of a battle, run every frame,
// and let go of the map at the end.
#pragma once

class MapConstructor {
public:
    virtual ~MapConstructor() = default;
    virtual void start() = 0;
    virtual void update(float dt) = 0;
    virtual void clear() = 0;
};

inline MapConstructor* g_mapConstructor = nullptr;
