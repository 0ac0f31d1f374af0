#include "host/objekt_tabelle.h"

std::uint32_t HostObjektTabelle::Add(std::unique_ptr<HostObjekt> objekt) {
    if (!objekt || m_naechste == 0) return 0;  // the id space is used up only after 2^31 objects
    const std::uint32_t id = m_naechste++;
    m_objekte.emplace(id, std::move(objekt));
    return id;
}

bool HostObjektTabelle::Entferne(std::uint32_t id) {
    // The object leaves the table before it is destroyed, so that its
    // destructor never finds itself.
    const auto it = m_objekte.find(id);
    if (it == m_objekte.end()) return false;
    std::unique_ptr<HostObjekt> objekt = std::move(it->second);
    m_objekte.erase(it);
    objekt.reset();
    return true;
}
