// What the title screen and its panels ask of the application shell: the button sound and the title music, scene
// changes, quitting and the back key. By default these reach the audio centre, the scene manager, the application
// object and the back-key listener (doing nothing while one is missing); tests put their own in.
#pragma once

#include <functional>
#include <string>

namespace eng {
class Node;
}

struct TitleShell {
    std::function<void(const std::string& name)> playSound;
    // Plays the music looping.
    std::function<void(const std::string& name)> playBGM;
    std::function<bool()> isPlayingBGM;
    std::function<void(const std::string& scene)> enterScene;
    std::function<void()> exitApp;
    std::function<void(eng::Node& scene)> listenOnKey;

    // The shell the title uses; reset it with `instance() = TitleShell::shipped()`.
    static TitleShell& instance();
    static TitleShell shipped();
};
