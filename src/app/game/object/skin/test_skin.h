// A one-picture skin of a fixed 90 by 90 collision size, kept in the skin types for trying a figure without a
// skeleton; no record names it.
#pragma once

#include "app/game/object/skin/skin_base.h"

class TestSkin : public SkinBase {
public:
    void construct(Object* owner, const morvix::Value& args) override;
};
