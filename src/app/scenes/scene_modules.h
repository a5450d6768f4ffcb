// The scene modules that enterScene of the application can build. Each module offers a function that registers it
// with MyApp::registerScene under its scene name; this function calls them all.
#pragma once

void registerGameScenes();
