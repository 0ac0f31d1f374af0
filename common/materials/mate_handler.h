#pragma once
// The single access to the material databases: the user's database and the
// suite's standard database (platform/qxmate).
//
// Precedence: every open database is searched, the user's first. A name found in
// both (a category, subcategory, code or material) is the user's: the lists show
// it at the user's priority and GetMaterial returns the user's material. Within
// one database the first code element that holds the material is taken.
//
// Lists (GetKategorien ... GetObjekte) are ordered by "Prioritaet": each name goes
// to the slot of its priority; the list is as long as the greatest priority + 1,
// slots that no name takes stay empty (""). When two names claim one slot, the
// standard database's name keeps it (so that stored list indices stay valid when
// a user adds materials) and among names of one database the first by name; the
// others are appended in name order. Names without a priority follow at the end
// in reading order. A negative priority, or one above kQxmateGroesstePrioritaet, is
// reported once per listing ("mateHandler: priority mismatch!", to the handler's sink)
// and the name is appended.
//
// The last material returned is cached under "category\subcategory\code\name";
// opening or closing a database empties the cache.
//
// Lookups never write into a database. GetMaterial and opening or closing a database may be
// called from several threads (two reports written at once); the lists are read on one.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "common/materials/mate_objekt.h"
#include "common/position/positions_meldung.h"
#include "platform/qxdom/qxdom.h"

class CMateHandler {
public:
    // Opens both databases when `open` is true.
    explicit CMateHandler(bool open = true);
    ~CMateHandler();
    CMateHandler(const CMateHandler&) = delete;
    CMateHandler& operator=(const CMateHandler&) = delete;

    void OpenStandardDB(bool open);
    void OpenUserDB(bool open);
    QXDOM_HANDLE GetStandardRoot() const { return standardRoot_; }
    QXDOM_HANDLE GetUserRoot() const { return userRoot_; }

    int GetKategorien(std::vector<std::string>& names) const;
    int GetUnterkategorien(std::string_view kategorie, std::vector<std::string>& names) const;
    int GetNormen(std::string_view kategorie, std::string_view unterkategorie,
                  std::vector<std::string>& names) const;
    // The code is converted (MateConvertNorm) first.
    int GetObjekte(std::string_view kategorie, std::string_view unterkategorie, std::string_view norm,
                   std::vector<std::string>& names) const;

    // The material (a copy); an empty material when no open database holds it.
    // `name` is converted (MateConvertStahlName) for the caller too.
    CMateObjekt GetMaterial(std::string_view kategorie, std::string_view unterkategorie,
                            std::string_view norm, std::string& name);
    CMateObjekt GetMaterial(std::string_view kategorie, std::string_view unterkategorie,
                            std::string_view norm, std::string_view name);

    // Outcome of the material editor.
    enum class EditResult {
        Ok,          // the editor ran and ended with exit code 0
        Failed,      // the editor ran and ended with another code or a signal
        NotStarted,  // the editor program is not installed or could not be started
    };
    // Runs the external material editor "devoDora" on the material, with both
    // databases closed, and reopens those that were open. The editor gets an
    // argument vector: "kat=<category>", "ukat=<subcategory>", "norm=<code>",
    // "objekt=<name>" and, with `vomoMode`, "vomoMode". It is looked for in the
    // program folder, then along $PATH; when it cannot be started, `grund`
    // (when given) receives the text that tells the user why, for the caller to
    // show.
    EditResult EditMaterial(std::string_view kategorie, std::string_view unterkategorie,
                            std::string_view norm, std::string& name, bool vomoMode,
                            std::string* grund = nullptr);
    // The editor program (tests point it elsewhere); default "devoDora".
    void SetEditorProgram(std::string program) { editor_ = std::move(program); }

    // Number of materials built from a database (cache misses), for tests.
    int GetLadeZaehler() const { return ladeZaehler_; }

    // What the lists tell the user goes to this sink as it arises (the program that shows the
    // lists decides how to show it); without one the handler keeps it for its caller.
    MeldungsSenke melde;
    // The messages kept without a sink, oldest first; the handler forgets them.
    std::vector<PositionsMeldung> NimmMeldungen();

private:
    // Open roots in search order: the user's, then the standard one.
    std::vector<QXDOM_HANDLE> Roots() const;
    bool IsUserRoot(QXDOM_HANDLE root) const { return root != 0 && root == userRoot_; }
    void Melde(PositionsMeldung meldung) const;

    QXDOM_HANDLE standardRoot_ = 0;
    QXDOM_HANDLE userRoot_ = 0;
    CMateObjekt cache_;
    std::string cacheKey_;
    std::string editor_ = "devoDora";
    int ladeZaehler_ = 0;
    std::mutex lock_;                                  // guards the roots and the cache
    mutable std::vector<PositionsMeldung> meldungen_;  // kept without a sink
};

// The module's handler, built with both databases open on first use; its start
// writes the progress markers "CMateHandler():110", "...:115" and "...:117" into
// the start-up log.
CMateHandler& theMateHandler();
