#include "punching/modell/purn_lasten_hinweis.h"

#include "model/kelf_data.h"
#include "punching/modell/durchstanz_meldungen.h"
#include "punching/purn_daten.h"

namespace kelf::durchstanz {

namespace {

constexpr std::string_view kKeineLasten = "Keine Lasten vorhanden.";

// A sentence appended after a space (appended piece by piece: gcc 12 warns falsely on " " + string).
void Satz(std::string& text, const std::string& satz) {
    text += ' ';
    text += satz;
}

}  // namespace

std::string KeineLastenText(const CKelfData& model, const CPurnDaten& fall) {
    std::string text = Text(kKeineLasten);
    // Entry 0 of the combinations is their extremum: one entry alone stands for none.
    if (model.AnzahlKollektive() <= 1) {
        Satz(text, Text("Die Lasten eines Durchstanzpunktes sind Lastkollektive aus den Ergebnissen der "
                        "Platte, und die Position hat keine. Bitte bilden Sie die Lastkombinationen im "
                        "Kapitel \"Belastung\" und berechnen Sie die Position; dann wählen Sie in der "
                        "Liste \"Mehrfachauswahl durch Mausklick\" die Lastkollektive des Punktes."));
        return text;
    }
    Satz(text, Text("Für Plattenpunkt %d ist in der Liste der Lastkollektive (\"Mehrfachauswahl durch "
                    "Mausklick\") keines gewählt; aus den dort gewählten Lastkollektiven nimmt der Punkt "
                    "seine Lasten. Bitte wählen Sie den Punkt in der Tabelle, klicken Sie in der Liste "
                    "ein Lastkollektiv an (etwa \"Lastkollektiv Extremum\") und führen Sie den "
                    "Nachweis erneut.",
                    {static_cast<long>(fall.ipktnr)}));
    if (!model.HatErgebnisse())
        Satz(text, Text("Die Position ist noch nicht berechnet: ihre Lastkollektive haben noch keine "
                        "Ergebnisse."));
    return text;
}

void NenneLastenHerkunft(std::string& text, const CKelfData& model, const CPurnDaten& fall) {
    const std::string kurz = Text(kKeineLasten);
    const std::size_t stelle = text.find(kurz);
    if (stelle == std::string::npos) return;
    text.replace(stelle, kurz.size(), KeineLastenText(model, fall));
}

}  // namespace kelf::durchstanz
