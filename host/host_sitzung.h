#pragma once
// HostSitzung: the module's side of the host call protocol (interfaceFunc).
//
// The host names an operation and its typed parameters in a call document
// (host/aufruf_dokument.h) and passes the document's handle; Aufruf checks
// the parameter count and the type texts, runs the operation and returns one
// 32-bit integer. Parameters that are objects (windows, text buffers, the
// export-target list, the tip callback, messages) are ids of this session's
// object table; documents are document handles. A call that fails returns 0
// and changes nothing:
//   - a document without root (or no document): 0, no message;
//   - a wrong "numOfParams": "Wrong number of parameters!", 0;
//   - a missing parameter or a wrong type text: "Type mismatch!", 0;
//   - an unknown action: 0, "Funktion '%s' nicht implementiert!" only when
//     the root's "NotImplementedWarning" is nonzero;
//   - an id of no live object of the expected kind, or a document that is not
//     the input dialog's own (GetData): 0.
//
// Actions, parameter types and results (1 = done unless stated):
//   "PreTranslateMessage" (MSG*)                       1 when the module handled the key
//   "CreateInputDlg" (CWnd* host window or 0)          id of the new input dialog
//   "CreatePreviewDlg" (CWnd* host, CWnd* input, BOOL) id of the new preview
//   "SetData" (CWnd* input, int document)              1 read, 0 unreadable
//   "GetData" (CWnd* input, int document)              1 written
//   "CreateEmptyDoc" (CWnd* input)                     handle of a new empty document
//   "SilentCalc" (int document)                        1 when the position's results are
//                                                      current, 0 when it could not be calculated
//   "Annotation" / "PosAnnotation" (CWnd*, CString*, BOOL bSet)
//   "RegisterShowRtfTip" (TYPE_SHOWRTFTIP)             stores the callback (replacing one)
//   "CanExportTo" (vecExportToStruct*, any)            empties the list: no export target
//   "Export" (int, CString*, CString*, CString*)       refused with a message, 0
//
// The host owns what it created: Freigeben destroys an object (a dialog's
// window with it). The session keeps no other state between calls than the
// registered tip callback. Single-threaded: the host's user-interface thread.

#include <cstdint>
#include <string>

#include "host/objekt_tabelle.h"
#include "platform/qxdom/qxdom.h"

class CKelfDlg;
class CKelfVorschau;
namespace ui {
class Window;
}

class HostSitzung {
public:
    HostSitzung() = default;
    ~HostSitzung();
    HostSitzung(const HostSitzung&) = delete;
    HostSitzung& operator=(const HostSitzung&) = delete;

    // interfaceFunc.
    int Aufruf(QXDOM_HANDLE aufrufDokument);

    // Passes the path of a chapter's tip file to the registered callback;
    // nothing while none is registered.
    void ShowRtfTip(const std::string& pfad) const;

    HostObjektTabelle& Objekte() { return m_objekte; }
    // Destroys a host-owned object; a dialog loses its preview and a preview
    // its model first. False for an unknown id.
    bool Freigeben(std::uint32_t id);

    CKelfDlg* EingabeDialog(std::uint32_t id) const;
    CKelfVorschau* Vorschau(std::uint32_t id) const;

private:
    int PreTranslateMessage(std::uint32_t nachricht);
    std::uint32_t CreateInputDlg(std::uint32_t hostFenster);
    std::uint32_t CreatePreviewDlg(std::uint32_t hostFenster, std::uint32_t eingabe);
    int SetData(std::uint32_t eingabe, QXDOM_HANDLE doc);
    int GetData(std::uint32_t eingabe, QXDOM_HANDLE doc);
    QXDOM_HANDLE CreateEmptyDoc(std::uint32_t eingabe);
    int SilentCalc(QXDOM_HANDLE doc);
    int Annotation(std::uint32_t eingabe, std::uint32_t text, bool setzen, bool position);
    int RegisterShowRtfTip(std::uint32_t rueckruf);
    int CanExportTo(std::uint32_t liste);
    // The window of a "CWnd*" host parameter: null for 0; false for an id
    // that names no window.
    bool HostFensterVon(std::uint32_t id, ui::Window*& fenster) const;

    HostObjektTabelle m_objekte;
    std::uint32_t m_tipRueckruf = 0;
};

// The session of the loaded library, behind the exported interfaceFunc.
HostSitzung& ModulSitzung();

// Makes the slab module known to the position driver (program "KELF"), so
// that result tabs and silent calculations can run the calculation.
void SorgeFuerProgrammEintrag();
