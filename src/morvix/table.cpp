/*
 * Keeps a table's entries in two stores: whole-number keys that continue the sequence from 1 sit
 * in a vector, and the rest sit in a list of key/value pairs that gains a hash index once it
 * grows. Reads and writes try the vector first, by arithmetic on the key, then fall back to a
 * keyed lookup. Between calls the vector must not end in nil, and the key just past its end must
 * not be in the keyed list; trimming and absorbing restore this.
 */
#include "morvix/table.h"

#include <cmath>

#include "morvix/assert.h"

namespace morvix {

namespace {

constexpr std::size_t kNoPosition = static_cast<std::size_t>(-1);

}  // namespace

const Value& Table::get(const Value& key) const noexcept {
    if (key.isNumber()) {
        const double n = key.asNumber();
        // The range test runs on the double, so a huge, fractional or NaN key never reaches the
        // cast. With three elements, 3 reads array_[2], while 2.5 and 4 go to the keyed lookup.
        if (n >= 1.0 && n <= static_cast<double>(array_.size()) && n == std::floor(n)) {
            return array_[static_cast<std::size_t>(n) - 1];
        }
    }
    const std::size_t position = findKeyed(key);
    return position != kNoPosition ? keyed_[position].second : kNilValue;
}

std::size_t Table::findKeyed(const Value& key) const noexcept {
    if (keyIndex_) {
        const auto it = keyIndex_->find(key);
        return it != keyIndex_->end() ? it->second : kNoPosition;
    }
    for (std::size_t i = 0; i < keyed_.size(); ++i) {
        if (keyed_[i].first == key) {
            return i;
        }
    }
    return kNoPosition;
}

void Table::putKeyed(const Value& key, Value value) {
    if (const std::size_t position = findKeyed(key); position != kNoPosition) {
        keyed_[position].second = std::move(value);
        return;
    }
    keyed_.emplace_back(key, std::move(value));
    if (keyIndex_) {
        keyIndex_->emplace(key, keyed_.size() - 1);
    } else if (keyed_.size() > kScanLimit) {
        // The ninth entry builds the index over all positions, including the one just added.
        // Shrinking below the limit later keeps the index.
        keyIndex_ = std::make_unique<std::unordered_map<Value, std::size_t, ValueHash>>();
        keyIndex_->reserve(keyed_.size() * 2);
        for (std::size_t i = 0; i < keyed_.size(); ++i) {
            keyIndex_->emplace(keyed_[i].first, i);
        }
    }
}

void Table::eraseKeyedAt(std::size_t position) {
    if (keyIndex_) {
        // Done while the key is still at this position; the move below overwrites it.
        keyIndex_->erase(keyed_[position].first);
    }
    if (position + 1 != keyed_.size()) {
        keyed_[position] = std::move(keyed_.back());
        if (keyIndex_) {
            (*keyIndex_)[keyed_[position].first] = position;
        }
    }
    keyed_.pop_back();
}

std::size_t Table::arraySlot(const Value& key) const noexcept {
    if (!key.isNumber()) {
        return 0;
    }
    const double n = key.asNumber();
    if (n >= 1.0 && n <= static_cast<double>(array_.size()) + 1.0 && n == std::floor(n)) {
        return static_cast<std::size_t>(n);
    }
    return 0;
}

void Table::set(const Value& key, Value value) {
    FZ_ASSERT(!key.isNil(), "table index is nil");
    // NaN never equals itself, so an entry stored under it could not be found again.
    FZ_ASSERT(!(key.isNumber() && std::isnan(key.asNumber())), "table index is NaN");
    const std::size_t slot = arraySlot(key);
    if (slot == 0) {
        if (!value.isNil()) {
            putKeyed(key, std::move(value));
        } else if (const std::size_t position = findKeyed(key); position != kNoPosition) {
            eraseKeyedAt(position);
        }
        return;
    }
    // Nil in the middle leaves a hole and keeps the length: clearing key 2 of {5,6,7} leaves
    // length 3, and clearing key 3 after that trims both and leaves 1.
    if (slot <= array_.size()) {
        array_[slot - 1] = std::move(value);
        trimArrayEnd();
    } else if (!value.isNil()) {
        array_.push_back(std::move(value));
        absorbKeyedTail();
    }
}

void Table::trimArrayEnd() {
    while (!array_.empty() && array_.back().isNil()) {
        array_.pop_back();
    }
}

// After the array grows, keys that now continue it move over from the keyed part.
void Table::absorbKeyedTail() {
    // Keys set in the order 3, 1, 2 leave 3 in the keyed part until 2 arrives; then 3 is the next
    // key and moves over.
    while (!keyed_.empty()) {
        const std::size_t position = findKeyed(Value(array_.size() + 1));
        if (position == kNoPosition) {
            return;
        }
        // Moves out the value alone, as eraseKeyedAt still needs the key to find its index entry.
        array_.push_back(std::move(keyed_[position].second));
        eraseKeyedAt(position);
    }
}

void Table::append(Value value) {
    set(Value(array_.size() + 1), std::move(value));
}

void Table::insert(std::size_t pos, Value value) {
    FZ_ASSERT(pos >= 1 && pos <= array_.size() + 1, "table insert position out of bounds");
    if (value.isNil()) {
        return;
    }
    array_.insert(array_.begin() + static_cast<std::ptrdiff_t>(pos - 1), std::move(value));
    absorbKeyedTail();
}

Value Table::remove(std::size_t pos) {
    if (pos < 1 || pos > array_.size()) {
        return {};
    }
    Value removed = std::move(array_[pos - 1]);
    array_.erase(array_.begin() + static_cast<std::ptrdiff_t>(pos - 1));
    // Taking out the last element can expose holes before it: removing position 3 of {5,nil,7}
    // returns 7 and leaves length 1.
    trimArrayEnd();
    return removed;
}

bool Table::empty() const noexcept {
    return array_.empty() && keyed_.empty();
}

void Table::reserve(std::size_t arraySize, std::size_t keyedSize) {
    array_.reserve(arraySize);
    keyed_.reserve(keyedSize);
}

void Table::clear() noexcept {
    // Moved out first: releasing a value may release a table that refers back to this one.
    std::vector<Value> array = std::move(array_);
    // Both locals are released on return, after the last use of a member, so code run by those
    // releases finds the table already empty.
    KeyedPart keyed = std::move(keyed_);
    array_.clear();
    keyed_.clear();
    keyIndex_.reset();
}

Table::Iterator Table::begin() const {
    return Iterator(this, 0, keyed_.begin());
}

// keyedIt_ stays at its start during the array walk, so without keyed entries an iterator equals
// end() as soon as the array runs out.
Table::Iterator Table::end() const {
    return Iterator(this, array_.size(), keyed_.end());
}

Table::Iterator::Iterator(const Table* table, std::size_t index, KeyedPart::const_iterator keyedIt)
    : table_(table), index_(index), keyedIt_(keyedIt) {
    skipHoles();
}

void Table::Iterator::skipHoles() {
    const auto& array = table_->array_;
    while (index_ < array.size() && array[index_].isNil()) {
        ++index_;
    }
    if (index_ < array.size()) {
        // The array part stores no keys, so the iterator holds the current one for operator* to
        // refer to. That key reference is good until the iterator advances or goes away.
        arrayKey_ = Value(index_ + 1);
    }
}

Table::Iterator::value_type Table::Iterator::operator*() const {
    if (index_ < table_->array_.size()) {
        return {arrayKey_, table_->array_[index_]};
    }
    return {keyedIt_->first, keyedIt_->second};
}

Table::Iterator& Table::Iterator::operator++() {
    if (index_ < table_->array_.size()) {
        ++index_;
        skipHoles();
    } else {
        ++keyedIt_;
    }
    return *this;
}

}  // namespace morvix
