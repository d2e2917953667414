// A small map that is walked in insertion order. Look-ups are linear; inserting or erasing invalidates references.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

inline namespace engine {

template <class Key, class Mapped>
class OrderedMap {
public:
    using value_type = std::pair<Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const value_type& entry : initial) (*this)[entry.first] = entry.second;
    }

    // Null when the key is absent.
    template <class Like>
    const Mapped* Find(const Like& key) const {
        for (const value_type& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class Like>
    Mapped* Find(const Like& key) {
        return const_cast<Mapped*>(std::as_const(*this).Find(key));
    }

    template <class Like>
    bool Contains(const Like& key) const {
        return Find(key) != nullptr;
    }

    template <class Like>
    Mapped GetOr(const Like& key, Mapped fallback = {}) const {
        const Mapped* found = Find(key);
        return found ? *found : fallback;
    }

    Mapped& operator[](const Key& key) {
        Mapped* found = Find(key);
        return found ? *found : entries.emplace_back(key, Mapped{}).second;
    }

    // Leaves an existing entry alone, and says whether the key was new.
    bool TryAdd(Key key, Mapped mapped) {
        if (Contains(key)) return false;
        entries.emplace_back(std::move(key), std::move(mapped));
        return true;
    }

    // For a caller that knows the key to be new, and saves the search.
    void AddNew(Key key, Mapped mapped) { entries.emplace_back(std::move(key), std::move(mapped)); }

    template <class Like>
    bool Remove(const Like& key) {
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            if (entry->first == key) {
                entries.erase(entry);
                return true;
            }
        }
        return false;
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    void reserve(size_t count) { entries.reserve(count); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::vector<value_type> entries;
};

} // namespace engine
