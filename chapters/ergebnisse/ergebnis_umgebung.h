#pragma once
// What the results and checks chapters ask of the subsystems around them:
// the preview's views and input modes, the basic-reinforcement and
// beam-selection dialogs, and the beam design dialog. The standard answers
// serve a session without preview (the command line and the tests): no
// redraw, no graphic input; the basic-reinforcement, beam selection and beam
// design dialogs run modally.

class CKelfData;

namespace kelf::ergebnisse {

class IErgebnisUmgebung {
public:
    virtual ~IErgebnisUmgebung() = default;
    virtual void Neuzeichnen(CKelfData& /*model*/) {}
    // The preview's input mode (8 the result point, 15 the beam pick).
    virtual void SetEingabeModus(int /*modus*/) {}
    virtual void BeginSchnittlinieEingabe() {}
    virtual void BeginVerlegebereichEingabe() {}
    virtual void ToolTips(bool /*an*/, int /*verzoegerung*/) {}
    // The basic-reinforcement dialog; true on OK.
    virtual bool Grundbewehrung(CKelfData& model);
    // The beam-selection dialog: a beam record index, −2 graphic picking, −1 cancelled or
    // nothing chosen.
    virtual int BalkenAuswahl(CKelfData& model);
    // The beam design dialog for beam record `index`, modal.
    virtual void BalkenBemessung(CKelfData& model, int index);
};

IErgebnisUmgebung& StandardErgebnisUmgebung();

}  // namespace kelf::ergebnisse
