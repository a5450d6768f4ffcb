/*
 * Walks a node tree depth first and prints one line for each node, a parent before its children,
 * with the depth counted from 0 at the root. Names and texts are escaped on the way, so a line
 * feed inside one cannot split its node's line in two.
 */
#include "engine/driver/scene_dump.h"

#include <cstdio>
#include <string>

#include "engine/scene/node.h"

namespace eng {

namespace {

// Escapes quotes, backslashes and line feeds, so a"b comes out as "a\"b"; other characters, a
// carriage return among them, pass unchanged.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string point(const Vec2& p) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.1f,%.1f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return buffer;
}

void dumpNode(const Node& node, int depth, std::ostream& out) {
    out << depth << ' ' << node.getClassName() << " name=" << quoted(node.getName()) << " tag=" << node.getTag()
        << " visible=" << (node.isVisible() ? 1 : 0) << " pos=" << point(node.getPosition())
        << " center=" << point(node.getWorldBoundingBox().getCenter());
    // An empty description leaves the whole field out, so a reader of the dump must not count on
    // it.
    if (const std::string text = node.getDescriptionText(); !text.empty()) {
        out << " text=" << quoted(text);
    }
    out << '\n';
    for (const auto& child : node.getChildren()) {
        dumpNode(*child, depth + 1, out);
    }
}

}  // namespace

void dumpNodeTree(const Node& root, std::ostream& out) {
    dumpNode(root, 0, out);
}

}  // namespace eng
