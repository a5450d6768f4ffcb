/*
 * Checks the Chinese and English text tables through the lookup functions g_getStr and
 * g_getNotrimStr, and through the LangConfig that the fixture exposes as tables(). A test calls
 * install() to choose a language, which builds a fresh LangConfig and points the globals at it.
 * References taken from tables() belong to that one LangConfig, so a test that switches language
 * takes them again or keeps its own copy of what it compares. The data comes from the source tree
 * unless a test passes fixture roots.
 */
#include "app/game/config/lang_config.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "lang_test_support.h"
#include "morvix/table.h"

namespace {

// Parent of the fixture resource roots; tests append /tables or /broken and pass the result to
// install().
const std::string kFixtures = std::string(FZ_TEST_FIXTURES) + "/types";

TEST_F(LangTablesTest, TextsOfEachLanguageWithAndWithoutPadding) {
    struct Case {
        int lang;
        int id;
        const char* text;
    };
    // Lookup does no formatting: %s, %d and the bare percent sign in "10%" are expected back
    // exactly as written.
    const Case cases[] = {
        {1, 1, "确定"},
        {2, 1, "OK"},
        {1, 2, "取消"},
        {2, 2, "Cancel"},
        {1, 61, "小时"},
        {2, 62, "min"},
        {1, 65, "是否花费%s珍珠购买炸弹？"},
        {2, 66, "Buy Revive.It cost %s pearls.Continue?"},
        {2, 74, "%dD%dH"},
        {1, 78, "特殊关卡，需要%s颗星方能解锁，当前%s颗星"},
        {2, 79, "Run out of Free today"},
        {1, 82, "游戏中主角速度提升10%"},
        {2, 84, "up 50% drop percent of gold shell in round"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lang) + ":" + std::to_string(c.id));
        install(c.lang);
        EXPECT_EQ(g_getNotrimStr(c.id), c.text);
        // g_getStr puts one space on each side, so text 1 in English is " OK " here and "OK" from
        // g_getNotrimStr.
        EXPECT_EQ(g_getStr(c.id), std::string(" ") + c.text + " ");
    }
}

// A missing number is no error for the caller. The padding is still added, so g_getStr returns two
// spaces and a test for an empty string would not notice the missing text.
TEST_F(LangTablesTest, MissingNumbersGiveTheEmptyText) {
    for (const int lang : {LangConfig::kChinese, LangConfig::kEnglish}) {
        install(lang);
        // Starts after install() so that only messages from the lookups enter the exact comparison
        // below.
        testing::internal::CaptureStderr();
        EXPECT_EQ(g_getStr(9999), "  ");
        EXPECT_EQ(g_getNotrimStr(9999), "");
        // 9999 lies far beyond the numbers in use, while 3 is a gap among the low ones; both must
        // behave alike.
        EXPECT_EQ(g_getStr(3), "  ");
        // Also ends the capture, which has to happen before the next pass begins another, as gtest
        // allows one stderr capture at a time.
        const std::string printed = testing::internal::GetCapturedStderr();
        const std::string module = lang == LangConfig::kChinese ? "text_zh" : "text_en";
        // One line per number, however often it is looked up.
        EXPECT_EQ(printed, "res/config/" + module + ".json: no text 9999 in language " + std::to_string(lang) +
                               "; it shows empty\nres/config/" + module + ".json: no text 3 in language " +
                               std::to_string(lang) + "; it shows empty\n");
    }
}

// Text 9 is the exception to the padding: g_getStr returns it exactly as g_getNotrimStr does. The
// check that it is not empty keeps the comparison from passing on two missing texts.
TEST_F(LangTablesTest, HealthNoticeIsNeverPadded) {
    install(LangConfig::kChinese);
    const std::string notice = g_getStr(9);
    EXPECT_FALSE(notice.empty());
    EXPECT_EQ(notice, g_getNotrimStr(9));
    EXPECT_NE(notice.front(), ' ');
}

