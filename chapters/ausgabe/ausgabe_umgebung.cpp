#include "chapters/ausgabe/ausgabe_umgebung.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "chapters/steuerwerte/kelf_einstellungen.h"
#include "evaluation/ausgabe_text.h"
#include "model/kelf_data.h"
#include "platform/os/process.h"
#include "platform/ui/front_end.h"
#include "platform/ui/message_service.h"

namespace kelf::ausgabe {

bool IAusgabeUmgebung::EinstellungenBearbeiten(CKelfData& model, bool dreiD) {
    steuerwerte::CKelfEinstellungen sheet(Tr("Einstellungen"));
    sheet.SetModel(&model);
    sheet.ZeigeBildKnoepfe(!dreiD, dreiD);
    return sheet.DoModal() == ui::IDOK;
}

double IAusgabeUmgebung::ErgFaktorAktuell(const CKelfData& model) {
    return model.Darstellung.ErgFaktor > 0.0 ? model.Darstellung.ErgFaktor : -1.0;
}

int IAusgabeUmgebung::AktuellerFall(const CKelfData& model) {
    return model.ErgebnisFall;
}

std::string IAusgabeUmgebung::AusgabeErstellen(CKelfData& model) {
    if (model.m_hDoc == 0) {
        ui::MessageBox(Tr("Das Ausgabedokument konnte nicht erstellt werden: die Position hat keine Datei."),
                       "", ui::MsgButtons::Ok, ui::MsgIcon::Error);
        return {};
    }
    // A new position: the document would go beside a file that is not there. Nothing is calculated
    // or written, so the input stays as typed.
    if (model.GetRtfFileName().empty()) {
        ui::MessageBox(OhneDateiKeinAusgabedokument(), "", ui::MsgButtons::Ok, ui::MsgIcon::Information);
        return {};
    }
    // The driver calculates when the input changed and writes the report through the module's
    // output function; it reports its own failures. That takes from seconds to minutes: beside the
    // screen, which keeps answering and shows the progress.
    ui::RunBeside(Tr("Ausgabedokument wird erstellt"), [&model] { model.Recalc(nullptr, 1, 1); });
    const std::string datei = model.GetRtfFileName();
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) {
        ui::MessageBox(Tr("Das Ausgabedokument konnte nicht erstellt werden."), "", ui::MsgButtons::Ok,
                       ui::MsgIcon::Error);
        return {};
    }
    // A report left from before a failed run is not the one asked for (the driver said why).
    return model.IsOutputChanged() != 0 ? std::string() : datei;
}

std::string IAusgabeUmgebung::Betrachter() const {
    const char* viewer = std::getenv("KELF_VIEWER");
    return viewer && *viewer ? viewer : "xdg-open";
}

util::StartResult IAusgabeUmgebung::Anzeigen(const std::string& datei) {
    const std::string programm = Betrachter();
    // The viewer lives on its own: the dialog goes on while the engineer reads.
    util::StartResult r = util::StartProcess(std::vector<std::string>{programm, datei}, util::kShowNormal);
    // The system's words ("No such file or directory") say neither what is missing nor what to do.
    if (!r)
        r.failure = {
            Formatiere(Tr("Das Ausgabedokument %s konnte nicht angezeigt werden: das Programm \"%s\" "
                          "wurde nicht gefunden oder ist nicht ausführbar.\nBitte installieren Sie "
                          "xdg-utils (Befehl \"xdg-open\") mit einem Programm für RTF-Dokumente oder "
                          "setzen Sie KELF_VIEWER auf ein Anzeigeprogramm."),
                       {datei, programm}),
            "", util::MessageSign::None};
    return r;
}

IAusgabeUmgebung& StandardUmgebung() {
    static IAusgabeUmgebung standard;
    return standard;
}

}  // namespace kelf::ausgabe
