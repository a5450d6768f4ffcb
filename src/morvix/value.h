// The dynamic value of open-ended game data (data modules, stored records, state-packet data): nil, boolean,
// number, string or a shared reference to a Table. Scalars and short strings never allocate; longer strings are
// shared and immutable, so copying any Value is cheap.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace morvix {

class Table;
using TablePtr = std::shared_ptr<Table>;

class Value {
public:
    enum class Kind : std::uint8_t { Nil, Boolean, Number, String, Table };

    /* CONSTRUCTION */
    Value() noexcept = default;
    Value(std::nullptr_t) noexcept {}
    Value(bool b) noexcept : data_(b) {}
    template <typename T>
    requires((std::integral<T> || std::floating_point<T>)&&!std::same_as<T, bool>) Value(T n)
    noexcept : data_(static_cast<double>(n)) {}
    Value(const char* s);  // a null pointer gives nil
    Value(std::string_view s);
    Value(const std::string& s) : Value(std::string_view(s)) {}
    Value(TablePtr table);  // an empty pointer gives nil
    // A value holding a new empty table.
    static Value newTable();

    /* KIND */
    Kind kind() const noexcept;
    bool isNil() const noexcept { return data_.index() == kNil; }
    bool isBool() const noexcept { return data_.index() == kBool; }
    bool isNumber() const noexcept { return data_.index() == kNumber; }
    bool isString() const noexcept { return data_.index() == kShort || data_.index() == kLong; }
    bool isTable() const noexcept { return data_.index() == kTable; }
    // Anything but nil and false counts as true, as conditions in data expect.
    bool truthy() const noexcept { return !isNil() && !(isBool() && !held<kBool>()); }

    /* READS (a value of another kind gives the fallback) */
    bool asBool(bool fallback = false) const noexcept { return isBool() ? held<kBool>() : fallback; }
    double asNumber(double fallback = 0.0) const noexcept { return isNumber() ? held<kNumber>() : fallback; }
    // The number truncated towards zero.
    std::int64_t asInt(std::int64_t fallback = 0) const noexcept;
    std::string_view asString(std::string_view fallback = {}) const noexcept;
    // The table, or null when this is no table.
    Table* table() const noexcept { return isTable() ? held<kTable>().get() : nullptr; }
    const TablePtr& tablePtr() const noexcept;

    /* TABLE ACCESS (reads on a non-table give nil; writes on a non-table are a programming error). A read refers
       into the table and stays valid until the table changes; keep a copy of the Value to hold on to it. */
    const Value& operator[](const Value& key) const;
    void set(const Value& key, Value value) const;
    // The array length of a table, 0 for anything else.
    std::size_t length() const noexcept;

    /* COMPARISON: by kind; numbers and strings by content, tables by identity */
    friend bool operator==(const Value& a, const Value& b) noexcept;
    std::size_t hash() const noexcept;

    // A short readable form for messages: strings bare, numbers as "%.14g", tables as "table: 0x...".
    std::string toString() const;

private:
    // Short strings stored in place; the length byte completes the 24-byte payload.
    struct ShortString {
        static constexpr std::size_t kCapacity = 23;
        char bytes[kCapacity];
        std::uint8_t size;
    };
    enum Index : std::size_t { kNil, kBool, kNumber, kShort, kLong, kTable };

    using Storage =
        std::variant<std::monostate, bool, double, ShortString, std::shared_ptr<const std::string>, TablePtr>;

    // The alternative at index I, which the caller has checked is the one held.
    template <std::size_t I>
    const std::variant_alternative_t<I, Storage>& held() const noexcept {
        return *std::get_if<I>(&data_);
    }

    Storage data_;
};

struct ValueHash {
    std::size_t operator()(const Value& v) const noexcept { return v.hash(); }
};

// The shared nil that reads of absent entries refer to.
inline const Value kNilValue{};

}  // namespace morvix
