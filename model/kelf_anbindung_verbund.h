#pragma once
// CKelfAnbindungsVerbund: the model's connections composed from several users.
// The graphics, the chapters and the punching library each attach what they
// serve (an object derived from IKelfAnbindung overriding only its own calls);
// the model talks to the composition, so one user never displaces another.
//
// Calls go to the attached users in the order of attaching, then to the
// standard users. NeuerPurnFall gives the first record any of them makes (null
// when none does).
//
// Standard users join for the life of the process (ScopedKelfStandardAnbindung):
// a library whose service every run needs is wired once by the program, before
// it reads a model (PurnAnbindungEinrichten for the punching library, which hands
// out its case records this way, also in silent calculation and report runs).

#include <memory>
#include <vector>

#include "model/kelf_anbindung.h"

class CKelfAnbindungsVerbund : public IKelfAnbindung {
public:
    // Appends `teil` (not owned); null or a user attached already is ignored.
    void Hinzufuegen(IKelfAnbindung* teil);
    void Entfernen(IKelfAnbindung* teil);
    void Leeren() { teile_.clear(); }
    bool Leer() const { return teile_.empty(); }

    void DrawGraph2D(CKelfData& model) override;
    void DrawGraph3D(CKelfData& model) override;
    void RefillViews(CKelfData& model) override;
    void SetPurnPunktIndex(int index) override;
    std::unique_ptr<IKelfPurnFall> NeuerPurnFall() override;
    // A position check refuses when any user refuses; a dialog is the first
    // user's that answers.
    bool PunktPositionAbgelehnt(CKelfData& model, double dx, double dy, const double* x, const double* y,
                                int anzahl) override;
    bool GetippteVerschiebung(std::string& dx, std::string& dy) override;
    bool EingabeRaster(double& xcm, double& ycm) override;
    void StatusText(const std::string& text) override;
    void EingabeBeenden() override;
    bool LinieTeilenDialog(int linie, double x1, double y1, double x2, double y2, double& x,
                           double& y) override;
    void PlattenParameterDialog(CKelfData& model, const CKelfRegion& platte) override;
    void ErgebnisWerteNeu(CKelfData& model) override;

private:
    // The attached users followed by the standard ones, as the calls see them.
    std::vector<IKelfAnbindung*> Alle() const;

    std::vector<IKelfAnbindung*> teile_;
};

// Makes `teil` a standard user of every model while the object lives.
class ScopedKelfStandardAnbindung {
public:
    explicit ScopedKelfStandardAnbindung(IKelfAnbindung& teil);
    ~ScopedKelfStandardAnbindung();
    ScopedKelfStandardAnbindung(const ScopedKelfStandardAnbindung&) = delete;
    ScopedKelfStandardAnbindung& operator=(const ScopedKelfStandardAnbindung&) = delete;

private:
    IKelfAnbindung* teil_;
};
