/*
 * Formats text and value dumps in memory and writes each result as one line to standard error.
 * log, logf and dump all end in writeLine, which adds the line break and flushes. For tables, dump
 * hands over to dumpTable, which calls itself for nested ones and appends to a single string.
 */
#include "morvix/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <unordered_set>

#include "morvix/table.h"
#include "morvix/value.h"

namespace morvix {

namespace {

// Deeper levels are elided so that a dump of a huge or cyclic structure stays readable.
constexpr int kDumpDepth = 12;

void writeLine(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

std::string enclosed(char open, const std::string& text, char close) {
    std::string out(1, open);
    out += text;
    out += close;
    return out;
}

// String keys are written bare and others in brackets, so a number key and a string key with the
// same digits can be told apart.
std::string keyText(const Value& key) {
    return key.isString() ? std::string(key.asString()) : enclosed('[', key.toString(), ']');
}

std::string scalarText(const Value& v) {
    return v.isString() ? enclosed('"', v.toString(), '"') : v.toString();
}

// The set open holds the tables on the path from the root to this one, not all those seen. A table
// reached twice side by side is therefore written twice, and only one that contains itself becomes
// "*cycle*".
void dumpTable(const Table& table, int depth, std::unordered_set<const Table*>& open, std::string& out) {
    const std::string indent(static_cast<std::size_t>(depth + 1) * 4, ' ');
    table.forEach([&](const Value& key, const Value& value) {
        out += indent + keyText(key) + " = ";
        const Table* sub = value.table();
        if (sub == nullptr) {
            out += scalarText(value) + ",\n";
        } else if (open.count(sub) != 0) {
            out += "*cycle*,\n";
        } else if (depth + 1 >= kDumpDepth) {
            // The root has depth 0, so tables at depths 0 to 11 are written out and one at depth
            // 12 is elided.
            out += "{...},\n";
        } else {
            out += "{\n";
            open.insert(sub);
            dumpTable(*sub, depth + 1, open, out);
            open.erase(sub);
            out += indent + "},\n";
        }
    });
}

}  // namespace

void log(std::string_view text) {
    writeLine(text);
}

void logf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The first vsnprintf only measures, but it uses up the argument list it is given, so it works
    // on a copy and leaves args for the second.
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    if (size > 0) {
        // The size passed counts the terminating zero, which lands on the string's own terminator.
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);
    writeLine(text);
}

void dump(const Value& value, std::string_view title) {
    std::string out(title);
    out += " = ";
    const Table* table = value.table();
    if (table == nullptr) {
        out += scalarText(value);
    } else {
        out += "{\n";
        std::unordered_set<const Table*> open{table};
        dumpTable(*table, 0, open, out);
        out += "}";
    }
    writeLine(out);
}

}  // namespace morvix
