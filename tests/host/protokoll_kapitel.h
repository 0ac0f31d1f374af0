#pragma once
// ProtokollKapitel: a recording chapter page for the main dialog's tests. It
// writes every call of the chapter page protocol into a shared protocol
// ("store System", "load Belastung", "step Nachweise VerformungsnachweisAus",
// "endedit Steuerwerte"), so that the main dialog's tab switch can be followed
// call by call.
//
// A page may carry one edit field bound to a value of the model, which it
// fills on load and writes back on store, as a real chapter would. The
// control-values page binds the mesh size (edit 1001, "Netzgroesse", m,
// decimal comma accepted), so that an input session can change one value end
// to end.
//
// ProtokollKapitelRegistrierung registers one such page on every tab for its
// lifetime (the host library alone has no chapters; the module registers the
// real ones).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/kapitel_register.h"
#include "dialogs/kelf_dlg_base.h"

using KapitelProtokoll = std::vector<std::string>;

class ProtokollKapitel : public CKelfDlgBase {
public:
    static constexpr int kFeldId = 1001;

    // A model value shown in the stand-in's edit field.
    struct Feld {
        std::string beschriftung;
        std::function<std::string(const CKelfData&)> lesen;
        // False when the text is not a valid value; the model is then unchanged.
        std::function<bool(CKelfData&, const std::string&)> schreiben;
    };

    ProtokollKapitel(std::string name, KapitelProtokoll* protokoll, Feld feld = {});
    const char* GetRuntimeClassName() const override { return "ProtokollKapitel"; }

    bool Create(int templateId, ui::Window* parent) override;
    void SetData(CKelfData* model) override { m_model = model; }
    void StoreChapter(int tab) override;
    void LoadChapter(int tab) override;
    void EndEdit() override;
    void OnKapitelSchritt(KapitelSchritt step) override;

    const std::string& Name() const { return m_name; }
    CKelfData* Model() const { return m_model; }

    // The page of the tab, with the field it carries.
    static std::unique_ptr<ProtokollKapitel> FuerTab(int tab, KapitelProtokoll* protokoll);

private:
    void Protokolliere(const std::string& eintrag);

    std::string m_name;
    KapitelProtokoll* m_protokoll;
    Feld m_feld;
    CKelfData* m_model = nullptr;
};

class ProtokollKapitelRegistrierung {
public:
    ProtokollKapitelRegistrierung();
    KapitelProtokoll& Protokoll() { return m_protokoll; }

private:
    KapitelProtokoll m_protokoll;
    std::array<std::unique_ptr<ScopedKapitel>, kAnzahlTabs> m_registrierungen;
};
