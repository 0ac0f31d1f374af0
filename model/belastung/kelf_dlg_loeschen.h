#pragma once
// CKelfDlgLoeschen: the modal question "Löschen" before a multiple selection
// of the 2D graph is deleted: which kinds of the selected objects go, and
// whether their geometry and attributes go with them. It only holds the
// choice (LoeschAuswahl): the caller presets it (LoeschVorgaben), OK reads the
// controls back, "Abbrechen" leaves the choice as preset and deletes nothing.

#include "model/belastung/loeschen_vorgaben.h"
#include "platform/ui/dialog.h"

class CKelfDlgLoeschen : public ui::Dialog {
public:
    static constexpr int IDD = 2038;
    static constexpr int IDC_PUNKTE = 14138;
    static constexpr int IDC_LINIEN = 14139;
    static constexpr int IDC_BEREICHE = 14140;
    static constexpr int IDC_AUFLAGER = 14141;
    static constexpr int IDC_LASTEN = 14142;
    static constexpr int IDC_JA = 14143;
    static constexpr int IDC_NEIN = 14144;

    explicit CKelfDlgLoeschen(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfDlgLoeschen"; }

    bool OnInitDialog() override;

    kelf::belastung::LoeschAuswahl auswahl;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
};
