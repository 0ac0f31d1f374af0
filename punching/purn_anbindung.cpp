#include "punching/purn_anbindung.h"

#include "model/kelf_anbindung_verbund.h"
#include "punching/purn_daten.h"

std::unique_ptr<IKelfPurnFall> CPurnAnbindung::NeuerPurnFall() {
    return std::make_unique<CPurnDaten>();
}

void PurnAnbindungEinrichten() {
    static CPurnAnbindung anbindung;
    static const ScopedKelfStandardAnbindung standard(anbindung);
}