TEST_F(LangTablesTest, BeforeInstallAndForAnUnknownLanguageTextsAreEmpty) {
    // The fixture installs nothing by itself, so these lookups must cope without a LangConfig from
    // this test.
    EXPECT_EQ(g_getStr(1), "  ");
    EXPECT_EQ(g_getNotrimStr(1), "");

    // Language 3 has no texts. That is reported while install() runs, and the display tables stay
    // nil instead of falling back to one of the two languages.
    testing::internal::CaptureStderr();
    install(3);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("language 3"), std::string::npos);
    EXPECT_EQ(g_getStr(1), "  ");
    EXPECT_TRUE(tables().TipsContentConfig.isNil());
    EXPECT_TRUE(tables().HandbookConfig.isNil());
}

TEST_F(LangTablesTest, EnglishKeepsUntranslatedEntriesAsStored) {
    install(LangConfig::kEnglish);
    // Entries that begin with ABC still hold Chinese in the English table and are expected
    // unchanged, so translating one means changing its expectation here.
    EXPECT_EQ(tables().TipsContentConfig[5], morvix::Value("ABC请您先解锁更多的皮肤"));
    EXPECT_EQ(tables().TipsContentConfig[61], morvix::Value("ABC铁锹不足，可以在商城中购买"));
    EXPECT_EQ(tables().Tips1CarrotContentConfig, morvix::Value("Start the game requires 1 carrot"));
    EXPECT_EQ(tables().LevelIntroduceConfig[4], morvix::Value("Clear stage\nwithin %s seconds"));

    const morvix::Value& hints = tables().HelpTipsContentConfig;
    ASSERT_EQ(hints.length(), 1u);
    // Pads the hint by hand the way g_getStr pads a text; two spaces as the result mean that the
    // single English hint shows as blank.
    EXPECT_EQ(" " + std::string(hints[1].asString()) + " ", "  ");
}

TEST_F(LangTablesTest, ChineseDisplayTables) {
    install(LangConfig::kChinese);
    EXPECT_EQ(tables().TipsContentConfig[91], morvix::Value("确定兑换吗"));
    EXPECT_EQ(tables().Tips1CarrotContentConfig, morvix::Value("开始游戏需要1个萝卜"));
    EXPECT_EQ(tables().LevelIntroduceConfig[6], morvix::Value("坚持%s波"));
    // The number of hints depends on the language, four here against one in English, so an index
    // that is valid in one may be missing in the other.
    EXPECT_EQ(tables().HelpTipsContentConfig.length(), 4u);
    EXPECT_EQ(tables().PlayerDressConfig.length(), 8u);
}

