// Points the file layer and the renderer at the checkout's resources and the generated pictures, as the game's
// start-up does, for tests that load layouts and pictures.
#pragma once

#include <string>

#include "app/game/config/lang_config.h"
#include "app/my_app.h"
#include "engine/core/file_utils.h"
#include "engine/render/resource_path.h"

inline void useCheckoutResources() {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    // The checkout as the last root lets module names that begin with "res/" resolve too.
    files.setResourceRoots(
        {std::string(FZ_SOURCE_DIR) + "/res", std::string(FZ_SOURCE_DIR) + "/build/res-gen", FZ_SOURCE_DIR});
    MyApp::setUpResources();
    eng::setResourcePathResolver(
        [](const std::string& name) { return eng::FileUtils::getInstance().fullPathForFilename(name); });
}
