// The busy spinner: a full-screen layer over whatever scene runs that takes every touch while something is awaited.
// At most one is shown.
#pragma once

#include <memory>

#include "app/ui/tollgate_ui/modal_kit.h"

class JuhuaLayer;

// The spinner on show, or null.
inline JuhuaLayer* g_juhuaLayerUI = nullptr;

class JuhuaLayer : public modal::ModalLayer {
public:
    static constexpr int kZOrder = 1000010;

    // Shows the spinner on the running scene; nothing while one is shown (or no scene runs).
    static void show();
    // Takes the shown spinner away, if any.
    static void remove();

    JuhuaLayer() = default;
    std::string_view getClassName() const override { return "JuhuaLayer"; }
    void onExit() override;
};
