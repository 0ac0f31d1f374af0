#include "model/document/kelf_purn_roh.h"

namespace {

void Lesen(QXDOM_HANDLE e, CKelfPurnFallRoh::Knoten& k) {
    k.attribute.clear();
    k.kinder.clear();
    for (QXDOM_HANDLE a = QXDOM_GetFirstAttrHandle(e); a != 0; a = QXDOM_GetNextAttrHandle(a)) {
        CKelfPurnFallRoh::Attribut attr;
        attr.name = QXDOM_GetAttrNameByHandle(a);
        attr.kind = QXDOM_GetAttrKindByHandle(a);
        switch (attr.kind) {
            case QXDOM_ATTR_INT:
                attr.i = QXDOM_GetIntByHandle(a);
                break;
            case QXDOM_ATTR_DOUBLE:
                attr.d = QXDOM_GetDoubleByHandle(a);
                break;
            case QXDOM_ATTR_BINARY:
                attr.bytes.resize(QXDOM_GetBinDataLengthByHandle(a));
                QXDOM_GetBinDataByHandle(a, attr.bytes.data(), attr.bytes.size());
                break;
            default:
                attr.s = QXDOM_GetStringByHandle(a);
                break;
        }
        k.attribute.push_back(std::move(attr));
    }
    for (QXDOM_HANDLE c = QXDOM_FindFirstChild(e, ""); c != 0; c = QXDOM_FindNextChild(c, "")) {
        CKelfPurnFallRoh::Knoten kind;
        kind.name = QXDOM_GetElementName(c);
        Lesen(c, kind);
        k.kinder.push_back(std::move(kind));
    }
}

void Schreiben(QXDOM_HANDLE e, const CKelfPurnFallRoh::Knoten& k) {
    for (const CKelfPurnFallRoh::Attribut& a : k.attribute) {
        switch (a.kind) {
            case QXDOM_ATTR_INT:
                QXDOM_SetInt(e, a.name, a.i);
                break;
            case QXDOM_ATTR_DOUBLE:
                QXDOM_SetDouble(e, a.name, a.d);
                break;
            case QXDOM_ATTR_BINARY:
                QXDOM_SetBinData(e, a.name, a.bytes.size(), a.bytes.data(), 1);
                break;
            default:
                QXDOM_SetString(e, a.name, a.s);
                break;
        }
    }
    for (const CKelfPurnFallRoh::Knoten& kind : k.kinder)
        Schreiben(QXDOM_AddChildElement(e, kind.name), kind);
}

}  // namespace

void CKelfPurnFallRoh::WriteData(QXDOM_HANDLE element) const {
    Schreiben(element, inhalt_);
}

void CKelfPurnFallRoh::ReadData(QXDOM_HANDLE element) {
    inhalt_.name = QXDOM_GetElementName(element);
    Lesen(element, inhalt_);
}
