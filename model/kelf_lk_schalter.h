#pragma once
// CKelfLKSchalter: the load-combination switches the slab model sets in the
// position's load-combination settings before combinations are generated
// (CKelfData::UpdateLKData). Combination codes: 0 "DIN 1055-100",
// 2 "SIA 260:2003", 3 "EC", 4 "EC_NAD". Mode is always 3.

struct CKelfLKSchalter {
    int Norm = 0;
    bool mitAlternativLasten = true;
    // Set for documents older than 13.1: the check with the favourable
    // permanent factor is switched off; otherwise the stored setting stays.
    bool nachweisMitGammaInfAus = false;
    // Combination kinds.
    bool TragSV = false;        // ultimate limit state, persistent and transient
    bool TragA = false;         // ultimate limit state, accidental
    bool staendig = false;      // quasi-permanent
    bool haeufig = false;       // frequent
    bool nichthaeufig = false;  // infrequent
    bool selten = false;        // rare (characteristic)
    // The two bedding-related kinds: serviceability ("GZ 2") and STR/GEO.
    bool BettungGZ2 = false;
    bool BettungSTRGEO = false;
    int Modus = 3;

    bool operator==(const CKelfLKSchalter&) const = default;
};
