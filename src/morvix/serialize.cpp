/*
 * Converts a Value to compact text in Lua table notation and back. Writer walks the tables once
 * and writes each where it is first met; a table met again becomes an assignment after the body,
 * which keeps shared and cyclic references. Text with such assignments is wrapped in a "do local
 * ret=" block, and Reader picks its parsing path by that prefix. Reader builds the whole body
 * first and applies the assignments afterwards, since they refer to tables by their path from the
 * root. Either direction gives up entirely at the first thing it cannot represent or accept.
 */
#include "morvix/serialize.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "morvix/table.h"

namespace morvix {

namespace {

// No plain value begins with "d", so this prefix alone tells the wrapped form from the plain one.
constexpr std::string_view kWrapPrefix = "do local ret=";
constexpr std::string_view kWrapEnd = "return ret end";

bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Names that pass can be written as bare keys and read back by parseName, which applies the same
// character rules.
bool isPlainName(std::string_view s) {
    if (s.empty() || !isNameStart(s[0])) {
        return false;
    }
    for (const char c : s) {
        if (!isNameChar(c)) {
            return false;
        }
    }
    return true;
}

bool appendNumber(double n, std::string& out) {
    // Infinity and NaN have no notation that parseNumber accepts, so they make the whole write
    // fail.
    if (!std::isfinite(n)) {
        return false;
    }
    // Fourteen digits with sign, point and exponent take at most 21 characters, so the conversions
    // below cannot run out of room. Rounding to 14 digits means that 0.1 + 0.2 is written as 0.3.
    char buf[32];
    // Whole numbers of up to 14 digits read the same in "%.14g" as in plain integer notation, which is much
    // cheaper to write; -0 keeps its sign in "%.14g", so it takes the general path.
    if (n == std::trunc(n) && std::fabs(n) < 1e14 && !(n == 0.0 && std::signbit(n))) {
        out.append(buf, std::to_chars(buf, buf + sizeof buf, static_cast<long long>(n)).ptr);
        return true;
    }
    // The general notation with 14 significant digits, as printf's "%.14g" writes it.
    out.append(buf, std::to_chars(buf, buf + sizeof buf, n, std::chars_format::general, 14).ptr);
    return true;
}

// Serves one value: the paths and assignments it gathers belong to that value's tables, so a
// second value needs a new Writer.
class Writer {
public:
    bool writeRoot(const Value& value, std::string& out) {
        if (const Table* table = value.table()) {
            std::string body;
            if (!writeTable(*table, "ret", 1, body)) {
                return false;
            }
            if (assignments_.empty()) {
                out = std::move(body);
                return true;
            }
            // A table whose entry a is the table itself gives "do local ret={}ret.a=ret return ret
            // end".
            out = std::string(kWrapPrefix) + body + assignments_;
            out += " ";
            out += kWrapEnd;
            return true;
        }
        return writeScalar(value, out);
    }

private:
    static bool writeScalar(const Value& value, std::string& out) {
        switch (value.kind()) {
            case Value::Kind::Boolean:
                out += value.asBool() ? "true" : "false";
                return true;
            case Value::Kind::Number:
                return appendNumber(value.asNumber(), out);
            case Value::Kind::String: {
                const std::string_view s = value.asString();
                // The notation has no escapes and a string ends at the next quote, so a string
                // containing one is refused rather than cut short on reading.
                if (s.find('"') != std::string_view::npos) {
                    return false;
                }
                out += '"';
                out += s;
                out += '"';
                return true;
            }
            default:
                return false;
        }
    }

    // Key text: "[n]" for a number, the bare name for a string.
    static bool writeKey(const Value& key, std::string& out) {
        if (key.isNumber()) {
            out += '[';
            const bool ok = appendNumber(key.asNumber(), out);
            out += ']';
            return ok;
        }
        if (key.isString() && isPlainName(key.asString())) {
            out += key.asString();
            return true;
        }
        // A string key such as "my key" or "1a" has no bare form, and keys of other kinds have no
        // notation; either fails the whole write.
        return false;
    }

