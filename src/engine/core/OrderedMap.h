#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A map that iterates in insertion order. Assigning to an existing key keeps
// its place; removing a key closes the gap. Used where the order of entries
// is behaviour (saved dictionaries, listener tables).
template <typename Key, typename Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;
  using iterator = typename std::vector<Entry>::iterator;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  Value& operator[](const Key& key) {
    if (auto it = index_.find(key); it != index_.end()) return entries_[it->second].second;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, Value{});
    return entries_.back().second;
  }

  void Set(const Key& key, Value value) { (*this)[key] = std::move(value); }

  // Adds only when the key is new; returns whether it was added.
  bool TryAdd(const Key& key, Value value) {
    if (Contains(key)) return false;
    Set(key, std::move(value));
    return true;
  }

  bool Contains(const Key& key) const { return index_.count(key) != 0; }

  Value* Find(const Key& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const Value* Find(const Key& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }

  const Value& At(const Key& key) const {
    const Value* v = Find(key);
    if (!v) throw std::out_of_range("OrderedMap: key not found");
    return *v;
  }

  bool Remove(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t pos = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (auto& [k, i] : index_) {
      if (i > pos) --i;
    }
    return true;
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }

  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::map<Key, std::size_t> index_;
};

}  // namespace engine
