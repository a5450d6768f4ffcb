// Every text number the code asks for and every text id the data modules name must exist in both languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "lang_test_support.h"
#include "morvix/table.h"

namespace {

// The interface texts the screens show, including those the code reaches by arithmetic (the sign-in days).
const std::set<int> kScreenTextIds{1,  2,  5,  6,  7,  8,  9,  19, 20, 23, 24, 25, 26, 27, 28, 29, 30, 33,
                                   34, 35, 42, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,
                                   61, 62, 63, 64, 65, 66, 68, 74, 75, 78, 79, 80, 81, 82, 83, 84};
// The prompts the screens raise (kind 8 prompts take their text from the chapter rows instead).
const std::set<int> kScreenTipIds{1, 2, 4, 5, 61, 62, 72, 73, 74, 75, 91};

// The numbers in the first group of every match of pattern in the game's sources.
std::set<int> idsInSources(const std::regex& pattern) {
    std::set<int> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(FZ_SOURCE_DIR) + "/src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
            ids.insert(std::stoi((*it)[1].str()));
        }
    }
    return ids;
}

// The numbers a list field names across the rows of a data table.
std::set<int> idsInRows(const morvix::Value& rows, const char* field) {
    std::set<int> ids;
    if (const morvix::Table* table = rows.table()) {
        table->forEach([&](const morvix::Value&, const morvix::Value& row) {
            if (const morvix::Table* list = row[field].table()) {
                for (const morvix::Value& id : list->arrayPart()) ids.insert(static_cast<int>(id.asInt()));
            }
        });
    }
    return ids;
}

class TextIdsTest : public LangTablesTest {
protected:
    void expectTexts(const std::set<int>& ids, const morvix::Value& table, const std::string& what) {
        for (const int id : ids) {
            EXPECT_TRUE(table[id].isString()) << what << " lacks " << id << " in language " << g_langType;
        }
    }
};

TEST_F(TextIdsTest, EveryInterfaceTextInUseExistsInBothLanguages) {
    std::set<int> ids = idsInSources(std::regex(R"(g_get(?:Notrim)?Str\(\s*(\d+)\s*\))"));
    ids.insert(kScreenTextIds.begin(), kScreenTextIds.end());
    install(LangConfig::kChinese);
    expectTexts(ids, tables().CHS_config, "CHS_config");
    expectTexts(ids, tables().EN_config, "EN_config");
    for (const int id : ids) {
        EXPECT_FALSE(tables().CHS_config[id].asString().empty()) << id;
        EXPECT_FALSE(tables().EN_config[id].asString().empty()) << id;
    }
}

TEST_F(TextIdsTest, EveryPromptInUseExistsInBothLanguages) {
    std::set<int> ids = idsInSources(std::regex(R"((?:autoRun\(|TipsContentConfig\[)\s*(\d+))"));
    ids.insert(kScreenTipIds.begin(), kScreenTipIds.end());
    std::erase_if(ids, [](int id) { return std::to_string(id).front() == '8'; });
    for (const int lang : {LangConfig::kChinese, LangConfig::kEnglish}) {
        install(lang);
        expectTexts(ids, tables().TipsContentConfig, "TipsContentConfig");
        EXPECT_TRUE(tables().Tips1CarrotContentConfig.isString());
    }
}

// The level list names star tasks and introduced objects by id; their texts must exist in both languages.
TEST_F(TextIdsTest, EveryTextTheLevelListNamesExistsInBothLanguages) {
    install(LangConfig::kChinese);
    const morvix::Value levels = morvix::loadDataModule("res/config/main")["main"];
    if (!levels.isTable()) GTEST_SKIP() << "no level list yet";
    const std::set<int> tasks = idsInRows(levels, "taskID");
    const std::set<int> introduced = idsInRows(levels, "introduce");
    for (const int lang : {LangConfig::kChinese, LangConfig::kEnglish}) {
        install(lang);
        expectTexts(tasks, tables().LevelIntroduceConfig, "LevelIntroduceConfig");
        for (const int id : introduced) {
            const morvix::Value& row = tables().Common_config["Introduce"][id];
            EXPECT_TRUE(row["theme"].isString() && row["describe"].isString())
                << "Common_config Introduce lacks " << id << " in language " << lang;
        }
    }
}

}  // namespace
