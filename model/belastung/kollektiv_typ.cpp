#include "model/belastung/kollektiv_typ.h"

namespace kelf::belastung {

int KollektivTyp(std::string_view t, int norm, bool bettungsKombination, int gz2) {
    if (t == "STR,GEO 1" || t == "GZ 1B1") return 8;
    // Only EC2 calls its bedding serviceability combination "Ed,rare".
    if (norm != 1 && t == "GZ 2") return 7;
    if (norm == 1 && t == "Ed,rare" && bettungsKombination && gz2 == 0) return 7;
    if (t == "Ed,rare") return 6;
    if (t == "Ed,rel r") return 5;
    if (t == "Ed,frequ") return 4;
    if (t == "Ed,perm") return 3;
    if (t == "Ed,A") return 2;
    if (t == "Ed") return 1;
    return 0;
}

}  // namespace kelf::belastung
