/*
 * Fixes two start-up choices from the build language and the screen's shape.
 */
#include "app/main_model.h"

#include "app/game/config/lang_config.h"
#include "engine/core/director.h"

MainModel::MainModel()
    : _hasGameCounsel(g_langType != LangConfig::kEnglish),
      _isPad(isPadScreen(eng::Director::getInstance().getVisibleSize())) {}

// The limit is about 1.678: 1024x768 (1.33) is a pad, 1280x720 (1.78) is not.
bool MainModel::isPadScreen(const eng::Size& visibleDesignSize) {
    return visibleDesignSize.height > 0.0f && visibleDesignSize.width / visibleDesignSize.height < kPadAspectBelow;
}
