#include "dialogs/kapitel_register.h"

KapitelRegister& KapitelRegister::instance() {
    static KapitelRegister reg;
    return reg;
}

void KapitelRegister::Register(int tab, KapitelFabrik fabrik) {
    if (tab < 0 || tab >= kAnzahlTabs || !fabrik) return;
    m_fabriken[tab] = std::move(fabrik);
}

std::unique_ptr<CKelfDlgBase> KapitelRegister::Erzeuge(int tab) const {
    const auto it = m_fabriken.find(tab);
    return it == m_fabriken.end() ? nullptr : it->second();
}
