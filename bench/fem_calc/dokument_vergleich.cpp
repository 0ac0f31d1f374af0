// Compares two position documents element by element and attribute by attribute, binary attributes
// unpacked, and prints every difference with its path (for a binary array also its largest
// difference read as doubles, so that a change in the last digits shows as such). Used to prove that a speed
// change leaves every stored value of a calculation as it was: `kelf_dokument_vergleich alt.qxx neu.qxx`
// exits 0 when the documents hold the same values, 1 when they differ, 2 when one cannot be opened.
// With `--dezimalen N` (after the two files) a change that alters no value of a binary array as it
// is printed with N decimals is reported but passes: it tells a change in the last digits from one
// the user would read.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qxdom/qxdom.h"

namespace {

struct Zaehler {
    std::int64_t elemente = 0;
    std::int64_t attribute = 0;
    std::int64_t binaerBytes = 0;
    std::int64_t unterschiede = 0;
    int dezimalen = -1;                    // -1: every bit counts
    std::int64_t gedrucktVerschieden = 0;  // values whose print with `dezimalen` decimals differs
    std::int64_t nurStellen = 0;           // binary arrays that differ only below the printed decimals
};

// The value as printed with n decimals ("-0.00" reads as "0.00").
std::string Gedruckt(double x, int n) {
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, n);
    std::string s(buf, r.ptr);
    if (s.starts_with('-') && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

void Melde(Zaehler& z, const std::string& pfad, const std::string& text) {
    if (++z.unterschiede <= 50) std::cout << pfad << ": " << text << "\n";
}

void VergleicheAttribute(QXDOM_HANDLE a, QXDOM_HANDLE b, const std::string& pfad, Zaehler& z) {
    QXDOM_HANDLE ha = QXDOM_GetFirstAttrHandle(a);
    QXDOM_HANDLE hb = QXDOM_GetFirstAttrHandle(b);
    for (; ha != 0 && hb != 0; ha = QXDOM_GetNextAttrHandle(ha), hb = QXDOM_GetNextAttrHandle(hb)) {
        ++z.attribute;
        const std::string name = QXDOM_GetAttrNameByHandle(ha);
        const std::string ort = pfad + "@" + name;
        if (name != QXDOM_GetAttrNameByHandle(hb)) {
            Melde(z, ort, "anderes Attribut " + QXDOM_GetAttrNameByHandle(hb));
            return;
        }
        const int art = QXDOM_GetAttrKindByHandle(ha);
        if (art != QXDOM_GetAttrKindByHandle(hb)) {
            Melde(z, ort, "andere Art");
            continue;
        }
        const std::size_t la = QXDOM_GetBinDataLengthByHandle(ha);
        const std::size_t lb = QXDOM_GetBinDataLengthByHandle(hb);
        if (la > 0 || lb > 0) {
            std::vector<unsigned char> da(la), db(lb);
            QXDOM_GetBinDataByHandle(ha, da.data(), la);
            QXDOM_GetBinDataByHandle(hb, db.data(), lb);
            z.binaerBytes += static_cast<std::int64_t>(la);
            if (la != lb) {
                Melde(z, ort, "Länge " + std::to_string(la) + " gegen " + std::to_string(lb));
            } else if (da != db) {
                // Read as doubles: the largest difference of a value against the largest magnitude
                // of the array, and against the value itself, tell rounding from a changed result.
                std::size_t woerter = 0, erstes = la, gedruckt = 0;
                double skala = 0.0, groessteAbs = 0.0, groessteRel = 0.0;
                for (std::size_t i = 0; i + 8 <= la; i += 8) {
                    double x = 0.0;
                    std::memcpy(&x, da.data() + i, 8);
                    if (std::isfinite(x)) skala = std::max(skala, std::fabs(x));
                }
                for (std::size_t i = 0; i + 8 <= la; i += 8)
                    if (std::memcmp(da.data() + i, db.data() + i, 8) != 0) {
                        ++woerter;
                        erstes = std::min(erstes, i);
                        double x = 0.0, y = 0.0;
                        std::memcpy(&x, da.data() + i, 8);
                        std::memcpy(&y, db.data() + i, 8);
                        const double d = std::fabs(x - y);
                        groessteAbs = std::max(groessteAbs, std::isfinite(d) ? d : HUGE_VAL);
                        const double m = std::max(std::fabs(x), std::fabs(y));
                        if (m > 0.0) groessteRel = std::max(groessteRel, std::isfinite(d) ? d / m : HUGE_VAL);
                        if (z.dezimalen >= 0 && Gedruckt(x, z.dezimalen) != Gedruckt(y, z.dezimalen)) {
                            if (gedruckt < 5)
                                std::cout << ort << ": Wert " << i / 8 << " gedruckt "
                                          << Gedruckt(x, z.dezimalen) << " gegen " << Gedruckt(y, z.dezimalen)
                                          << "\n";
                            ++gedruckt;
                        }
                    }
                char zahlen[160];
                std::snprintf(zahlen, sizeof zahlen,
                              "; als double: größte Abweichung %.3g (%.3g der größten Größe %.6g), "
                              "relativ zum Wert %.3g",
                              groessteAbs, skala > 0.0 ? groessteAbs / skala : 0.0, skala, groessteRel);
                const std::string text = std::to_string(woerter) + " von " + std::to_string(la / 8) +
                                         " 8-Byte-Werten verschieden, erstes bei Byte " +
                                         std::to_string(erstes) + zahlen;
                if (z.dezimalen >= 0 && gedruckt == 0) {
                    ++z.nurStellen;
                    std::cout << ort << ": " << text << "; mit " << z.dezimalen
                              << " Nachkommastellen gedruckt alle gleich\n";
                } else {
                    z.gedrucktVerschieden += static_cast<std::int64_t>(gedruckt);
                    Melde(z, ort,
                          text + (z.dezimalen >= 0
                                      ? "; " + std::to_string(gedruckt) + " davon gedruckt verschieden"
                                      : std::string()));
                }
            }
            continue;
        }
        if (QXDOM_GetStringByHandle(ha) != QXDOM_GetStringByHandle(hb))
            Melde(z, ort, QXDOM_GetStringByHandle(ha) + " gegen " + QXDOM_GetStringByHandle(hb));
    }
    if (ha != 0 || hb != 0) Melde(z, pfad, "andere Zahl von Attributen");
}

void VergleicheElement(QXDOM_HANDLE a, QXDOM_HANDLE b, const std::string& pfad, Zaehler& z) {
    ++z.elemente;
    VergleicheAttribute(a, b, pfad, z);
    QXDOM_HANDLE ka = QXDOM_FindFirstChild(a, "");
    QXDOM_HANDLE kb = QXDOM_FindFirstChild(b, "");
    for (int i = 0; ka != 0 && kb != 0;
         ka = QXDOM_FindNextChild(ka, ""), kb = QXDOM_FindNextChild(kb, ""), ++i) {
        const std::string name = QXDOM_GetElementName(ka);
        const std::string ort = pfad + "/" + name + "[" + std::to_string(i) + "]";
        if (name != QXDOM_GetElementName(kb)) {
            Melde(z, ort, "anderes Element " + QXDOM_GetElementName(kb));
            return;
        }
        VergleicheElement(ka, kb, ort, z);
    }
    if (ka != 0 || kb != 0) Melde(z, pfad, "andere Zahl von Elementen");
}

}  // namespace

int main(int argc, char** argv) {
    Zaehler z;
    if (argc == 5 && std::string(argv[3]) == "--dezimalen") {
        int n = -1;
        const std::string_view t(argv[4]);
        if (std::from_chars(t.data(), t.data() + t.size(), n).ptr == t.data() + t.size() && n >= 0 && n <= 17)
            z.dezimalen = n;
    }
    if (argc != 3 && z.dezimalen < 0) {
        std::cerr << "Aufruf: kelf_dokument_vergleich ALT.qxx NEU.qxx [--dezimalen N]\n";
        return 2;
    }
    const QXDOM_HANDLE a = QXDOM_OpenDoc(argv[1]);
    const QXDOM_HANDLE b = QXDOM_OpenDoc(argv[2]);
    if (a == 0 || b == 0) {
        std::cerr << "kelf_dokument_vergleich: " << (a == 0 ? argv[1] : argv[2])
                  << " kann nicht geöffnet werden\n";
        return 2;
    }
    VergleicheElement(QXDOM_GetRootElement(a), QXDOM_GetRootElement(b), "", z);
    QXDOM_CloseDoc(a);
    QXDOM_CloseDoc(b);
    std::cout << z.elemente << " Elemente, " << z.attribute << " Attribute, " << z.binaerBytes
              << " Bytes binär verglichen: " << z.unterschiede << " Unterschiede";
    if (z.dezimalen >= 0)
        std::cout << " (" << z.gedrucktVerschieden << " Werte mit " << z.dezimalen
                  << " Nachkommastellen gedruckt verschieden, " << z.nurStellen
                  << " Felder nur in den Stellen dahinter)";
    std::cout << "\n";
    return z.unterschiede == 0 ? 0 : 1;
}