    bool writeTable(const Table& table, const std::string& path, int depth, std::string& out) {
        if (depth > kMaxSerializeDepth) {
            return false;
        }
        // The path is recorded before the entries are visited, so an entry that leads back to this
        // table finds it and the recursion ends.
        paths_.emplace(&table, path);
        out += '{';
        bool ok = true;
        bool first = true;
        table.forEach([&](const Value& key, const Value& value) {
            std::string keyText;
            // The walk cannot be stopped from inside the callback, so after a failure the
            // remaining entries are passed over.
            if (!ok || !(ok = writeKey(key, keyText))) {
                return;
            }
            const Table* sub = value.table();
            if (sub != nullptr) {
                std::string subPath = path;
                // Number keys bring their own brackets and names need a dot: "ret" becomes
                // "ret[1]" or "ret.a".
                subPath += key.isNumber() ? "" : ".";
                subPath += keyText;
                // A table met before is left out of the body and set by an assignment. With one
                // table under both a and b, a visited first, the body is "{a={}}" and the
                // assignment "ret.b=ret.a". Returning here leaves first as it was, so no stray
                // comma is written.
                if (const auto met = paths_.find(sub); met != paths_.end()) {
                    assignments_ += assignments_.empty() ? "" : " ";
                    assignments_ += subPath;
                    assignments_ += '=';
                    assignments_ += met->second;
                    return;
                }
                out += first ? "" : ",";
                out += keyText + "=";
                ok = writeTable(*sub, subPath, depth + 1, out);
            } else {
                out += first ? "" : ",";
                out += keyText + "=";
                ok = writeScalar(value, out);
            }
            first = false;
        });
        out += '}';
        return ok;
    }

    std::unordered_map<const Table*, std::string> paths_;
    std::string assignments_;
};

// Reads the notation; every parse step either advances over what it accepted or reports failure.
class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    std::optional<Value> read() {
        if (s_.size() > kMaxSerializedBytes) {
            return std::nullopt;
        }
        return s_.starts_with(kWrapPrefix) ? readWrapped() : readPlain();
    }

private:
    using Path = std::vector<Value>;
    struct Assignment {
        Path target;
        Path source;
    };

    std::optional<Value> readPlain() {
        Value value;
        // The value must use up the text. Spaces are not skipped in this form, so even a trailing
        // one makes the read fail.
        if (!parseValue(value, 0) || pos_ != s_.size()) {
            return std::nullopt;
        }
        return value;
    }

    std::optional<Value> readWrapped() {
        pos_ = kWrapPrefix.size();
        Value root;
        // The root counts as level 1 here, in readPlain and in Writer, so the depth limit means
        // the same in both directions.
        if (!parseTable(root, 1)) {
            return std::nullopt;
        }
        std::vector<Assignment> assignments;
        while (true) {
            while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) {
                ++pos_;
            }
            // The closing words must be exactly what remains, so nothing may follow them.
            if (s_.substr(pos_) == kWrapEnd) {
                break;
            }
            Assignment a;
            // An empty target would be the root itself, which has no container to be set in, and
            // would make the size() - 1 below wrap around. An empty source is fine: it means the
            // root.
            if (!parsePath(a.target) || a.target.empty() || !take('=') || !parsePath(a.source)) {
                return std::nullopt;
            }
            assignments.push_back(std::move(a));
        }
        // Assignments run in text order, and each looks its paths up at its turn, so it can pass
        // through a table placed by an earlier one.
        for (const Assignment& a : assignments) {
            const Value source = follow(root, a.source, a.source.size());
            const Value container = follow(root, a.target, a.target.size() - 1);
            if (!source.isTable() || !container.isTable()) {
                return std::nullopt;
            }
            container.table()->set(a.target.back(), source);
        }
        return root;
    }

    // Stops at the first value that is not a table and returns it; the caller's isTable checks
    // then turn a broken path into a failed read.
    static Value follow(const Value& root, const Path& path, std::size_t steps) {
        Value at = root;
        for (std::size_t i = 0; i < steps && at.isTable(); ++i) {
            at = at[path[i]];
        }
        return at;
    }

