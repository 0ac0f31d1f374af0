#pragma once
// CKelfPurnFallRoh: a stored punching-shear case kept exactly as it stands in
// the document, for as long as no punching library is attached to create the
// real record: every attribute (with its kind and value) and every child
// element, recursively, in document order. Writing it back reproduces the
// element, so reading and writing a position never loses its punching cases.

#include <cstdint>
#include <string>
#include <vector>

#include "model/kelf_purn_fall.h"

class CKelfPurnFallRoh : public IKelfPurnFall {
public:
    struct Attribut {
        std::string name;
        int kind = 0;  // QXDOM_AttrKind
        std::int32_t i = 0;
        double d = 0.0;
        std::string s;
        std::vector<std::uint8_t> bytes;
    };
    struct Knoten {
        std::string name;
        std::vector<Attribut> attribute;
        std::vector<Knoten> kinder;
    };

    std::unique_ptr<IKelfPurnFall> Clone() const override {
        return std::make_unique<CKelfPurnFallRoh>(*this);
    }
    // A stored case holds the numbers its expressions gave; nothing to bind.
    void BindVariables(CVariableTable&) override {}
    void WriteData(QXDOM_HANDLE element) const override;
    void ReadData(QXDOM_HANDLE element) override;

    const Knoten& Inhalt() const { return inhalt_; }

private:
    Knoten inhalt_;
};
