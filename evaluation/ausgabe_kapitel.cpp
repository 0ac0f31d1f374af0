#include "evaluation/ausgabe_kapitel.h"

#include <array>
#include <utility>

#include "evaluation/ausgabe_text.h"

namespace kelf::ausgabe {
namespace {

struct Kapitel {
    std::int32_t code;
    std::int32_t eltern;
    const char* text;
    bool standard;
};

// Chapters that always exist, in their table order.
constexpr std::array<Kapitel, 5> kModelldaten{{
    {KapPunkte, KapModelldaten, "Punkte", false},
    {KapLinien, KapModelldaten, "Linie", false},
    {KapBereiche, KapModelldaten, "Bereiche", false},
    {KapAuflager, KapModelldaten, "Auflager", false},
    {KapBelastung, KapModelldaten, "Belastung", true},
}};

constexpr std::array<Kapitel, 6> kSchnittgroessen{{
    {KapVerschiebung, KapSchnittgroessen, "Verschiebung v", true},
    {KapMomentMxx, KapSchnittgroessen, "Moment mxx", true},
    {KapMomentMyy, KapSchnittgroessen, "Moment myy", true},
    {KapMomentMxy, KapSchnittgroessen, "Moment mxy", true},
    {KapQuerkraftVx, KapSchnittgroessen, "Querkraft vx", true},
    {KapQuerkraftVy, KapSchnittgroessen, "Querkraft vy", true},
}};

constexpr std::array<Kapitel, 3> kAuflagerGruppen{{
    {KapAuflagerkraefte, KapAuflagerErgebnisse, "Auflagerkräfte", false},
    {KapAuflagerreaktionen, KapAuflagerErgebnisse, "Auflagerreaktionen", false},
    {KapGemittelteReaktionen, KapAuflagerErgebnisse, "gemittelte Auflagerreaktionen", false},
}};

constexpr std::array<Kapitel, 9> kAuflagerWerte{{
    {KapAuflagerkraftAz, KapAuflagerkraefte, "Auflagerkraft Az", true},
    {KapAuflagerkraftRx, KapAuflagerkraefte, "Auflagerkraft Rx", true},
    {KapAuflagerkraftRy, KapAuflagerkraefte, "Auflagerkraft Ry", true},
    {KapAuflagerreaktionAzr, KapAuflagerreaktionen, "Auflagerreaktion Azr", true},
    {KapAuflagerreaktionRxr, KapAuflagerreaktionen, "Auflagerreaktion Rxr", true},
    {KapAuflagerreaktionRyr, KapAuflagerreaktionen, "Auflagerreaktion Ryr", true},
    {KapGemReaktionAzm, KapGemittelteReaktionen, "gem. Auflagerreaktion Azm", true},
    {KapGemReaktionRxm, KapGemittelteReaktionen, "gem. Auflagerreaktion Rxm", true},
    {KapGemReaktionRym, KapGemittelteReaktionen, "gem. Auflagerreaktion Rym", true},
}};

constexpr std::array<Kapitel, 6> kBewehrung{{
    {KapBiegeUntenU, KapBewehrung, "Biegebewehrung unten Rtg. u", true},
    {KapBiegeUntenV, KapBewehrung, "Biegebewehrung unten Rtg. v", true},
    {KapBiegeObenU, KapBewehrung, "Biegebewehrung oben Rtg. u", true},
    {KapBiegeObenV, KapBewehrung, "Biegebewehrung oben Rtg. v", true},
    {KapSchubU, KapBewehrung, "Schubbewehrung Rtg. u", true},
    {KapSchubV, KapBewehrung, "Schubbewehrung Rtg. v", true},
}};

std::string_view LetzterTeil(std::string_view pfad) {
    const auto p = pfad.rfind('\\');
    return p == std::string_view::npos ? pfad : pfad.substr(p + 1);
}

}  // namespace

bool HatStandardTeile(std::int32_t kapitel) {
    if (kapitel == KapBelastung || kapitel == KapBodenspannung) return true;
    for (const auto& k : kSchnittgroessen)
        if (k.code == kapitel) return true;
    for (const auto& k : kAuflagerWerte)
        if (k.code == kapitel) return true;
    for (const auto& k : kBewehrung)
        if (k.code == kapitel) return true;
    return false;
}

CodeBedeutung Dekodiere(std::int32_t code) {
    CodeBedeutung b;
    if (code <= 0) return b;
    b.kapitel = KapitelCode(code);
    const std::int32_t off = TeilOffset(code);
    if (code > KapDurchstanznachweis && code < 700000) {
        b.kapitel = KapDurchstanznachweis;
        b.art = CodeArt::Durchstanzpunkt;
        b.index = code - KapDurchstanznachweis - 1;
        return b;
    }
    if (code > KapBalken && code < 810000) {
        b.kapitel = KapBalken;
        b.art = CodeArt::Balken;
        b.index = code - KapBalken - 1;
        return b;
    }
    if (code == KapVerformungsnachweisGrafik) {
        b.art = CodeArt::Kapitel;
        b.kapitel = code;
        return b;
    }
    if (off == 0) {
        b.art = CodeArt::Kapitel;
        return b;
    }
    if (!HatStandardTeile(b.kapitel)) return CodeBedeutung{};
    if (off <= TeilTabelleAusgabePunkte) {
        b.art = CodeArt::Teil;
        b.teil = off;
    } else if (off == TeilLastfall) {
        b.art = CodeArt::LastfallExtremum;
    } else if (off < TeilLastkollektiv) {
        b.art = CodeArt::Lastfall;
        b.index = off - TeilLastfall;
    } else if (off == TeilLastkollektiv) {
        b.art = CodeArt::KollektivExtremum;
    } else if (off < TeilSchnitte) {
        b.art = CodeArt::Kollektiv;
        b.index = off - TeilLastkollektiv;
    } else if (off == TeilSchnitte) {
        b.art = CodeArt::Teil;
        b.teil = off;
    } else {
        b.art = CodeArt::Schnitt;
        b.index = off - TeilSchnitte;
    }
    return b;
}

bool IstBild2D(std::int32_t code) {
    const auto b = Dekodiere(code);
    return b.art == CodeArt::Teil && b.teil == TeilGrafik2D;
}

bool IstBild3D(std::int32_t code) {
    const auto b = Dekodiere(code);
    return b.art == CodeArt::Teil && b.teil == TeilGrafik3D;
}

bool IstBildEintrag(std::int32_t code) {
    return IstBild2D(code) || IstBild3D(code);
}

std::vector<CodeBereich> AbwahlBereiche(std::int32_t c) {
    switch (c) {
        case KapModelldaten:
            return {{100000, 189999}};
        case KapBelastung:
            return {{150000, 189999}};
        case KapErgebnisdaten:
            return {{190000, 599999}, {700000, 799999}};
        case KapSchnittgroessen:
            return {{200000, 299999}};
        case KapAuflagerErgebnisse:
        case KapGemittelteReaktionen:
        case KapGemReaktionRym:
            return {{c, 499999}};
        case KapAuflagerkraefte:
            return {{310000, 349999}};
        case KapAuflagerreaktionen:
            return {{350000, 389999}};
        case KapBewehrung:
        case KapSchubV:
            return {{c, 599999}};
        case KapNachweise:
            return {{600000, 699999}};
        case KapVerformungsnachweis:
        case KapVerformungsnachweisGrafik:
            return {{630000, 630001}};
        case KapDurchstanznachweis:
            return {{650000, 699999}};
        case KapBettung:
        case KapBodenspannung:
            return {{c, 799999}};
        default:
            break;
    }
    const auto b = Dekodiere(c);
    if (c == KapBalken || b.art == CodeArt::Balken) return {{800000, 809999}};
    if (b.art == CodeArt::Kapitel && HatStandardTeile(c)) return {{c, c + 9999}};
    if (b.art == CodeArt::Teil && b.teil == TeilLastfaelle)
        return {{b.kapitel + TeilLastfall, b.kapitel + 999}};
    if (b.art == CodeArt::Teil && b.teil == TeilLastkollektive)
        return {{b.kapitel + TeilLastkollektiv, b.kapitel + TeilSchnitte - 1}};
    return {{c, c}};
}

AusgabeSchema::AusgabeSchema(const AusgabeUmfang& u, const Uebersetzer& uebersetzer) : tr_(uebersetzer) {
    const auto kapitel = [&](const Kapitel& k) { Neu(k.code, k.eltern, k.text); };

    Neu(KapModelldaten, 0, "Modelldaten");
    for (const auto& k : kModelldaten) kapitel(k);
    StandardTeile(u, KapBelastung);

    Neu(KapErgebnisdaten, 0, "Ergebnisdaten");
    Neu(KapSchnittgroessen, KapErgebnisdaten, "Schnittgrößen/Verformung");
    Neu(KapAuflagerErgebnisse, KapErgebnisdaten, "Auflager");
    Neu(KapBewehrung, KapErgebnisdaten, "Bewehrung");
    if (u.Bettung) Neu(KapBettung, KapErgebnisdaten, "Bettung");

    for (const auto& k : kSchnittgroessen) kapitel(k);
    for (const auto& k : kSchnittgroessen) StandardTeile(u, k.code);
    for (const auto& k : kAuflagerGruppen) kapitel(k);
    for (std::size_t gruppe = 0; gruppe < kAuflagerWerte.size(); gruppe += 3) {
        for (std::size_t i = gruppe; i < gruppe + 3; ++i) kapitel(kAuflagerWerte[i]);
        for (std::size_t i = gruppe; i < gruppe + 3; ++i) StandardTeile(u, kAuflagerWerte[i].code);
    }
    for (const auto& k : kBewehrung) kapitel(k);
    for (const auto& k : kBewehrung) StandardTeile(u, k.code);
    if (u.Bettung) {
        Neu(KapBodenspannung, KapBettung, "Bodenspannung");
        StandardTeile(u, KapBodenspannung);
    }

    aufgeklappt_ = {KapModelldaten,     KapBelastung,          KapErgebnisdaten,
                    KapSchnittgroessen, KapAuflagerErgebnisse, KapBewehrung};

    if (u.NachweisFlags > 0 || !u.PurnPunkte.empty()) {
        Neu(KapNachweise, 0, "Nachweise");
        int f = u.NachweisFlags;
        if (f >= 100) {
            Neu(KapRissnachweisKnoten, KapNachweise, "Rissnachweis Tabelle alles");
            Neu(KapRissnachweisGlobal, KapNachweise, "Rissnachweis Tabelle extremum pro Bereich");
            f -= 100;
        }
        if (f >= 10) {
            Neu(KapVerformungsnachweis, KapNachweise, "Verformungsnachweis");
            Neu(KapVerformungsnachweisGrafik, KapNachweise, "2D-Grafik Verformungsnachweis");
            f -= 10;
        }
        if (f > 0) Neu(KapRobustheitsbewehrung, KapNachweise, "Robustheitsbewehrung");
        if (!u.PurnPunkte.empty()) {
            Neu(KapDurchstanznachweis, KapNachweise, "Durchstanznachweis");
            const std::string punkt = tr_ ? tr_("Punkt") : "Punkt";
            const auto n = static_cast<int>(u.PurnPunkte.size());
            if (n > kMaxPurnPunkte) ueberlauf_.purnPunkte = n;
            for (int i = 0; i < n && i < kMaxPurnPunkte; ++i) {
                const std::string nr = std::to_string(u.PurnPunkte[static_cast<std::size_t>(i)]);
                AusgabeEintrag e;
                e.code = KapDurchstanznachweis + 1 + i;
                e.eltern = KapDurchstanznachweis;
                e.text = punkt + " " + nr;
                e.pfad = Formatiere("%s\\%s\\%s %d", {Finde(KapNachweise)->text,
                                                      Finde(KapDurchstanznachweis)->text, punkt, nr});
                index_[e.code] = eintraege_.size();
                eintraege_.push_back(std::move(e));
            }
            aufgeklappt_.push_back(KapDurchstanznachweis);
        } else {
            aufgeklappt_.push_back(KapNachweise);
        }
    }

    if (u.BalkenAusgabe) {
        Neu(KapBalken, 0, "Balken");
        const std::string format = tr_ ? tr_("Balken\\Linie %d") : "Balken\\Linie %d";
        const auto n = static_cast<int>(u.Balken.size());
        if (n > kMaxBalken) ueberlauf_.balken = n;
        for (int i = 0; i < n && i < kMaxBalken; ++i) {
            const auto& b = u.Balken[static_cast<std::size_t>(i)];
            if (!b.hatAusgabe) continue;
            AusgabeEintrag e;
            e.code = KapBalken + 1 + i;
            e.eltern = KapBalken;
            e.pfad = Formatiere(format, {std::to_string(b.linie)});
            e.text = std::string(LetzterTeil(e.pfad));
            index_[e.code] = eintraege_.size();
            eintraege_.push_back(std::move(e));
        }
    }
}

void AusgabeSchema::Neu(std::int32_t code, std::int32_t eltern, std::string text) {
    AusgabeEintrag e;
    e.code = code;
    e.eltern = eltern;
    std::string uebersetzt = tr_ ? tr_(text) : std::move(text);
    if (eltern != 0) {
        if (const auto* p = Finde(eltern)) e.pfad = p->pfad + "\\";
    }
    e.pfad += uebersetzt;
    e.text = std::string(LetzterTeil(uebersetzt));
    index_[code] = eintraege_.size();
    eintraege_.push_back(std::move(e));
}

void AusgabeSchema::StandardTeile(const AusgabeUmfang& u, std::int32_t a) {
    const auto t = [this](std::string_view s) { return tr_ ? tr_(s) : std::string(s); };
    // Marks hang below their folder, but their texts name the folder too and are
    // joined to the chapter's path.
    const auto marke = [&](std::int32_t code, std::int32_t ordner, std::string text) {
        AusgabeEintrag e;
        e.code = code;
        e.eltern = ordner;
        e.pfad = Finde(a)->pfad + "\\" + text;
        e.text = std::string(LetzterTeil(text));
        index_[code] = eintraege_.size();
        eintraege_.push_back(std::move(e));
    };

    Neu(a + TeilTabelleAlles, a, "Tabelle alles");
    Neu(a + TeilTabelleExtremum, a, "Tabelle extremum pro Bereich");
    Neu(a + TeilTabelleAusgabePunkte, a, "Tabelle der AusgabePunkte");
    Neu(a + TeilGrafik2D, a, "2D-Grafik für markierte LF/LK");
    Neu(a + TeilGrafik3D, a, "3D-Grafik für markierte LF/LK");
    Neu(a + TeilLastfaelle, a, "Lastfälle");
    Neu(a + TeilLastkollektive, a, "Lastkollektive");

    if (a != KapBelastung) marke(a + TeilLastfall, a + TeilLastfaelle, t("Lastfälle\\Extremum"));
    if (u.AnzLastfaelle > kMaxLastfaelle) ueberlauf_.lastfaelle = u.AnzLastfaelle;
    const std::string lf = t("Lastfälle\\Lastfall %d");
    for (int k = 1; k <= u.AnzLastfaelle && k <= kMaxLastfaelle; ++k)
        marke(a + TeilLastfall + k, a + TeilLastfaelle, Formatiere(lf, {std::to_string(k)}));

    if (!u.KollektivNamen.empty()) {
        if (a != KapBelastung)
            marke(a + TeilLastkollektiv, a + TeilLastkollektive, t("Lastkollektive\\Extremum"));
        const auto n = static_cast<int>(u.KollektivNamen.size());
        if (n - 1 > kMaxKollektivEintraege) ueberlauf_.kollektive = n - 1;
        const std::string lk = t("Lastkollektive\\LK [%d],%s");
        for (int i = 1; i < n && i <= kMaxKollektivEintraege; ++i) {
            const auto idx = static_cast<std::size_t>(i);
            const int typ = idx < u.KollektivTypen.size() ? u.KollektivTypen[idx] : 0;
            if (a > 500000 && a < 600000 && typ >= 3) continue;
            if (a > 700000 && a < 810000 && typ != 7 && typ != 8) continue;
            marke(a + TeilLastkollektiv + i, a + TeilLastkollektive,
                  Formatiere(lk, {std::to_string(i), u.KollektivNamen[idx]}));
        }
    }

    if (!u.Schnittnummern.empty() && a >= KapErgebnisdaten) {
        Neu(a + TeilSchnitte, a, "Schnitte");
        const auto n = static_cast<int>(u.Schnittnummern.size());
        if (n > kMaxSchnitte) ueberlauf_.schnitte = n;
        const std::string s = t("Schnitte\\Schnitt Nr. %d");
        for (int j = 1; j <= n && j <= kMaxSchnitte; ++j)
            marke(a + TeilSchnitte + j, a + TeilSchnitte,
                  Formatiere(s, {std::to_string(u.Schnittnummern[static_cast<std::size_t>(j - 1)])}));
    }
}

const AusgabeEintrag* AusgabeSchema::Finde(std::int32_t code) const {
    const auto it = index_.find(code);
    return it == index_.end() ? nullptr : &eintraege_[it->second];
}

std::optional<std::int32_t> AusgabeSchema::Eltern(std::int32_t code) const {
    if (const auto* e = Finde(code)) return e->eltern;
    return std::nullopt;
}

std::string AusgabeSchema::Text(std::int32_t code) const {
    const auto* e = Finde(code);
    return e ? e->text : std::string();
}

std::optional<std::size_t> AusgabeSchema::Position(std::int32_t code) const {
    const auto it = index_.find(code);
    if (it == index_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::int32_t> AusgabeSchema::Vorfahren(std::int32_t code) const {
    std::vector<std::int32_t> out;
    const auto* e = Finde(code);
    while (e && e->eltern != 0) {
        out.push_back(e->eltern);
        e = Finde(e->eltern);
    }
    return out;
}

std::vector<std::int32_t> AusgabeSchema::Bereich(std::int32_t von, std::int32_t bis) const {
    std::vector<std::int32_t> out;
    if (von > bis) return out;
    for (auto it = index_.lower_bound(von); it != index_.end() && it->first <= bis; ++it)
        out.push_back(it->first);
    return out;
}

std::string KapitelPfad(std::int32_t code) {
    if (TeilOffset(code) != 0) return {};
    // Every chapter a slab can have: bedding, all three checks, punching and the beams.
    static const AusgabeSchema alle([] {
        AusgabeUmfang u;
        u.Bettung = true;
        u.NachweisFlags = 111;
        u.PurnPunkte = {1};
        u.BalkenAusgabe = true;
        return u;
    }());
    const AusgabeEintrag* e = alle.Finde(code);
    return e != nullptr ? e->pfad : std::string();
}

}  // namespace kelf::ausgabe
