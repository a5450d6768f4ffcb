// The game started headless in the benchmark's process as the launcher starts it (the checkout's resources, a fresh
// data folder, silent audio, no renderer), with the script driver and the reference player's finger on it.
#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/launcher/autoplay/input_issuer.h"
#include "app/launcher/autoplay/reference_player.h"
#include "engine/driver/script_runner.h"

class MyApp;

namespace fz_bench {

class HeadlessGame {
public:
    // `dataFolder` names the data folder under the temporary directory (with the process id); it is emptied first
    // and removed at the end.
    explicit HeadlessGame(const std::string& dataFolder);
    // The game ends as a fresh process would find it: no scene, textures or data modules left.
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // The reference player enters `level` from the running scene and plays it for at most `limit` battle seconds.
    AutoplayResult play(int level, double limit);

private:
    std::filesystem::path _data;
    std::unique_ptr<MyApp> _app;
    std::ostringstream _out;
    eng::ScriptRunner _runner;
    InputIssuer _finger;
};

}  // namespace fz_bench
