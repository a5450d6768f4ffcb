// The menus' layouts against what their code looks up: every widget and timeline name is there, and every
// opening timeline outlasts the title's 0.4 s return-button drop, which the title relies on.
#include <gtest/gtest.h>

#include "app/ui/menu_test_fixture.h"
#include "engine/ui/widget.h"

namespace {

// Ties one layout file to the names its screen looks up. Widgets are sought anywhere in the loaded
// tree, timelines in the file's description; an empty timeline list means that part is not checked
// for the file.
struct ExportContract {
    const char* file;
    std::vector<std::string> widgets;
    std::vector<std::string> timelines;
};

// Appends 1 to 7 to the stems, one stem after the other: "light_" gives light_1 up to light_7.
// Five stems make 35 names.
std::vector<std::string> numberedDays(std::initializer_list<const char*> stems) {
    std::vector<std::string> names;
    for (const char* stem : stems) {
        for (int k = 1; k <= 7; ++k) names.push_back(stem + std::to_string(k));
    }
    return names;
}

// Builds the table the test walks through. Names that follow a numbering pattern come from loops,
// the others are written out, so a screen that looks up a new name needs it added here to be
// covered.
std::vector<ExportContract> contracts() {
    std::vector<std::string> signIn =
        numberedDays({"day_label_", "jiangli_", "jianglishuliang_label_", "lingqu_biaoqian_", "light_"});
    // This button has no day number, so it is added after the 35 generated names and makes 36.
    signIn.push_back("qiandao_linqu_btn");
    // Both settings layouts use this one list, so a name added here has to exist in the two files.
    const std::vector<std::string> settings{"music_label", "sound_label", "music_switch", "sound_switch"};
    std::vector<std::string> topBar{"upPanel", "label_zhenzhu", "label_tili", "label_time",
                                    "zhenzhu", "tili",          "return"};
    // These five buttons come with a second widget named after them, such as rd_tip_tujian for
    // tujian. With the seven names above, the list ends at 17.
    for (const char* button : {"tujian", "chengjiu", "shangdian", "zhujue", "baoxiang"}) {
        topBar.push_back(button);
        // One operand has to be a std::string, since two character pointers cannot be joined with
        // +.
        topBar.push_back(std::string("rd_tip_") + button);
    }
    std::vector<std::string> chapterMap{"scrollView", "xunzhang_panel", "chuan", "pingzi"};
    // Ten chapters with four names each, added to the four fixed ones, make 44. Chapter 3
    // contributes btn_3, xx_3, xx_label_3 and label_3.
    for (int c = 1; c <= 10; ++c) {
        for (const char* stem : {"btn_", "xx_", "xx_label_", "label_"}) chapterMap.push_back(stem + std::to_string(c));
    }
    std::vector<std::string> levelPage;
    // A slot needs eight names: four stems, one background and three numbered xx_ widgets. Slot 2
    // gives bg_2_1 and xx_2_1 to xx_2_3, and eight slots give 64 names in all.
    for (int n = 1; n <= 8; ++n) {
        const std::string slot = std::to_string(n);
        for (const char* stem : {"tollgate_panel_", "label_", "lock_", "tiaozhan_"}) levelPage.push_back(stem + slot);
        levelPage.push_back("bg_" + slot + "_1");
        for (int k = 1; k <= 3; ++k) levelPage.push_back("xx_" + slot + "_" + std::to_string(k));
    }
    // The strings are lookup keys and have to match the layouts letter for letter, even where
    // neighbours differ in spelling, as btn_mianfei and label_miaofei do. Tidying a name here
    // would make the test ask for a widget the layout does not have.
    return {
        {"tiaozhuan_1_ui.ExportJson", {"miaoshu", "turnoff", "btn_queren", "label_queren"}, {}},
        {"tiaozhuan_2_ui.ExportJson", {"miaoshu", "turnoff", "btn_goumai", "label_goumai"}, {}},
        {"tiaozhuan_3_ui.ExportJson",
         {"miaoshu", "turnoff", "btn_mianfei", "label_miaofei", "btn_goumai", "label_goumai"},
         {}},
        {"tiaozhuan_4_ui.ExportJson", {"miaoshu", "turnoff", "btn_goumai", "label_goumai", "zhenzhu_jiage"}, {}},
        {"tiaozhuan_4.ExportJson", {"miaoshu", "miaoshu_tips", "turnoff", "btn_queren", "label_queren"}, {}},
        {"game_ui.ExportJson",
         {"upPanel",     "downPanel",    "goldLabel",   "beikeLabel", "label",        "boshu_text",   "dongboshu1",
          "dongboshu2",  "pauseBtn",     "startBtn",    "backBtn",    "restartBtn",   "chexiaoBtn",   "item1",
          "item_icon_1", "toolLabel1",   "item_icon_5", "toolLabel5", "tower1",       "tower_icon_1", "towerLabel1",
          "tower5",      "tower_icon_5", "towerLabel5", "zhadan_btn", "shuliang_ext", "gold"},
         {"menuMoveRight", "menuMoveLeft"}},
        {"tanchu_ui.ExportJson", {"renwu_1", "renwu_2", "renwu_3", "jiantou", "btn"}, {"tanchu_open", "tanchu_close"}},
        {"start_btn_ui.ExportJson", {"upPanel", "shezhi", "bangzhu", "qiandao", "mianze"}, {}},
        {"qiandao_ui.ExportJson", signIn, {"qiandao_open", "qiandao_close"}},
        {"shezhi_ui.ExportJson", settings, {"shezhi_open", "shezhi_close"}},
        {"shezhi_ios_ui.ExportJson", settings, {"shezhi_open", "shezhi_close"}},
        {"bangzhu_ui.ExportJson", {"miaoshu_label", "guankan_btn"}, {"bangzhu_open", "bangzhu_close"}},
        {"about_ui.ExportJson", {"ms_label", "mz_label", "guankan_btn"}, {"bangzhu_open", "bangzhu_close"}},
        {"uppanel_ui.ExportJson", topBar, {}},
        {"tollgate_ui.ExportJson", chapterMap, {}},
        {"pickoff_ui.ExportJson", levelPage, {"xuanguan", "xuanguan_close"}},
        {"tujian_ui.ExportJson",
         {"daoju_btn",   "guanwu_btn",     "paota_btn",     "label_daoju",    "label_guaiwu",
          "label_paota", "scrollView_dj",  "scrollView_gw", "scrollView_pt",  "daoju",
          "guaiwu",      "paota",          "showPic_dj",    "showPic_pt",     "miaoshu_dj",
          "miaoshu_gw",  "miaoshu_pt",     "label_dj",      "label_gw",       "label_pt",
          "jieshao_dj",  "jieshao_pt",     "showPic_gw",    "tukuang_gw",     "tushuji_mioashu_label",
          "sudu_jindu",  "xueliang_jindu", "sudu_label",    "xueliang_label", "tushuji_label",
          "panel"},
         {"tujian_open", "tujian_close"}},
        {"propexplain_ui.ExportJson",
         {"title_text", "renwuLabel_1", "renwuLabel_2", "renwuLabel_3", "renwuLabel_4", "card_image1", "card_image2",
          "card_image3", "card_image4", "return_btn"},
         {}},
    };
}

// Adds nothing of its own. The inherited SetUp calls useCheckoutResources before the test body
// loads a layout by its bare file name.
class MenuExports : public menu_test::MenuTest {};

TEST_F(MenuExports, HoldEveryNameTheirScreensLookUp) {
    for (const ExportContract& contract : contracts()) {
        // The file is read in two forms: the description answers for timelines and frame rate, the
        // widget tree for names.
        const auto desc = eng::ui::loadExportDesc(contract.file);
        // A layout that does not load ends the whole test, because the checks below dereference
        // both results. A missing widget is merely recorded, so one run can list several missing
        // names.
        ASSERT_NE(desc, nullptr) << contract.file;
        const auto tree = eng::ui::widgetFromFile(contract.file);
        ASSERT_NE(tree, nullptr) << contract.file;
        for (const std::string& name : contract.widgets) {
            EXPECT_NE(eng::ui::seekByName(*tree, name), nullptr) << contract.file << ": " << name;
        }
        for (const std::string& name : contract.timelines) {
            const eng::ui::TimelineDesc* timeline = desc->findAction(name);
            ASSERT_NE(timeline, nullptr) << contract.file << ": " << name;
            // The duration rule is picked by suffix. Timelines such as xuanguan or menuMoveRight
            // therefore just have to exist, and a new opening timeline without the _open ending
            // would escape the check.
            if (name.ends_with("_open")) {
                // Length divided by frame rate gives seconds: a length of 30 at a rate of 60 lasts
                // 0.5 s and passes. Exactly 0.4 s is still accepted.
                EXPECT_GE(timeline->length / desc->frameRate, 0.4f) << contract.file << ": " << name;
            }
        }
    }
}

}  // namespace
