/*
 * Loads the text tables and answers lookups by text number. The constructor takes the interface
 * texts of both languages, then fills the display tables for the build language only. The free
 * functions go through g_langConfig and g_langType, so they give real texts only once an instance
 * is installed. Problems in the data are logged and lead to empty texts instead of stopping the
 * program.
 */
#include "app/game/config/lang_config.h"

#include <string>

#include "morvix/data_module.h"
#include "morvix/log.h"
#include "morvix/table.h"
#include "morvix/table_functions.h"

namespace {

// The health notice stands alone on its scene and is never padded.
constexpr int kUnpaddedTextId = 9;

// Paired by position with the targets array in the constructor; an entry added, removed or moved
// here needs the same change there.
constexpr std::string_view kDisplaySections[] = {
    "LevelIntroduceConfig",     "HandbookConfig",      "PlayerDressConfig",     "TipsContentConfig",
    "Tips1CarrotContentConfig", "Novice_guide_config", "HelpTipsContentConfig", "TitleNoticeConfig",
};

}  // namespace

// The interface texts are loaded before the language is checked, so text() still works for 1 and 2
// when langType is something else. In that case the display tables stay nil.
LangConfig::LangConfig(int langType) {
    const morvix::Value chinese = loadModule(kChineseModule);
    const morvix::Value english = loadModule(kEnglishModule);
    CHS_config = interfaceTexts(chinese, kChineseModule, "CHS_config");
    EN_config = interfaceTexts(english, kEnglishModule, "EN_config");
    if (langType != kChinese && langType != kEnglish) {
        morvix::logf("language %d is neither 1 (Chinese) nor 2 (English): no texts are shown", langType);
        return;
    }
    const bool isChinese = langType == kChinese;
    const morvix::Value& module = isChinese ? chinese : english;
    const std::string_view moduleName = isChinese ? kChineseModule : kEnglishModule;
    morvix::Value* const targets[] = {&LevelIntroduceConfig,  &HandbookConfig,           &PlayerDressConfig,
                                      &TipsContentConfig,     &Tips1CarrotContentConfig, &Novice_guide_config,
                                      &HelpTipsContentConfig, &TitleNoticeConfig};
    // Section i goes to target i; a section the module lacks is logged and leaves its member nil.
    for (std::size_t i = 0; i < std::size(kDisplaySections); ++i) {
        *targets[i] = section(module, moduleName, kDisplaySections[i]);
    }
    // The Chinese module is not asked for these two: their texts already stand in the data tables,
    // which are loaded here. The English build finds both as sections of its text module.
    if (isChinese) {
        Common_config = morvix::copy(loadModule(kObjectTablesModule));
        Gem_system_config = morvix::copy(loadModule(kEconomyModule));
    } else {
        Common_config = section(module, moduleName, "Common_config");
        Gem_system_config = section(module, moduleName, "Gem_system_config");
    }
}

// Any language other than 1 or 2 returns the empty text without a log line. Otherwise a number
// with no string behind it is reported once per language.
std::string LangConfig::text(int lang, int id) const {
    const morvix::Value* table = lang == kChinese ? &CHS_config : lang == kEnglish ? &EN_config : nullptr;
    if (table == nullptr) return {};
    const morvix::Value& found = (*table)[id];
    // The insert runs only when the text is missing, and its second member is true only for a new
    // pair. This is what limits the log to one line even if a screen asks in each frame.
    if (!found.isString() && _reportedMissing.emplace(lang, id).second) {
        const std::string_view module = lang == kChinese ? kChineseModule : kEnglishModule;
        morvix::logf("%.*s.json: no text %d in language %d; it shows empty", static_cast<int>(module.size()),
                     module.data(), id, lang);
    }
    return std::string(found.asString());
}

// Logs a module that did not load as a table but still returns the value, leaving section() to
// deal with it.
morvix::Value LangConfig::loadModule(std::string_view name) {
    morvix::Value module = morvix::loadDataModule(name);
    if (!module.isTable()) {
        morvix::logf("%.*s.json: text module missing or unreadable; its texts stay empty",
                     static_cast<int>(name.size()), name.data());
    }
    return module;
}

// A module that is no table gives nil silently, because loadModule has already logged it. That
// keeps a broken file at one line instead of one for each section.
morvix::Value LangConfig::section(const morvix::Value& module, std::string_view moduleName, std::string_view key) {
    if (!module.isTable()) return {};
    const morvix::Value& value = module[key];
    if (value.isNil()) {
        morvix::logf("%.*s.json: no table \"%.*s\"", static_cast<int>(moduleName.size()), moduleName.data(),
                     static_cast<int>(key.size()), key.data());
    }
    return value;
}

// Checks the entries only to log them; the table is returned unchanged, bad entries included. A
// text stored under a string key such as "12" is reported, since text() looks up by number.
morvix::Value LangConfig::interfaceTexts(const morvix::Value& module, std::string_view moduleName,
                                         std::string_view key) {
    morvix::Value texts = section(module, moduleName, key);
    if (const morvix::Table* table = texts.table()) {
        table->forEach([&](const morvix::Value& id, const morvix::Value& text) {
            if (!id.isNumber() || !text.isString()) {
                morvix::logf("%.*s.json: %.*s entry %s is not a numbered text; it is never shown",
                             static_cast<int>(moduleName.size()), moduleName.data(), static_cast<int>(key.size()),
                             key.data(), id.toString().c_str());
            }
        });
    }
    return texts;
}

// Without an installed LangConfig this gives the empty text, so an early call does not dereference
// null.
std::string g_getNotrimStr(int id) {
    return g_langConfig != nullptr ? g_langConfig->text(g_langType, id) : "";
}

// A missing text comes back as two blanks, not as an empty string, so callers testing for absence
// should use g_getNotrimStr.
std::string g_getStr(int id) {
    std::string text = g_getNotrimStr(id);
    return id == kUnpaddedTextId ? text : " " + text + " ";
}
