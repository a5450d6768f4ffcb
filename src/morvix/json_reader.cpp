/*
 * Decodes JSON text in two passes: a scan of the raw bytes for nesting, then an event-driven parse
 * that builds the Value directly. parseJson runs tooDeepAt first, so text past the depth limit
 * never reaches the parser. The parser then reports to a ValueBuilder, which keeps the containers
 * still open on a stack and puts each value into the innermost one. A failure in either pass goes
 * through errorAt, which turns a byte count into a line and a column.
 */
#include "morvix/json_reader.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

#include "morvix/table.h"

namespace morvix {

namespace {

// "12" and "-3" become numbers; "01", "1.5", "+1" and digit runs too long to be exact stay strings.
Value objectKey(const std::string& text) {
    // The sign is set aside so that the digit rules apply to "-3" as they do to "3"; a lone "-"
    // leaves no digits and stays a string.
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view digits = std::string_view(text).substr(negative ? 1 : 0);
    // Fifteen digits stay below 2^53, about 9.0e15, so the number is exact even as a double.
    // Without the leading zero rule "01" and "1" would fall together into one key.
    if (digits.empty() || digits.size() > 15 || (digits[0] == '0' && digits.size() > 1) ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return Value(text);
    }
    long long n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return Value(negative ? -n : n);
}

// Line and column (from 1) of the byte before position, which is where the parser stopped.
JsonError errorAt(std::string_view text, std::size_t position, const std::string& message) {
    const std::size_t end = std::min(position, text.size());
    const std::string_view before = text.substr(0, end);
    const std::size_t lastBreak = before.rfind('\n');
    JsonError error;
    error.line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    error.column = std::max<std::size_t>(lastBreak == std::string_view::npos ? end : end - lastBreak - 1, 1);
    error.message = message;
    return error;
}

// The offset just past the first bracket that opens a level deeper than kMaxJsonDepth, or npos.
std::size_t tooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so an escaped quote does not end the string
                // and let brackets inside it count as nesting.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) {
                return i + 1;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

// Receives the parser's events in text order. A container is attached to its parent when it opens
// and filled afterwards, so closing it has nothing to hand over.
class ValueBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit ValueBuilder(std::string_view text) : text_(text) {}

    bool null() override { return put(Value()); }
    bool boolean(bool v) override { return put(Value(v)); }
    bool number_integer(number_integer_t v) override { return put(Value(v)); }
    bool number_unsigned(number_unsigned_t v) override { return put(Value(v)); }
    bool number_float(number_float_t v, const string_t&) override { return put(Value(v)); }
    bool string(string_t& v) override { return put(Value(v)); }
    bool binary(binary_t&) override { return false; }  // only binary formats produce these

    bool start_object(std::size_t) override { return open(false); }
    bool key(string_t& k) override {
        // The key waits in the object's own frame until its value arrives; a nested object pushes
        // another frame and so cannot overwrite it.
        stack_.back().key = objectKey(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        setError(position, ex.what());
        return false;
    }

    bool failed() const { return failed_; }
    const JsonError& error() const { return error_; }
    Value result() const { return result_; }

private:
    struct Frame {
        Value table;
        bool isArray;
        std::size_t nextIndex = 1;
        Value key;
    };

    bool put(Value v) {
        // With no container open the value is the whole document. For a table this stores the root
        // before it has any entries.
        if (stack_.empty()) {
            result_ = std::move(v);
            return true;
        }
        Frame& top = stack_.back();
        if (top.isArray) {
            // A null element still takes its position, so later elements keep their numbers.
            top.table.table()->set(Value(top.nextIndex++), std::move(v));
        } else if (!v.isNil()) {
            top.table.table()->set(top.key, std::move(v));
        }
        return true;
    }

    bool open(bool isArray) {
        Value table = Value::newTable();
        // The parent gets its copy before the frame is pushed; in the other order the table would
        // be put into itself. Later entries reach the parent because copies of a Value refer to
        // the same table.
        put(table);
        stack_.push_back(Frame{std::move(table), isArray, 1, Value()});
        return true;
    }

    bool close() {
        stack_.pop_back();
        return true;
    }

    void setError(std::size_t position, const std::string& message) {
        failed_ = true;
        error_ = errorAt(text_, position, message);
    }

    std::string_view text_;
    std::vector<Frame> stack_;
    Value result_;
    JsonError error_;
    bool failed_ = false;
};

}  // namespace

std::optional<Value> parseJson(std::string_view text, JsonError& error) {
    if (const std::size_t deep = tooDeepAt(text); deep != std::string_view::npos) {
        error = errorAt(text, deep, std::string("nesting deeper than ") + std::to_string(kMaxJsonDepth) + " levels");
        return std::nullopt;
    }
    ValueBuilder builder(text);
    // The parser is strict by default, so anything but whitespace after the first complete value
    // is an error.
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok || builder.failed()) {
        error = builder.error();
        return std::nullopt;
    }
    return builder.result();
}

}  // namespace morvix
