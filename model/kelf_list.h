#pragma once
// CKelfList<T>: the ordered list the slab model keeps its records in.
//
// Records stay at one address for as long as they are in the list, so other
// records can refer to them by list position (CKelfListPos<T>): a line to its
// two points, a hole to its plate. A position does not keep its record alive;
// when the record is removed the position turns null instead of dangling, and
// Get() returns nullptr. Iteration yields the records in list order.
//
// The list owns its records; it is movable but not copyable, because copying
// would leave the positions held elsewhere pointing into the source list.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <memory>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <utility>

template <class T>
class CKelfListPos {
public:
    CKelfListPos() = default;
    explicit CKelfListPos(const std::shared_ptr<T>& record) : record_(record) {}

    // The record, or nullptr for an empty position or a removed record.
    T* Get() const { return record_.lock().get(); }
    bool IsNull() const { return record_.expired(); }
    void Reset() { record_.reset(); }

    // Same record (two null positions are equal).
    friend bool operator==(const CKelfListPos& a, const CKelfListPos& b) { return a.Get() == b.Get(); }

private:
    std::weak_ptr<T> record_;
};

template <class T>
class CKelfList {
    using Store = std::list<std::shared_ptr<T>>;

public:
    template <class Base, class Value>
    class Iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iterator() = default;
        explicit Iterator(Base it) : it_(it) {}
        reference operator*() const { return **it_; }
        pointer operator->() const { return it_->get(); }
        Iterator& operator++() {
            ++it_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++it_;
            return old;
        }
        Iterator& operator--() {
            --it_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return it_ == other.it_; }

    private:
        friend class CKelfList;
        Base it_{};
    };
    using iterator = Iterator<typename Store::iterator, T>;
    using const_iterator = Iterator<typename Store::const_iterator, const T>;

    CKelfList() = default;
    CKelfList(const CKelfList&) = delete;
    CKelfList& operator=(const CKelfList&) = delete;
    CKelfList(CKelfList&&) noexcept = default;
    CKelfList& operator=(CKelfList&&) noexcept = default;

    iterator begin() { return iterator(items_.begin()); }
    iterator end() { return iterator(items_.end()); }
    const_iterator begin() const { return const_iterator(items_.begin()); }
    const_iterator end() const { return const_iterator(items_.end()); }

    std::size_t GetCount() const { return items_.size(); }
    bool IsEmpty() const { return items_.empty(); }

    // Appends a copy of the record; returns its position.
    CKelfListPos<T> AddTail(const T& record) {
        ++stand_;
        items_.push_back(std::make_shared<T>(record));
        return CKelfListPos<T>(items_.back());
    }
    CKelfListPos<T> AddTail(T&& record) {
        ++stand_;
        items_.push_back(std::make_shared<T>(std::move(record)));
        return CKelfListPos<T>(items_.back());
    }

    // Inserts a copy of the record directly after `after` (at the end when
    // `after` is not in the list); returns its position.
    CKelfListPos<T> InsertAfter(const T* after, const T& record) {
        ++stand_;
        auto it = items_.begin();
        while (it != items_.end() && it->get() != after) ++it;
        if (it != items_.end()) ++it;
        return CKelfListPos<T>(*items_.insert(it, std::make_shared<T>(record)));
    }

    T* GetHead() { return items_.empty() ? nullptr : items_.front().get(); }
    T* GetTail() { return items_.empty() ? nullptr : items_.back().get(); }
    const T* GetHead() const { return items_.empty() ? nullptr : items_.front().get(); }
    const T* GetTail() const { return items_.empty() ? nullptr : items_.back().get(); }

    // The position of a record of this list (null when it is not in it).
    CKelfListPos<T> PosOf(const T* record) const {
        for (const auto& item : items_)
            if (item.get() == record) return CKelfListPos<T>(item);
        return {};
    }

    // The positions of the records by key(record), the first record of each key: many references
    // are resolved through it in one pass where Find would search the list for each.
    template <class KeyFn>
    auto IndexBy(KeyFn key) const {
        std::unordered_map<std::decay_t<decltype(key(std::declval<const T&>()))>, CKelfListPos<T>> index;
        index.reserve(items_.size());
        for (const auto& item : items_)
            index.try_emplace(key(static_cast<const T&>(*item)), CKelfListPos<T>(item));
        return index;
    }

    // The first record for which pred(record) holds, or nullptr.
    template <class Pred>
    T* Find(Pred pred) {
        for (const auto& item : items_)
            if (pred(static_cast<const T&>(*item))) return item.get();
        return nullptr;
    }
    template <class Pred>
    const T* Find(Pred pred) const {
        for (const auto& item : items_)
            if (pred(*item)) return item.get();
        return nullptr;
    }

    // Removes the record at the position; false when it is not in the list.
    bool RemoveAt(const CKelfListPos<T>& pos) { return Remove(pos.Get()); }
    bool Remove(const T* record) {
        if (record == nullptr) return false;
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (it->get() == record) {
                ++stand_;
                items_.erase(it);
                return true;
            }
        }
        return false;
    }
    // Removes every record for which pred(record) holds; returns how many.
    template <class Pred>
    std::size_t RemoveIf(Pred pred) {
        ++stand_;
        return items_.remove_if([&](const std::shared_ptr<T>& item) { return pred(*item); });
    }

    void RemoveAll() {
        ++stand_;
        items_.clear();
    }

    // The first record whose number key(record) is `nummer`, or nullptr: found through an index
    // of the numbers, so that resolving every reference of a large slab does not search the list
    // for each. The index is built again after the list changed; a record that no longer has the
    // number the index holds, or a number the index lacks (a record renumbered since), is looked
    // up by a search: what it answers is what a search would, as long as no two records share a
    // number (a position with such a pair is refused when read, both records named).
    template <class KeyFn>
    T* FindNummer(int nummer, KeyFn key) const {
        if (!nummern_) nummern_ = std::make_unique<NummernIndex>();
        NummernIndex& n = *nummern_;
        const std::lock_guard lock(n.mutex);
        if (n.stand != stand_) Indiziere(n, key);
        const auto it = n.index.find(nummer);
        if (it != n.index.end() && key(static_cast<const T&>(*it->second)) == nummer) return it->second;
        T* gefunden = nullptr;
        for (const auto& item : items_)
            if (key(static_cast<const T&>(*item)) == nummer) {
                gefunden = item.get();
                break;
            }
        // Found where the index did not say: the numbers changed, the index is made again.
        if (gefunden != nullptr || it != n.index.end()) Indiziere(n, key);
        return gefunden;
    }

private:
    struct NummernIndex {
        std::mutex mutex;
        std::uint64_t stand = ~std::uint64_t{0};
        std::unordered_map<int, T*> index;
    };

    template <class KeyFn>
    void Indiziere(NummernIndex& n, KeyFn key) const {
        n.index.clear();
        n.index.reserve(items_.size());
        for (const auto& item : items_) n.index.try_emplace(key(static_cast<const T&>(*item)), item.get());
        n.stand = stand_;
    }

    Store items_;
    std::uint64_t stand_ = 0;  // counts the changes of the list's records (not of their fields)
    mutable std::unique_ptr<NummernIndex> nummern_;
};
