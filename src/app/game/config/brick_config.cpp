/*
 * Turns the road-brick data module into one checked BrickTheme per string key of its BrickTheme
 * table. BrickConfig::read loads the module and hands each key to a ThemeReader, which fills the
 * prefix, then the variant counts, then the weight lists and the mirror chance. The counts come
 * before the weights because they decide how long some of the lists must be. Bad fields are logged
 * and reading goes on, so one wrong entry does not cost the rest of the theme.
 */
#include "app/game/config/brick_config.h"

#include <cmath>
#include <optional>

#include "morvix/data_module.h"
#include "morvix/log.h"
#include "morvix/table.h"

namespace {

using morvix::Value;

// Indexed by the value of BrickShape, so the order must match the enum. Swapping two names would
// load the counts of one shape into another without any message.
constexpr std::array<std::string_view, kBrickShapeCount> kBrickShapeKeys = {
    "BKIMG_U",    "BKIMG_D",       "BKIMG_L",       "BKIMG_R",      "BKIMG_LR",     "BKIMG_UD",
    "BKIMG_LD",   "BKIMG_LU",      "BKIMG_RD",      "BKIMG_RU",     "BKIMG_LRD",    "BKIMG_LRU",
    "BKIMG_LUD",  "BKIMG_RUD",     "BKIMG_LRUD",    "BKIMG_UD2",    "BKIMG_LR2",    "BKIMG_UD3",
    "BKIMG_LR3",  "BKIMG_NT_UDSE", "BKIMG_NT_LRSE", "BKIMG_NT_U",   "BKIMG_NT_D",   "BKIMG_NT_L",
    "BKIMG_NT_R", "BKIMG_NT_UD",   "BKIMG_NT_LR",   "BKIMG_NT_UD2", "BKIMG_NT_LR2",
};

// A list of variant weights has one weight per variant of its shape; a list of merge or pair choices has one per
// choice.
struct WeightRule {
    // Name of the list inside the theme's BrickProbability table.
    std::string_view key;
    // When set, the expected length is this shape's variant count and choices is ignored.
    std::optional<BrickShape> variantsOf;
    std::size_t choices = 0;
};

// Row i fills weights[i], so the rows must follow the order of BrickWeights. UD3 and UD3IMG are
// separate lists: the first has a fixed length of three, the second has one weight per variant of
// the UD3 shape.
constexpr std::array<WeightRule, kBrickWeightCount> kWeightRules = {{
    {"UD1IMG", BrickShape::UD},       {"LR1IMG", BrickShape::LR},       {"R1IMG", BrickShape::R},
    {"RD1IMG", BrickShape::RD},       {"RU1IMG", BrickShape::RU},       {"LRD1IMG", BrickShape::LRD},
    {"LUD1IMG", BrickShape::LUD},     {"NTUD2", std::nullopt, 2},       {"NTLR2", std::nullopt, 2},
    {"NTUD2IMG", BrickShape::NT_UD2}, {"NTLR2IMG", BrickShape::NT_LR2}, {"UD3", std::nullopt, 3},
    {"UD2", std::nullopt, 2},         {"LR3", std::nullopt, 3},         {"LR2", std::nullopt, 2},
    {"UD2IMG", BrickShape::UD2},      {"LR2IMG", BrickShape::LR2},      {"LR3IMG", BrickShape::LR3},
    {"UD3IMG", BrickShape::UD3},
}};

// The type test comes first so that asNumber is only asked of numbers; 2.5 fails because its floor
// is 2.
bool wholeAtLeastZero(const Value& v) {
    return v.isNumber() && v.asNumber() >= 0 && std::floor(v.asNumber()) == v.asNumber();
}

// Reads the entries of a single theme. It keeps a view and references rather than copies, so the
// module name, the root value and the index must outlive it; BrickConfig::read uses it as a
// temporary within one statement.
class ThemeReader {
public:
    ThemeReader(std::string_view module, const Value& root, const std::string& index)
        : _module(module), _root(root), _index(index) {}

