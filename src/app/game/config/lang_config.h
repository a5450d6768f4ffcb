// The text tables of both languages: interface texts by number, looked up through g_getStr and g_getNotrimStr, and
// the display tables of the build language (star tasks, handbook, dresses, prompts, object and economy texts,
// tutorial captions, loading hints), read by the screens through g_langConfig.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "morvix/value.h"

// The build language: 1 Chinese, 2 English. Fixed at start-up; some screens capture their texts when first built.
inline int g_langType = 1;

class LangConfig {
public:
    static constexpr int kChinese = 1;
    static constexpr int kEnglish = 2;

    // Data modules of the tables. The Chinese object and economy texts are copies of the data tables themselves.
    static constexpr std::string_view kChineseModule = "res/config/text_zh";
    static constexpr std::string_view kEnglishModule = "res/config/text_en";
    static constexpr std::string_view kObjectTablesModule = "res/config/common";
    static constexpr std::string_view kEconomyModule = "res/config/gem_system";

    // Loads both interface-text tables and the display tables of langType. A missing or broken module prints one
    // line naming it and leaves its tables empty; a language other than 1 or 2 loads no display tables.
    explicit LangConfig(int langType);

    /* INTERFACE TEXTS */
    // The text of number id in language lang, without padding; the empty text when the table lacks it (the first
    // time for each number and language, with a printed line naming both).
    std::string text(int lang, int id) const;

    /* DISPLAY TABLES of the build language (nil when absent) */
    morvix::Value CHS_config;
    morvix::Value EN_config;
    morvix::Value LevelIntroduceConfig;      // star-task texts by task id
    morvix::Value HandbookConfig;            // lists dj, gw, pt
    morvix::Value PlayerDressConfig;         // dress id to {name, des}
    morvix::Value TipsContentConfig;         // prompt id to text
    morvix::Value Tips1CarrotContentConfig;  // the vitality prompt for a cost of one
    morvix::Value Common_config;             // {Introduce: id to {type, name, theme, describe}}
    morvix::Value Gem_system_config;         // goods, gem, vit, task, unlock_level texts
    morvix::Value Novice_guide_config;       // config and the step tables "Lv" + level
    morvix::Value HelpTipsContentConfig;     // loading hints
    morvix::Value TitleNoticeConfig;         // the title screen's rights and publication lines

private:
    // The numbers and languages already reported missing, so a text drawn every frame prints once.
    mutable std::set<std::pair<int, int>> _reportedMissing;

    static morvix::Value loadModule(std::string_view name);
    // The section of a language module, with a printed line when the module lacks it.
    static morvix::Value section(const morvix::Value& module, std::string_view moduleName, std::string_view key);
    // An interface-text section; entries that are no numbered text are printed.
    static morvix::Value interfaceTexts(const morvix::Value& module, std::string_view moduleName, std::string_view key);
};

// The installed tables; set by start-up after the application singletons exist, so no constructor looks up a text.
inline LangConfig* g_langConfig = nullptr;

// The interface text of the build language with one blank before and after it (number 9 without them); a missing
// number, or no installed tables, gives the empty text padded the same way.
std::string g_getStr(int id);
// The same text without the blanks.
std::string g_getNotrimStr(int id);
