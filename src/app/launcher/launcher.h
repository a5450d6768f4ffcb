// Starts the game from the command line: reads the options, sets up the file layer and the director, then
// either opens the window and plays or runs headless, optionally driven by a play script.
#pragma once

#include "app/launcher/launch_options.h"

namespace fz {

// Returns the process exit code.
int runLauncher(int argc, char** argv, const LaunchDefaults& defaults);

}  // namespace fz
