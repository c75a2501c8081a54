// OrderedMap: a map that remembers insertion order. Walks, index lookups and
// anything written out from it follow the order in which keys were first
// inserted; erasing a key keeps the order of the others. The game uses it for
// every map, because that order is behaviour (saved key order, list order).
#pragma once

#include <cstddef>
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
        index_.clear();
    }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    bool Contains(const K& key) const { return index_.find(key) != index_.end(); }

    // Pointer to the value, or nullptr when the key is absent.
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }

    // Position of the key in insertion order, or -1.
    long IndexOf(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? -1 : static_cast<long>(it->second);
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
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        size_t pos = it->second;
        index_.erase(it);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
        for (size_t i = pos; i < items_.size(); ++i) index_[items_[i].first] = i;
        return true;
    }

    const K& KeyAt(size_t i) const { return items_.at(i).first; }
    V& ValueAt(size_t i) { return items_.at(i).second; }
    const V& ValueAt(size_t i) const { return items_.at(i).second; }
    value_type& ElementAt(size_t i) { return items_.at(i); }
    const value_type& ElementAt(size_t i) const { return items_.at(i); }

    bool operator==(const OrderedMap& other) const { return items_ == other.items_; }

private:
    V& Emplace(const K& key, V value) {
        index_.emplace(key, items_.size());
        items_.emplace_back(key, std::move(value));
        return items_.back().second;
    }

    std::vector<value_type> items_;
    std::unordered_map<K, size_t, Hash> index_;
};

}  // namespace wf
