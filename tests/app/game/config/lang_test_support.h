// Installs the text tables found under the given resource roots, in order, as the build's texts for one test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game/config/lang_config.h"
#include "morvix/data_module.h"
#include "support/scoped_globals.h"

class LangTablesTest : public testing::Test {
protected:
    void install(int lang, std::vector<std::string> roots = {FZ_SOURCE_DIR}) {
        // The resolver stays in use after install() returns, so it keeps its own copy of roots.
        // The first root that has the file wins.
        morvix::setPathResolver([roots](std::string_view name) -> std::optional<std::string> {
            for (const std::string& root : roots) {
                const std::filesystem::path path = std::filesystem::path(root) / name;
                if (std::filesystem::is_regular_file(path)) return path.string();
            }
            return std::nullopt;
        });
        // Modules cached under earlier roots would otherwise be reused when LangConfig loads
        // below.
        morvix::clearDataModuleCache();
        globals.set(g_langType, lang);
        _tables = std::make_unique<LangConfig>(lang);
        globals.set(g_langConfig, _tables.get());
    }

    // Restoring the globals first means g_langConfig no longer points at _tables when the fixture
    // is destroyed.
    void TearDown() override {
        globals.restore();
        morvix::clearDataModuleCache();
        morvix::setPathResolver({});
    }

    const LangConfig& tables() const { return *_tables; }

private:
    std::unique_ptr<LangConfig> _tables;
    test::ScopedGlobals globals;
};
