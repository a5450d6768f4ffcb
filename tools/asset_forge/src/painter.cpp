/*
 * Looks up a recipe by name and reads the parameters recipes share: colours, boxes given as
 * fractions, and numbers that change over a frame sequence.
 */
#include "painter.h"

#include <cmath>
#include <map>

namespace forge {

Painter findPainter(const std::string& recipe) {
    static const std::map<std::string, Painter> painters = {
        {"compose", &paintCompose}, {"effect", &paintEffect}, {"scene", &paintScene},
        {"brick", &paintBrick},     {"digits", &paintDigits},
    };
    auto it = painters.find(recipe);
    return it == painters.end() ? nullptr : it->second;
}

Rgba colourOf(const nlohmann::json& p, const char* key, const char* fallback) {
    auto it = p.find(key);
    // A missing key and a value that is not a string both give the fallback.
    return Rgba::parse(it != p.end() && it->is_string() ? it->get<std::string>() : std::string(fallback));
}

Box boxOf(const Canvas& c, const nlohmann::json& p, const char* key) {
    auto it = p.find(key);
    // Without the key the box is the whole canvas; with it, all four numbers must be there, or
    // at() throws.
    if (it == p.end()) return c.bounds();
    const auto& b = *it;
    return {b.at(0).get<double>() * c.width(), b.at(1).get<double>() * c.height(), b.at(2).get<double>() * c.width(),
            b.at(3).get<double>() * c.height()};
}

double animated(const nlohmann::json& p, const char* key, double fallback, const Frame& f) {
    auto it = p.find(key);
    if (it == p.end()) return fallback;
    if (it->is_number()) return it->get<double>();
    const double from = it->at(0).get<double>();
    const double to = it->at(1).get<double>();
    // A third element "wave" runs there and back once per loop, so looping sequences join up.
    if (it->size() > 2) return from + (to - from) * (0.5 - 0.5 * std::cos(2 * M_PI * f.loopT()));
    // [10, 20] at frame 3 of 5 has t = 2/4 and gives 15.
    return from + (to - from) * f.t();
}

}  // namespace forge
