// Recipes that draw one picture of the manifest: each takes the item's parameters and, for a numbered
// frame sequence, where in the sequence the frame stands.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "canvas.h"

namespace forge {

struct Frame {
    int index = 1;  // 1-based, as the game numbers frames
    int count = 1;
    // 0 at the first frame, 1 at the last; a single picture sits at 0.
    double t() const { return count > 1 ? double(index - 1) / (count - 1) : 0.0; }
    // For looping sequences: 0 at the first frame and just short of 1 at the last, so the loop has no seam.
    double loopT() const { return double(index - 1) / count; }
};

using Painter = void (*)(Canvas&, const nlohmann::json& params, const Frame& frame);

// Gives the recipe of that name, or nullptr.
Painter findPainter(const std::string& recipe);

/* The recipes, one family per file. */
void paintCompose(Canvas& c, const nlohmann::json& p, const Frame& f);
void paintEffect(Canvas& c, const nlohmann::json& p, const Frame& f);
void paintScene(Canvas& c, const nlohmann::json& p, const Frame& f);
void paintBrick(Canvas& c, const nlohmann::json& p, const Frame& f);
void paintDigits(Canvas& c, const nlohmann::json& p, const Frame& f);

/* Helpers the recipes share. */
Rgba colourOf(const nlohmann::json& p, const char* key, const char* fallback);
// A box given as fractions [x, y, w, h] of the canvas; the whole canvas when absent.
Box boxOf(const Canvas& c, const nlohmann::json& p, const char* key = "box");
// A number that may be animated: a plain number, or [from, to] run over the frame sequence.
double animated(const nlohmann::json& p, const char* key, double fallback, const Frame& f);

}  // namespace forge