    bool take(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool takeWord(std::string_view word) {
        if (s_.substr(pos_).starts_with(word)) {
            pos_ += word.size();
            return true;
        }
        return false;
    }

    // On failure out may already hold a value, so callers must go by the returned flag and drop
    // it.
    bool parseValue(Value& out, int depth) {
        if (pos_ >= s_.size()) {
            return false;
        }
        switch (s_[pos_]) {
            case '{':
                return parseTable(out, depth + 1);
            case '"':
                return parseString(out);
            case 't':
                out = Value(true);
                // What follows the word is not checked here: in "truex" the x stays unread and
                // fails the caller's next step.
                return takeWord("true");
            case 'f':
                out = Value(false);
                return takeWord("false");
            default: {
                double n = 0;
                const bool ok = parseNumber(n);
                out = Value(n);
                return ok;
            }
        }
    }

    bool parseTable(Value& out, int depth) {
        if (depth > kMaxSerializeDepth || !take('{')) {
            return false;
        }
        out = Value::newTable();
        Table& table = *out.table();
        if (take('}')) {
            return true;
        }
        // A comma must be followed by another entry, so "{a=1,}" is refused.
        do {
            Value key;
            Value value;
            if (!parseKey(key) || !take('=') || !parseValue(value, depth)) {
                return false;
            }
            table.set(key, std::move(value));
        } while (take(','));
        return take('}');
    }

    bool parseKey(Value& key) {
        if (take('[')) {
            double n = 0;
            if (!parseNumber(n) || !take(']')) {
                return false;
            }
            key = Value(n);
            return true;
        }
        std::string_view name;
        if (!parseName(name)) {
            return false;
        }
        key = Value(name);
        return true;
    }

    bool parseName(std::string_view& name) {
        const std::size_t start = pos_;
        if (pos_ >= s_.size() || !isNameStart(s_[pos_])) {
            return false;
        }
        while (pos_ < s_.size() && isNameChar(s_[pos_])) {
            ++pos_;
        }
        name = s_.substr(start, pos_ - start);
        return true;
    }

    bool parseString(Value& out) {
        ++pos_;  // the opening quote
        const std::size_t close = s_.find('"', pos_);
        if (close == std::string_view::npos) {
            return false;
        }
        out = Value(s_.substr(pos_, close - pos_));
        pos_ = close + 1;
        return true;
    }

    std::size_t skipDigits() {
        const std::size_t start = pos_;
        while (pos_ < s_.size() && isDigit(s_[pos_])) {
            ++pos_;
        }
        return pos_ - start;
    }

    // An optional minus, digits with an optional decimal point, an optional exponent.
    bool parseNumber(double& n) {
        const std::size_t start = pos_;
        take('-');
        std::size_t digits = skipDigits();
        if (take('.')) {
            digits += skipDigits();
        }
        // Digits on either side of the point are enough, so ".5" and "5." pass while "." and "-"
        // do not. This also keeps out the words "inf" and "nan", which from_chars would accept.
        if (digits == 0) {
            return false;
        }
        if (take('e')) {
            if (!take('-')) {
                take('+');
            }
            if (skipDigits() == 0) {
                return false;
            }
        }
        const char* first = s_.data() + start;
        const char* last = s_.data() + pos_;
        const auto [end, ec] = std::from_chars(first, last, n);
        // from_chars leaves n unchanged when the number is out of range, so strtod has to supply
        // the value: "1e-400" becomes 0 and is accepted, "1e400" becomes infinity and is refused.
        if (ec == std::errc::result_out_of_range) {
            // Overflow stays an error; an underflow reads as the nearest value, as a stored tiny number must.
            const std::string token(first, last);
            n = std::strtod(token.c_str(), nullptr);
            return std::isfinite(n);
        }
        return ec == std::errc() && end == last && std::isfinite(n);
    }

    // Collects the keys after "ret": "ret.a[2]" gives "a" and 2, and "ret" alone gives an empty
    // path.
    bool parsePath(Path& path) {
        if (!takeWord("ret")) {
            return false;
        }
        while (pos_ < s_.size()) {
            if (take('.')) {
                std::string_view name;
                if (!parseName(name)) {
                    return false;
                }
                path.emplace_back(name);
            } else if (take('[')) {
                double n = 0;
                if (!parseNumber(n) || !take(']')) {
                    return false;
                }
                path.emplace_back(n);
            } else {
                break;
            }
        }
        // "ret" must stand alone, not begin a longer name such as "return".
        return pos_ >= s_.size() || !isNameChar(s_[pos_]);
    }

    // pos_ never passes the end of s_, which the substr(pos_) calls rely on, since substr throws
    // beyond it.
    std::string_view s_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<std::string> serialize(const Value& value) {
    std::string out;
    Writer writer;
    // A failed write can leave partial text in out, so it is dropped and no value is returned.
    if (!writer.writeRoot(value, out)) {
        return std::nullopt;
    }
    return out;
}

std::optional<Value> deserialize(std::string_view text) {
    return Reader(text).read();
}

}  // namespace morvix
