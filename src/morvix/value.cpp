/*
 * Holds one of six alternatives in a variant and provides reads, comparison, hashing and text over
 * them. Strings take one of two forms, chosen by length at construction, and asString() hides the
 * difference. Equality and hash must agree, because a table's key index uses both. Typed reads on
 * the wrong kind return a fallback and lookups return nil, while set() asserts that it has a
 * table.
 */
#include "morvix/value.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

#include "morvix/assert.h"
#include "morvix/table.h"

namespace morvix {

Value::Value(const char* s) {
    if (s != nullptr) {
        *this = Value(std::string_view(s));
    }
}

Value::Value(std::string_view s) {
    // 23 bytes fit in place and 24 go to a shared string. No terminator is written for the short
    // form, so its bytes must be read together with the size.
    if (s.size() <= ShortString::kCapacity) {
        ShortString& small = data_.emplace<kShort>();
        std::memcpy(small.bytes, s.data(), s.size());
        small.size = static_cast<std::uint8_t>(s.size());
    } else {
        data_ = std::make_shared<const std::string>(s);
    }
}

Value::Value(TablePtr table) {
    if (table) {
        data_ = std::move(table);
    }
}

Value Value::newTable() {
    return Value(std::make_shared<Table>());
}

Value::Kind Value::kind() const noexcept {
    switch (data_.index()) {
        case kBool:
            return Kind::Boolean;
        case kNumber:
            return Kind::Number;
        case kShort:
        case kLong:
            return Kind::String;
        case kTable:
            return Kind::Table;
        default:
            return Kind::Nil;
    }
}

std::int64_t Value::asInt(std::int64_t fallback) const noexcept {
    if (!isNumber()) {
        return fallback;
    }
    const double n = held<kNumber>();
    // Out-of-range casts are undefined; clamp them to the fallback instead.
    if (!(n > -9.2e18 && n < 9.2e18)) {
        // The test above is negated so that NaN lands here too; its limits lie just inside the
        // 64-bit range of about 9.22e18.
        return fallback;
    }
    return static_cast<std::int64_t>(n);
}

std::string_view Value::asString(std::string_view fallback) const noexcept {
    if (data_.index() == kShort) {
        const ShortString& s = held<kShort>();
        // This view points into the Value itself, so it must not outlive the Value or an
        // assignment to it.
        return {s.bytes, s.size};
    }
    if (data_.index() == kLong) {
        return *held<kLong>();
    }
    return fallback;
}

const TablePtr& Value::tablePtr() const noexcept {
    // A lasting empty pointer, so that a reference can be returned for the other kinds.
    static const TablePtr kNone;
    return isTable() ? held<kTable>() : kNone;
}

const Value& Value::operator[](const Value& key) const {
    const Table* t = table();
    // Nil for a non-table lets reads be chained: v["a"]["b"] is nil when "a" is missing.
    return t != nullptr ? t->get(key) : kNilValue;
}

// Const because the Value itself stays the same: the write goes to the table, and other Values
// sharing that table see it.
void Value::set(const Value& key, Value value) const {
    Table* t = table();
    FZ_ASSERT(t != nullptr, isNil() ? "attempt to index a nil value" : "attempt to index a non-table value");
    t->set(key, std::move(value));
}

std::size_t Value::length() const noexcept {
    const Table* t = table();
    return t != nullptr ? t->length() : 0;
}

bool operator==(const Value& a, const Value& b) noexcept {
    // Strings are handled before the index test, since they can sit at two different indexes.
    if (a.isString() && b.isString()) {
        return a.asString() == b.asString();
    }
    if (a.data_.index() != b.data_.index()) {
        return false;
    }
    switch (a.data_.index()) {
        case Value::kBool:
            return a.held<Value::kBool>() == b.held<Value::kBool>();
        case Value::kNumber:
            return a.held<Value::kNumber>() == b.held<Value::kNumber>();
        case Value::kTable:
            return a.held<Value::kTable>() == b.held<Value::kTable>();
        default:
            // Two nils end up here; strings were compared above.
            return true;
    }
}

std::size_t Value::hash() const noexcept {
    switch (data_.index()) {
        case kBool:
            return held<kBool>() ? 0x9e3779b9u : 0x7f4a7c15u;
        case kNumber: {
            const double n = held<kNumber>();
            return std::hash<double>{}(n == 0.0 ? 0.0 : n);  // -0 and 0 are one key
        }
        case kShort: {
            // FNV-1a: on keys and state names this short it beats the library's general byte hash.
            std::uint64_t h = 14695981039346656037ull;
            for (const char c : asString()) {
                h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            }
            return static_cast<std::size_t>(h);
        }
        case kLong:
            // May differ from the short form's hash, since length alone picks the form and equal
            // strings therefore always share it.
            return std::hash<std::string_view>{}(asString());
        case kTable:
            return std::hash<const Table*>{}(held<kTable>().get());
        default:
            return 0;
    }
}

std::string Value::toString() const {
    char buf[64];
    switch (data_.index()) {
        case kBool:
            return held<kBool>() ? "true" : "false";
        case kNumber:
            // 3.0 prints as 3, and 0.1 + 0.2 as 0.3: numbers that differ past 14 significant
            // digits can print alike.
            std::snprintf(buf, sizeof buf, "%.14g", held<kNumber>());
            return buf;
        case kShort:
        case kLong:
            return std::string(asString());
        case kTable:
            std::snprintf(buf, sizeof buf, "table: %p", static_cast<const void*>(table()));
            return buf;
        default:
            return "nil";
    }
}

}  // namespace morvix
