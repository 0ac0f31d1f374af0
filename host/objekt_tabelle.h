#pragma once
// The live objects that cross the host protocol, named by 32-bit ids.
//
// Nothing crosses the protocol as an address: the input dialog, the preview,
// host windows, text buffers, export-target lists, the tip callback and
// keyboard messages are objects of this table, and the host passes their ids.
// An id is looked up with the kind the caller expects; an unknown id, an id
// of a released object or an id of another kind finds nothing, so it is
// refused and never dereferenced. Ids are never given twice while the
// library is loaded, and they lie above 0x80000000, apart from document
// handles.

#include <cstdint>
#include <map>
#include <memory>

class HostObjekt {
public:
    virtual ~HostObjekt() = default;
};

class HostObjektTabelle {
public:
    static constexpr std::uint32_t kErsteId = 0x80000001u;

    // Takes the object over; returns its id (0 for a null object).
    std::uint32_t Add(std::unique_ptr<HostObjekt> objekt);
    // The object of the id when it is of kind T, else null.
    template <class T>
    T* Finde(std::uint32_t id) const {
        const auto it = m_objekte.find(id);
        return it == m_objekte.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    // Destroys the object; false when the id names none.
    bool Entferne(std::uint32_t id);
    std::size_t Anzahl() const { return m_objekte.size(); }
    // Calls f(id, object) for every object.
    template <class F>
    void FuerAlle(F f) const {
        for (const auto& [id, objekt] : m_objekte) f(id, *objekt);
    }

private:
    std::map<std::uint32_t, std::unique_ptr<HostObjekt>> m_objekte;
    std::uint32_t m_naechste = kErsteId;
};