// The tutorial picks its guide by level; guide 4 names level -1, which no level has. Only the Chinese lesson of
// level 2 has its fourth step.
TEST_F(LangTablesTest, TutorialGuidesAndStepsMatchInBothLanguages) {
    // Expected values for one guide table. Tables count from 1 and vectors from 0, so step n is
    // element n - 1. Both vectors need the same length, because the loop takes its bound from time
    // alone.
    struct Steps {
        const char* table;
        std::vector<int> time;
        std::vector<int> force;
    };
    const Steps steps[] = {
        {"Lv1", {-1, -1, -1, -1, -1, -1, -1, -1}, {0, 1, 1, 1, 0, 0, 1, 1}},
        {"Lv2", {3, -1, -1, 3}, {0, 1, 1, 0}},
        {"Lv3", {-1}, {0}},
        {"Lv5", {-1}, {0}},
        {"Lv22", {-1}, {1}},
    };
    for (const int lang : {LangConfig::kChinese, LangConfig::kEnglish}) {
        install(lang);
        const morvix::Value& guide = tables().Novice_guide_config;
        const morvix::Value& config = guide["config"];
        std::set<int> levels;
        // Six ids must give six different levels, so no two guides may share one. Id 6 is left out
        // because it is a gap, which is checked to be nil below.
        for (const int id : {1, 2, 3, 4, 5, 7}) levels.insert(static_cast<int>(config[id]["Level"].asInt()));
        EXPECT_EQ(levels, (std::set<int>{-1, 1, 2, 3, 5, 22}));
        EXPECT_EQ(config[4]["Level"], morvix::Value(-1));
        EXPECT_TRUE(config[6].isNil());
        for (const Steps& s : steps) {
            SCOPED_TRACE(s.table);
            const morvix::Value& table = guide[s.table];
            const bool english = lang == LangConfig::kEnglish && std::string(s.table) == "Lv2";
            // English Lv2 has 4 - 1 = 3 steps, so the last expected pair is left unread there; the
            // other tables use the full vectors.
            const std::size_t records = s.time.size() - (english ? 1 : 0);
            ASSERT_EQ(table.length(), records);
            for (std::size_t n = 1; n <= records; ++n) {
                EXPECT_EQ(table[n]["time"], morvix::Value(s.time[n - 1])) << n;
                EXPECT_EQ(table[n]["force"], morvix::Value(s.force[n - 1])) << n;
                EXPECT_FALSE(table[n]["describe"].asString().empty()) << n;
            }
        }
    }
}

TEST_F(LangTablesTest, HandbookListsInDisplayOrderWithTheShownFigures) {
    for (const int lang : {LangConfig::kChinese, LangConfig::kEnglish}) {
        install(lang);
        const morvix::Value& book = tables().HandbookConfig;
        // Pairs of id and icon stem in display order, which is not id order: in dj, id 102 stands
        // fourth, between 8 and 7. Inserting a row therefore shifts the expectations after it.
        const std::vector<std::pair<int, std::string>> dj{{1, "gluefloor"},      {2, "pinsfloor"},  {8, "spikeweed"},
                                                          {102, "speedup"},      {7, "throwtrap"},  {10, "gunshi"},
                                                          {9, "delayedsounder"}, {12, "devourtrap"}};
        const std::vector<std::pair<int, std::string>> pt{{1, "xiaopaota"},  {5, "frozenlaser"}, {2, "yinbota"},
                                                          {101, "push"},     {7, "huoyanta"},    {102, "pull"},
                                                          {103, "chuancita"}};
        for (const auto& [list, rows] : {std::pair{"dj", dj}, std::pair{"pt", pt}}) {
            ASSERT_EQ(book[list].length(), rows.size()) << list;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const morvix::Value& row = book[list][i + 1];
                EXPECT_EQ(row["id"], morvix::Value(rows[i].first)) << list << i;
                // The file name comes from the stem: "pinsfloor" in the second dj row expects
                // "pinsfloor_icon.png".
                EXPECT_EQ(row["icon"], morvix::Value(rows[i].second + "_icon.png")) << list << i;
                EXPECT_FALSE(row["name"].asString().empty());
                EXPECT_FALSE(row["des"].asString().empty());
            }
        }
        // Rows are addressed by position here too, and position is not the id: the eleventh row
        // carries id 6. Icons in this list have no "_icon.png" ending.
        const morvix::Value& gw = book["gw"];
        ASSERT_EQ(gw.length(), 15u);
        EXPECT_EQ(gw[1]["icon"], morvix::Value("skel_jijuxie_1"));
        EXPECT_EQ(gw[3]["speed"], morvix::Value(83));
        EXPECT_EQ(gw[9]["hp"], morvix::Value(60));
        EXPECT_EQ(gw[11]["id"], morvix::Value(6));
        EXPECT_EQ(gw[15]["lv"], morvix::Value(5));
        EXPECT_EQ(gw[15]["hp"], morvix::Value(100));
    }
    // English was installed by the last pass of the loop and is still in place, hence the English
    // name.
    EXPECT_EQ(tables().HandbookConfig["gw"][12]["tsj"], morvix::Value("Shark II"));
}

