#pragma once
// CSchnittWerteAnbindung: the results chapter's answer when the model asks
// for the values of its section lines again (a line made or made again, an
// averaging form picked): every section line gets the samples of the model's
// current result and case (ErgebnisKomponente, ErgebnisFall) in the display
// unit of the kind. While no result is chosen the lines keep what they hold.
// The chapter's registration makes it a standard user of every model while
// the module is loaded, so the graphic input's section lines get their values
// whether or not the chapter is open.

#include "model/kelf_anbindung.h"

namespace kelf::ergebnisse {

class CSchnittWerteAnbindung : public IKelfAnbindung {
public:
    void ErgebnisWerteNeu(CKelfData& model) override;
};

}  // namespace kelf::ergebnisse
