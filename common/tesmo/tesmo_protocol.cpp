// RTF protocols of a generator session: the factor table and the combination
// rules with the combinations formed, written through the RTF writer.

#include <array>
#include <filesystem>

#include "common/tesmo/tesmo_session.h"
#include "platform/rtfx/rtfx.h"

namespace tesmo {
namespace {

constexpr std::string_view kHeaderName = "Name=Lastkombinationen";

// Runs the writer calls; the first failure ends the document and is reported.
class ProtocolWriter {
public:
    // Keeps a reference to the caller's error text, here the session's lastError_, so that string
    // must outlive the writer. It is written only on the first failure; a run that succeeds leaves
    // it as it was.
    explicit ProtocolWriter(std::string& error) : error_(error) {}
    bool Begin(const std::string& path, const std::string& title) {
        // Stored before the first writer call because the cleanup in Ok removes the file by this
        // path.
        path_ = path;
        // Passes false so that a failed start runs neither EndDocument nor the removal of the file
        // at this path.
        return Ok(rtf_.BeginDocument(path, 1, rtfx::HeaderBlock({kHeaderName, "Titel=" + title, "nologo"})),
                  false);
    }
    bool End() { return Ok(rtf_.EndDocument(), false); }  // closes whatever the result
    void Heading(int level, const std::string& text) { Ok(rtf_.WriteParagraph(level, rtfx::Escape(text))); }
    void Text(const std::string& text) { Ok(rtf_.WriteParagraph(0, rtfx::Escape(text))); }
    void Table(std::initializer_list<double> widths) {
        // BeginTable receives only a view, so the widths are held in a named vector that lives
        // until the call returns.
        const std::vector<double> w(widths);
        Ok(rtf_.BeginTable(std::span<const double>(w)));
    }
    void HeaderRows(bool on) { Ok(rtf_.SetHeaderRows(on)); }
    // Braces and backslashes are control characters in RTF, and variable names come from the
    // caller, so cell texts go through Escape.
    void Cell(const std::string& text) { Ok(rtf_.CellText(rtfx::Escape(text))); }
    void Number(double value) { Ok(rtf_.CellDouble("@2", value)); }
    void EndTable() { Ok(rtf_.EndTable()); }
    bool failed() const { return failed_; }

private:
    bool Ok(RtfxStatus status, bool closeOnFailure = true) {
        // After the first failure this returns false even for an Ok status. Later calls still
        // reach the writer, but they neither replace the first message nor repeat the cleanup.
        if (status == RtfxStatus::Ok || failed_) return !failed_ && status == RtfxStatus::Ok;
        failed_ = true;
        // The message is read before EndDocument runs, so it belongs to the call that failed.
        error_ = "Das Protokoll der Lastkombinationen konnte nicht geschrieben werden: " + rtf_.LastError();
        if (closeOnFailure) {
            // Closes the document; a partial protocol is not left behind.
            rtf_.EndDocument();
            // With an error_code, remove reports a failure without throwing; the result is ignored
            // and the first message stays.
            std::error_code ec;
            std::filesystem::remove(path_, ec);
        }
        return false;
    }
    rtfx::Writer rtf_;
    std::string& error_;
    std::string path_;
    bool failed_ = false;
};

struct SituationRow {
    const char* name;
    int situation;
};

}  // namespace

bool Session::WriteGammaPsiProtocol(const std::string& path) {
    if (!HasCode()) return false;
    ProtocolWriter w(lastError_);
    if (!w.Begin(path, "Teilsicherheits- und Kombinationsbeiwerte")) return false;
    w.Heading(-3, std::string("Teilsicherheits- und Kombinationsbeiwerte nach ") + code_->title);

    // Combination factors of the first variable group.
    for (std::size_t g = 0; g < code_->groups.size(); ++g) {
        const Group& group = code_->groups[g];
        // The alternative group shares its category list with this one, so one table serves both,
        // and the break below ends the search.
        if (group.kind != kVariable || !group.categories) continue;
        w.Heading(-5, "Kombinationsbeiwerte");
        w.Table({9.0, 2.0, 2.0, 2.0});
        w.HeaderRows(true);
        for (const char* head : {"Kategorie", "ψ0", "ψ1", "ψ2"}) w.Cell(head);
        w.HeaderRows(false);
        for (std::size_t c = 0; c < group.categories->size(); ++c) {
            double psi[3];
            // Asks Psi instead of reading the category's fields, because snow and crane rules make
            // values depend on session variables.
            Psi(static_cast<int>(g), static_cast<int>(c), psi);
            w.Cell((*group.categories)[c].name);
            for (double v : psi) w.Number(v);
        }
        w.EndTable();
        break;
    }

    w.Heading(-5, "Teilsicherheitsbeiwerte");
    w.Table({7.0, 2.0, 2.0, 2.0, 2.0});
    w.HeaderRows(true);
    for (const char* head : {"Bemessungssituation", "γG,sup", "γG,inf", "γQ", "γA"}) w.Cell(head);
    w.HeaderRows(false);
    // Situations 2 to 5 are left out: the catalogue gives them 1.0 throughout, except 0 for
    // favourable variable actions.
    static constexpr std::array<SituationRow, 8> kRows = {{
        {"ständig und vorübergehend", kSitPersistent},
        {"außergewöhnlich", kSitAccidental},
        {"Lagesicherheit, ständig", kSitEquP},
        {"Lagesicherheit, vorübergehend", kSitEquT},
        {"Lagesicherheit, außergewöhnlich", kSitEquA},
        {"Baugrund, ständig", kSitGeoP},
        {"Baugrund, vorübergehend", kSitGeoT},
        {"Baugrund, außergewöhnlich", kSitGeoA},
    }};
    for (const SituationRow& row : kRows) {
        double g[2], q[2], a[2];
        Gamma(kPermanent, row.situation, g);
        Gamma(kVariable, row.situation, q);
        Gamma(kAccidental, row.situation, a);
        w.Cell(row.name);
        // Gamma fills {inf, sup} but the heading has sup first, so {1.00, 1.35} prints as 1.35,
        // then 1.00.
        w.Number(g[1]);
        w.Number(g[0]);
        w.Number(q[1]);
        w.Number(a[1]);
    }
    w.EndTable();

    if (!variables_.empty()) {
        w.Heading(-5, "Variablen");
        w.Table({7.0, 3.0});
        for (const auto& [name, value] : variables_) {
            w.Cell(name);
            w.Number(value);
        }
        w.EndTable();
    }
    // The cell and table calls return nothing, so a failure surfaces here. Ok has then already
    // closed and removed the document, and End must not follow.
    if (w.failed()) return false;
    return w.End();
}

bool Session::WriteRulesProtocol(const std::string& path) {
    if (!HasCode()) return false;
    ProtocolWriter w(lastError_);
    if (!w.Begin(path, "Kombinationsregeln")) return false;
    w.Heading(-3, std::string("Kombinationsregeln nach ") + code_->title);
    // True when at least one enabled check has rules. If only a reserved number such as 7 in "EC"
    // is enabled, it stays false and the loop below lists the rules of every check that has some.
    bool any = false;
    for (std::size_t c = 0; c < code_->checks.size(); ++c)
        any = any || (CheckEnabled(static_cast<int>(c)) && !code_->checks[c].rules.empty());
    for (std::size_t c = 0; c < code_->checks.size(); ++c) {
        const Check& check = code_->checks[c];
        if (check.rules.empty() || (any && !CheckEnabled(static_cast<int>(c)))) continue;
        w.Heading(-5, check.name);
        // A check may hold several rules of one type: check 0 of "DIN 18800" prints two "Ed"
        // entries, one per basic combination.
        for (const Rule& rule : check.rules) {
            w.Text(std::string(rule.type) + ":  " + rule.formula);
            w.Text(std::string("(") + rule.clause + ")");
        }
    }
    // Without combinations the protocol ends after the rules, so it can be written before anything
    // is generated.
    if (!combinations_.empty()) {
        w.Heading(-5, "Lastkombinationen");
        w.Table({1.5, 2.5, 12.0});
        w.HeaderRows(true);
        for (const char* head : {"Nr.", "Nachweis", "Kombination"}) w.Cell(head);
        w.HeaderRows(false);
        for (std::size_t i = 0; i < combinations_.size(); ++i) {
            w.Cell(std::to_string(i + 1));
            w.Cell(combinations_[i].type);
            w.Cell(combinations_[i].formula);
        }
        w.EndTable();
    }
    if (w.failed()) return false;
    return w.End();
}

}  // namespace tesmo