TEST_F(LangTablesTest, BothLanguagesNumberTheSameEntries) {
    // Keys become strings so that numeric and text keys fit in one set. A value that is not a
    // table gives an empty set.
    const auto keysOf = [](const morvix::Value& table) {
        std::set<std::string> keys;
        if (const morvix::Table* t = table.table()) {
            t->forEach([&keys](const morvix::Value& key, const morvix::Value&) { keys.insert(key.toString()); });
        }
        return keys;
    };
    install(LangConfig::kChinese);
    // These sets own their strings, so they outlast the Chinese LangConfig that the second
    // install() replaces.
    const auto zhTexts = keysOf(tables().CHS_config);
    const auto zhTips = keysOf(tables().TipsContentConfig);
    const auto zhTasks = keysOf(tables().LevelIntroduceConfig);
    const auto zhDresses = keysOf(tables().PlayerDressConfig);
    install(LangConfig::kEnglish);
    // The interface texts have a separate field for each language, whereas the tables below use
    // the same field, filled anew for the installed language.
    EXPECT_EQ(keysOf(tables().EN_config), zhTexts);
    EXPECT_EQ(keysOf(tables().TipsContentConfig), zhTips);
    EXPECT_EQ(keysOf(tables().LevelIntroduceConfig), zhTasks);
    EXPECT_EQ(keysOf(tables().PlayerDressConfig), zhDresses);
    // Two empty sets would also compare equal; the fixed size rules that out for the tasks.
    EXPECT_EQ(zhTasks.size(), 6u);
}

TEST_F(LangTablesTest, EnglishObjectTextsFollowTheObjectTableRows) {
    install(LangConfig::kEnglish);
    // The position in this list is the row id, so name 1 belongs to row 1 and the order must
    // follow the table.
    const char* names[] = {"xiaopaota", "yinbota",     "dianfengshan", "chuancita",  "frozenlaser", "gluefloor",
                           "pinsfloor", "smoothfloor", "powderkeg",    "throwtrap",  "spikeweed",   "delayedsounder",
                           "gunshi",    "cheerup",     "speedup",      "devourtrap", "chuansongqi", "push",
                           "pull",      "huoyanta",    "bushoujia",    "jiasuta",    "bridgeta"};
    const morvix::Value& introduce = tables().Common_config["Introduce"];
    ASSERT_EQ(introduce.length(), std::size(names));
    for (int id = 1; id <= static_cast<int>(std::size(names)); ++id) {
        SCOPED_TRACE(id);
        const morvix::Value& row = introduce[id];
        EXPECT_EQ(row["name"], morvix::Value(names[id - 1]));
        // Ids 1 to 5, 18 to 20, 22 and 23 are type 1; 6 to 17 and 21 are type 3. So row 20 expects
        // 1 and row 21 expects 3.
        const bool tower = id <= 5 || (id >= 18 && id != 21);
        EXPECT_EQ(row["type"], morvix::Value(tower ? 1 : 3));
        EXPECT_FALSE(row["theme"].asString().empty());
        EXPECT_FALSE(row["describe"].asString().empty());
    }
}

// Row n of the English object texts must present the object of row n of the object tables.
TEST_F(LangTablesTest, EnglishObjectTextsPresentTheObjectsOfTheShippedTables) {
    install(LangConfig::kEnglish);
    // Read directly from the data module, not through tables(), to compare the English rows with
    // their source. install() must come first, as it sets the path resolver.
    const morvix::Value shipped = morvix::loadDataModule(LangConfig::kObjectTablesModule)["Introduce"];
    if (!shipped.isTable()) GTEST_SKIP() << "no object tables yet";
    const morvix::Value& english = tables().Common_config["Introduce"];
    shipped.table()->forEach([&](const morvix::Value& id, const morvix::Value& row) {
        EXPECT_EQ(english[id]["name"], row["name"]) << "Introduce " << id.toString();
        EXPECT_EQ(english[id]["type"], row["type"]) << "Introduce " << id.toString();
    });
}

