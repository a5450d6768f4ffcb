// asset_forge: makes the game's pictures, sheets, skeletons, fonts, particles and sounds from the manifest,
// or with --check verifies that everything the manifest and the game's data name exists.
#include <iostream>
#include <string>

#include "coverage.h"
#include "forge.h"

namespace {

constexpr const char* kUsage =
    "usage: asset_forge --manifest FILE --out DIR --twemoji DIR [--jobs N] [--force]\n"
    "       asset_forge --check --manifest FILE --out DIR --res DIR\n";

}  // namespace

// Exit codes: 0 for success, 1 for a failed forge or check, 2 for a bad command line.
int main(int argc, char** argv) {
    forge::ForgeOptions options;
    std::filesystem::path res;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps i onto the value, so the loop does not read it as an option too. With nothing left
        // it throws, and the catch below turns that into a message, the usage and exit code 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
            return argv[++i];
        };
        try {
            if (arg == "--manifest") {
                options.manifest = value();
            } else if (arg == "--out") {
                options.out = value();
            } else if (arg == "--twemoji") {
                options.twemoji = value();
            } else if (arg == "--jobs") {
                options.jobs = std::stoi(value());
            } else if (arg == "--force") {
                options.force = true;
            } else if (arg == "--check") {
                check = true;
            } else if (arg == "--res") {
                res = value();
            } else if (arg == "--help") {
                std::cout << kUsage;
                return 0;
            } else {
                throw std::runtime_error("unknown option " + arg);
            }
        } catch (const std::exception& e) {
            std::cerr << "asset_forge: " << e.what() << "\n" << kUsage;
            return 2;
        }
    }
    // Both modes need a manifest and an output folder, so this stands before the choice between
    // them.
    if (options.manifest.empty() || options.out.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    if (check) {
        try {
            // The count is reduced to 0 or 1 because an exit status keeps only its low 8 bits on
            // Linux: 256 problems would read as success.
            return forge::checkCoverage(options.manifest, options.out, res) == 0 ? 0 : 1;
        } catch (const std::exception& e) {
            std::cerr << "asset_forge: " << e.what() << "\n";
            return 1;
        }
    }
    // runForge catches std::exception and gives 1 itself, so this call needs no try.
    return forge::runForge(options);
}