    BrickTheme read() const {
        BrickTheme theme;
        const Value& prefix = _root["BrickTheme"][_index];
        if (prefix.isString())
            theme.prefix = std::string(prefix.asString());
        else
            complain("BrickTheme", "", "must be a picture name prefix");
        // A rejected count keeps its initial 0, which count() then reports as a shape without
        // variants.
        for (std::size_t i = 0; i < kBrickShapeCount; ++i) {
            const Value& count = _root["BrickIMGno"][_index][kBrickShapeKeys[i]];
            if (wholeAtLeastZero(count))
                theme.imgNo[i] = static_cast<int>(count.asInt());
            else
                complain("BrickIMGno", kBrickShapeKeys[i],
                         "must be a whole number of 0 or more; the shape draws nothing");
        }
        const Value& lists = _root["BrickProbability"][_index];
        // Needs the finished imgNo array, since weights() asks the theme for variant counts. Run
        // before the loop above, each list tied to a shape would be measured against 0.
        for (std::size_t i = 0; i < kBrickWeightCount; ++i) theme.weights[i] = weights(lists, kWeightRules[i], theme);
        const Value& flip = lists["FlipXY"];
        if (wholeAtLeastZero(flip) && flip.asNumber() <= 100)
            theme.flipXY = static_cast<int>(flip.asInt());
        else
            complain("BrickProbability", "FlipXY", "must be a percentage from 0 to 100; no piece is mirrored");
        return theme;
    }

private:
    // Works out the length the rule asks for, then copies the list while checking each weight.
    // With an imgNo of 4 for R, R1IMG must hold four weights; UD2 must hold two whatever the
    // counts are.
    std::vector<double> weights(const Value& lists, const WeightRule& rule, const BrickTheme& theme) const {
        const std::size_t expected =
            rule.variantsOf ? static_cast<std::size_t>(theme.count(*rule.variantsOf)) : rule.choices;
        const Value& list = lists[rule.key];
        // A shape without variants needs no weights.
        if (list.isNil() && expected == 0) return {};
        std::vector<double> out;
        const morvix::Table* table = list.table();
        // Script lists count from 1, so k runs up to and including the length. A value that is no
        // table skips the loop and is reported below.
        for (std::size_t k = 1; table && k <= table->length(); ++k) {
            if (!wholeAtLeastZero(list[k])) {
                // One bad weight empties the whole list, because dropping only that weight would
                // shift the later ones onto the wrong variants.
                complain("BrickProbability", rule.key, "must hold whole numbers of 0 or more");
                return {};
            }
            out.push_back(list[k].asNumber());
        }
        if (!table || out.size() != expected)
            complain("BrickProbability", rule.key,
                     "must be a list of " + std::to_string(expected) + " weights; its pieces are not drawn");
        return out;
    }

    // Builds the path of the field for the log, such as BrickProbability.ST.FlipXY; an empty key
    // leaves out the last part, as in BrickTheme.ST.
    void complain(std::string_view table, std::string_view key, const std::string& what) const {
        std::string field = std::string(table) + "." + _index;
        if (!key.empty()) field += "." + std::string(key);
        morvix::logf("%.*s: %s %s", static_cast<int>(_module.size()), _module.data(), field.c_str(), what.c_str());
    }

    std::string_view _module;
    const Value& _root;
    const std::string& _index;
};

}  // namespace

BrickConfig BrickConfig::read(std::string_view module) {
    BrickConfig config;
    const Value root = morvix::loadDataModule(module);
    const morvix::Table* themes = root["BrickTheme"].table();
    if (!themes) {
        morvix::logf("%.*s: BrickTheme is missing; the roads are not drawn", static_cast<int>(module.size()),
                     module.data());
        return config;
    }
    // Walks the BrickTheme table only, so a theme listed just under BrickIMGno or BrickProbability
    // is not picked up. The table belongs to root, which stays in scope for the whole walk.
    themes->forEach([&](const Value& key, const Value&) {
        if (!key.isString()) return;
        const std::string index(key.asString());
        config._themes.emplace(index, ThemeReader(module, root, index).read());
    });
    return config;
}

// The module is read on the first call and the result is kept until the program ends, so later
// calls cost no loading and the reference stays valid.
const BrickConfig& BrickConfig::shipped() {
    static const BrickConfig config = read(kModule);
    return config;
}

// The map's transparent comparison lets the view be looked up without building a string. The
// pointer aims into this config and must not outlive it.
const BrickTheme* BrickConfig::theme(std::string_view index) const {
    const auto it = _themes.find(index);
    return it == _themes.end() ? nullptr : &it->second;
}
