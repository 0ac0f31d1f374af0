#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace qxdom {

// The element that owns each attribute handle. Handles are handed out in rising order, so one
// document's attributes fill whole pages of neighbouring handles: a flat page per 4096 handles
// replaces a hash node (a malloc and about 40 bytes) per attribute, and closing a document frees
// its pages whole. A page lives while it holds a handle, so memory follows the open documents.
class HandleOwners {
public:
    using Handle = std::uint32_t;

    // `owner` is never 0 (0 stands for "no owner").
    void set(Handle h, Handle owner) {
        Page& p = page(h >> kBits);
        Handle& slot = p.owner[h & kMask];
        if (slot == 0) ++p.used;
        slot = owner;
    }

    // 0 when the handle has no owner.
    Handle get(Handle h) const {
        const auto it = pages_.find(h >> kBits);
        return it == pages_.end() ? 0 : it->second->owner[h & kMask];
    }

    void erase(Handle h) {
        const auto it = pages_.find(h >> kBits);
        if (it == pages_.end()) return;
        Handle& slot = it->second->owner[h & kMask];
        if (slot == 0) return;
        slot = 0;
        if (--it->second->used == 0) {
            if (last_ == it->second.get()) last_ = nullptr;
            pages_.erase(it);
        }
    }

private:
    static constexpr unsigned kBits = 12;
    static constexpr Handle kMask = (Handle{1} << kBits) - 1;
    struct Page {
        std::array<Handle, std::size_t{1} << kBits> owner{};
        std::uint32_t used = 0;
    };

    // The page most recently written is kept at hand: a document is read in rising handles.
    Page& page(Handle index) {
        if (last_ != nullptr && lastIndex_ == index) return *last_;
        auto& p = pages_[index];
        if (!p) p = std::make_unique<Page>();
        last_ = p.get();
        lastIndex_ = index;
        return *p;
    }

    std::unordered_map<Handle, std::unique_ptr<Page>> pages_;
    Page* last_ = nullptr;
    Handle lastIndex_ = 0;
};

}  // namespace qxdom
