// The scene modules that enterScene of the application can build. Each module registers itself with
// MyApp::registerScene under its scene name; this function registers the start-up and loading scenes.
#pragma once

void registerGameScenes();
