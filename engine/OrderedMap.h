// OrderedMap: a map that remembers insertion order. Walks, index lookups and
// anything written out from it follow the order in which keys were first
// inserted; erasing a key keeps the order of the others. The game uses it for
// every map, because that order is behaviour (saved key order, list order).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace wf {

template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& item : items) Insert(item.first, item.second);
    }

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() {
        items_.clear();
        std::fill(slots_.begin(), slots_.end(), 0u);
    }
    // Room for `count` keys without regrowing (a reader that knows the count calls it first).
    void reserve(size_t count) {
        items_.reserve(count);
        if (SlotsFor(count) > slots_.size()) Rehash(SlotsFor(count));
    }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    bool Contains(const K& key) const { return Locate(key) != kAbsent; }

    // Pointer to the value, or nullptr when the key is absent.
    V* Find(const K& key) {
        size_t at = Locate(key);
        return at == kAbsent ? nullptr : &items_[at].second;
    }
    const V* Find(const K& key) const {
        size_t at = Locate(key);
        return at == kAbsent ? nullptr : &items_[at].second;
    }

    // Position of the key in insertion order, or -1.
    long IndexOf(const K& key) const {
        size_t at = Locate(key);
        return at == kAbsent ? -1 : static_cast<long>(at);
    }

    V& at(const K& key) {
        V* v = Find(key);
        if (!v) throw std::out_of_range("OrderedMap::at");
        return *v;
    }
    const V& at(const K& key) const {
        const V* v = Find(key);
        if (!v) throw std::out_of_range("OrderedMap::at");
        return *v;
    }

    // Inserts a default value at the end when the key is absent.
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        return Emplace(key, V{});
    }

    // Adds at the end; an existing key keeps its place and gets the new value.
    V& Insert(const K& key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
            return *v;
        }
        return Emplace(key, std::move(value));
    }

    // Adds only when absent; returns false when the key was there already.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) return false;
        Emplace(key, std::move(value));
        return true;
    }

    bool Erase(const K& key) {
        size_t pos = Locate(key);
        if (pos == kAbsent) return false;
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
        Rehash(slots_.size());  // positions after it moved down by one
        return true;
    }

    const K& KeyAt(size_t i) const { return items_.at(i).first; }
    V& ValueAt(size_t i) { return items_.at(i).second; }
    const V& ValueAt(size_t i) const { return items_.at(i).second; }
    value_type& ElementAt(size_t i) { return items_.at(i); }
    const value_type& ElementAt(size_t i) const { return items_.at(i); }

    bool operator==(const OrderedMap& other) const { return items_ == other.items_; }

private:
    // The index: open addressing with linear probing over a power-of-two table,
    // each slot 0 (free) or a position in items_ plus one. No node per key, so
    // filling a map costs no allocation beyond the two arrays.
    static constexpr size_t kAbsent = static_cast<size_t>(-1);

    // Table size keeping the load at or under three quarters.
    static size_t SlotsFor(size_t count) {
        size_t slots = 8;
        while (slots * 3 < count * 4) slots *= 2;
        return slots;
    }

    size_t Home(const K& key) const {
        // Fibonacci hashing spreads the identity hashes of runs of integer ids.
        const uint64_t h = static_cast<uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> 32) & (slots_.size() - 1);
    }

    size_t Locate(const K& key) const {
        if (slots_.empty()) return kAbsent;
        const size_t mask = slots_.size() - 1;
        for (size_t i = Home(key);; i = (i + 1) & mask) {
            const uint32_t slot = slots_[i];
            if (slot == 0) return kAbsent;
            if (items_[slot - 1].first == key) return slot - 1;
        }
    }

    void Place(size_t position) {
        const size_t mask = slots_.size() - 1;
        size_t i = Home(items_[position].first);
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = static_cast<uint32_t>(position + 1);
    }

    void Rehash(size_t slots) {
        slots_.assign(slots, 0u);
        for (size_t p = 0; p < items_.size(); ++p) Place(p);
    }

    V& Emplace(const K& key, V value) {
        items_.emplace_back(key, std::move(value));
        if (slots_.size() * 3 < items_.size() * 4) {
            Rehash(SlotsFor(items_.size()) * 2);
        } else {
            Place(items_.size() - 1);
        }
        return items_.back().second;
    }

    std::vector<value_type> items_;
    std::vector<uint32_t> slots_;
};

}  // namespace wf