// Every economy row the screens show needs its English text, and the shipped goods names stand as given.
TEST_F(LangTablesTest, EnglishEconomyTextsCoverTheEconomyTable) {
    install(LangConfig::kEnglish);
    const morvix::Value economy = morvix::loadDataModule(LangConfig::kEconomyModule);
    ASSERT_TRUE(economy.isTable());
    const morvix::Value& texts = tables().Gem_system_config;
    // Section and the text field its rows need; gem and vit appear twice because they need both a
    // name and a description.
    const std::pair<const char*, const char*> sections[] = {
        {"goods", "name"}, {"gem", "name"},     {"gem", "des"},         {"vit", "name"},
        {"vit", "des"},    {"task", "achieve"}, {"unlock_level", "des"}};
    for (const auto& [section, field] : sections) {
        // Walks the economy rows, so a new row without an English text fails, while an English
        // text without an economy row goes unnoticed.
        economy[section].table()->forEach([&](const morvix::Value& id, const morvix::Value&) {
            EXPECT_TRUE(texts[section][id][field].isString()) << section << " " << id.toString() << " " << field;
        });
    }
    const std::pair<int, const char*> goods[] = {{1, "pearl"},
                                                 {3, "Double golden shell card"},
                                                 {4, "Golden shell card"},
                                                 {5, "Quadruple pearl card"},
                                                 {9, "Dress Chips"},
                                                 {10, "Vitality"},
                                                 {11, "Gold card"},
                                                 {12, "Speeding-up card"},
                                                 {13, "Super bomb"}};
    for (const auto& [id, name] : goods) EXPECT_EQ(texts["goods"][id]["name"], morvix::Value(name)) << id;
    // These are the ids skipped in the list above; their names must still carry the ABC prefix.
    for (const int marker : {2, 6, 7, 8}) {
        EXPECT_TRUE(texts["goods"][marker]["name"].asString().starts_with("ABC")) << marker;
    }
}

TEST_F(LangTablesTest, ChineseObjectAndEconomyTextsAreCopiesOfTheDataTables) {
    // Roots are searched in order, so a module in the fixture tables wins and the source tree
    // supplies the rest.
    install(LangConfig::kChinese, {kFixtures + "/tables", FZ_SOURCE_DIR});
    const morvix::Value common = morvix::loadDataModule(LangConfig::kObjectTablesModule);
    const morvix::Value& copy = tables().Common_config;
    ASSERT_TRUE(copy.isTable());
    EXPECT_NE(copy, common);
    EXPECT_EQ(copy["Introduce"][1]["theme"], morvix::Value("小炮塔"));
    EXPECT_EQ(tables().Gem_system_config["goods"][1]["name"], morvix::Value("珍珠"));
}

TEST_F(LangTablesTest, BrokenModulesArePrintedAndLeaveTheirTextsEmpty) {
    testing::internal::CaptureStderr();
    // With the broken root alone, no shipped module can stand in for a bad one.
    install(LangConfig::kEnglish, {kFixtures + "/broken"});
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("text_en.json"), std::string::npos);
    // The Chinese entry is reported although English is being installed, so both text modules are
    // read whichever language is chosen.
    EXPECT_NE(printed.find("CHS_config entry 2"), std::string::npos);
    EXPECT_EQ(g_getStr(1), "  ");
    EXPECT_TRUE(tables().TipsContentConfig.isNil());

    // One bad entry costs only itself: text 1 still reads, and text 2 comes back empty.
    install(LangConfig::kChinese, {kFixtures + "/broken"});
    EXPECT_EQ(g_getNotrimStr(1), "确定");
    EXPECT_EQ(g_getNotrimStr(2), "");
}

}  // namespace
