// The calculation-document editor of the input dialog's first chapter on a
// screen: typed, selected and formatted through Qt's event simulation the way
// a desktop user works it, on a position of this test's own; the position is
// opened, taken back, saved and opened again through the host protocol as
// `kelf edit` does.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <string>

#include "chapters/vortext/dlg_var_def.h"
#include "common/calcdoc/rtf_text.h"
#include "common/settings/reg_settings.h"
#include "dialogs/editor/editor_commands.h"
#include "host/bildschirm_dienste.h"
#include "host/host_objekte.h"
#include "host/host_sitzung.h"
#include "host/interface_exports.h"
#include "host/kelf_dlg.h"
#include "host/module_exports.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/richtext/rich_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "platform/ui_qt/host_frame.h"
#include "platform/ui_qt/mirror.h"
#include "platform/ui_qt/rich_text_document.h"
#include "platform/ui_qt/screen.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/platform/ui_qt/gebundene_exporte.h"
#include "tests/platform/ui_qt/qt_anwendung.h"
#include "tests/platform/ui_qt/reiter_klick.h"
#include "tests/tools/kelf/kelf_aufruf.h"
#include "tools/kelf/modul_exporte.h"

namespace fs = std::filesystem;

namespace {

constexpr int kVortextTab = 0;

// A slab of 4 × 3 m whose calculation document holds one line.
void SchreibeDecke(const fs::path& pos) {
    CKelfData d;
    testmodell::Rechteck(d, 4.0, 3.0);
    testmodell::BetonC30(*d.GetRegion(1));
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\pard\\f0\\fs20 Vorbemerkung\\par}";
    d.m_calcDoc.rtfData.RemoveAll();
    d.m_calcDoc.rtfData.AddCopy(rtf.c_str(), rtf.size() + 1);
    d.m_calcDoc.isEmpty = 0;
    ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
}

// The paragraphs' texts of a document model as its plain text shows them ('\r' after each).
std::string Klartext(const richtext::RichDocument& d) {
    return d.PlainText();
}

// Whether every character of [start, end) of the paragraph's text is in runs with the property.
template <class Eigenschaft>
bool UeberallIn(const richtext::Paragraph& p, std::size_t start, std::size_t end, Eigenschaft e) {
    std::size_t at = 0;
    for (const richtext::Run& r : p.runs) {
        const std::size_t ende = at + r.Length();
        if (ende > start && at < end && !e(r.format)) return false;
        at = ende;
    }
    return at >= end;
}

// Picks the entry at the path of texts in the menu that opens next, as a user does with the keyboard
// (a submenu opened by the right arrow, the entry by Return), and notes the first level's entries, a
// checked one as "[x] text". A path the menu does not offer closes it.
class MenueWahl {
public:
    explicit MenueWahl(QStringList pfad) : pfad_(std::move(pfad)) {
        QObject::connect(&uhr_, &QTimer::timeout, [this] { Schritt(); });
        uhr_.start(20);
    }
    QStringList eintraege;
    bool gewaehlt = false;

private:
    void Schritt() {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menue == nullptr || gewaehlt || ende_) return;
        if (stufe_ == 0 && eintraege.isEmpty())
            for (const QAction* a : menue->actions())
                if (!a->isSeparator()) eintraege.push_back((a->isChecked() ? "[x] " : "") + a->text());
        QAction* ziel = nullptr;
        for (QAction* a : menue->actions())
            if (a->text() == pfad_[stufe_] && a->isEnabled()) ziel = a;
        if (ziel == nullptr) {
            ende_ = true;
            QTest::keyClick(menue, Qt::Key_Escape);
            return;
        }
        menue->setActiveAction(ziel);
        if (++stufe_ < pfad_.size()) return QTest::keyClick(menue, Qt::Key_Right);
        gewaehlt = true;
        QTest::keyClick(menue, Qt::Key_Return);
    }

    QStringList pfad_;
    qsizetype stufe_ = 0;
    bool ende_ = false;
    QTimer uhr_;
};

class RechendokumentAmBildschirm : public ::testing::Test {
protected:
    void SetUp() override {
        qttest::App();
        ASSERT_TRUE(ordner_.valid());
        settings::theRegSettings().WriteLong("", "bWemo", 1);
        pos_ = ordner_.path() / "Decke.qxx";
        SchreibeDecke(pos_);
        Oeffne();
    }
    void TearDown() override {
        Schliesse();
        settings::theRegSettings().WriteLong("", "bWemo", 0);
    }
    void Oeffne() {
        doc_ = m_.docOpen(pos_.c_str());
        ASSERT_NE(doc_, 0u);
        host_ = m_.hostWindowNew();
        dlgId_ = m_.Ruf("CreateInputDlg", {{"CWnd*", host_}});
        ASSERT_NE(dlgId_, 0u);
        m_.windowShow(dlgId_, 1);
        ASSERT_EQ(m_.Ruf("SetData", {{"CWnd*", dlgId_}, {"int", doc_}}), 1);
        dlg_ = ModulSitzung().EingabeDialog(dlgId_);
        ui::Window& host = ModulSitzung().Objekte().Finde<HostFenster>(host_)->fenster;
        LegeHostFensterAus(host, *dlg_, nullptr);
        screen_ = std::make_unique<ui_qt::Screen>(BildschirmDienste());
        frame_ = std::make_unique<ui_qt::HostFrame>(*screen_, host, "kelf");
        frame_->resize(1280, 800);
        frame_->show();
        if (dlg_->AktiverTab() != kVortextTab) {
            ASSERT_TRUE(qttest::KlickeReiter(frame_->View().WidgetOf(dlg_->Tabs()), kVortextTab));
        }
        ASSERT_EQ(dlg_->AktiverTab(), kVortextTab);
        QApplication::processEvents();
    }
    void Schliesse() {
        frame_.reset();
        screen_.reset();
        if (dlgId_ != 0) m_.release(dlgId_);
        if (host_ != 0) m_.release(host_);
        if (doc_ != 0) m_.docClose(doc_);
        dlgId_ = host_ = doc_ = 0;
    }
    // OK, as the user closes the page: taken back into the position, saved, closed, and read again
    // from the file.
    void SpeichernUndLesen(CKelfData& gespeichert, richtext::RichDocument& d) {
        QTest::mouseClick(frame_->OkButton(), Qt::LeftButton);
        ASSERT_EQ(frame_->Decision(), ui_qt::HostFrame::Result::Ok);
        ASSERT_EQ(m_.Ruf("GetData", {{"CWnd*", dlgId_}, {"int", doc_}}), 1);
        ASSERT_EQ(m_.docSave(doc_), 1);
        Schliesse();
        ASSERT_TRUE(kelftest::LiesPosition(gespeichert, pos_));
        ASSERT_TRUE(richtext::ReadRtf(RtfBlockText(gespeichert.m_calcDoc.rtfData), d).ok);
    }
    SubDlg& Seite() {
        auto* seite = dynamic_cast<DlgVarDef*>(dlg_->Seite(kVortextTab));
        EXPECT_NE(seite, nullptr);
        return seite->Editor();
    }
    RichEditCtrl& Modell() { return Seite().Editor(); }
    QToolButton* Knopf(int id) { return frame_->findChild<QToolButton*>(QString("werkzeug%1").arg(id)); }
    QTextEdit* Text() { return qobject_cast<QTextEdit*>(frame_->View().WidgetOf(&Modell())); }
    void Auswahl(long& anker, long& marke) { Modell().GetSelection(anker, marke); }
    // The Qt text with its block ends written as the model writes its paragraph ends.
    static std::string Gezeigt(QTextEdit& t) {
        std::string s = t.toPlainText().toStdString();
        for (char& c : s)
            if (c == '\n') c = '\r';
        return s + "\r";
    }

    ui::ScopedScriptedMessages boxes_;
    os::PrivateTempFolder ordner_{"kelf-rechendokument"};
    kelf::Modul m_ = qttest::GebundeneExporte();
    std::unique_ptr<ui_qt::Screen> screen_;
    fs::path pos_;
    std::uint32_t doc_ = 0, host_ = 0, dlgId_ = 0;
    CKelfDlg* dlg_ = nullptr;
    std::unique_ptr<ui_qt::HostFrame> frame_;
};

TEST_F(RechendokumentAmBildschirm, TypedSelectedAndFormattedTextIsWhatThePositionSaves) {
    QTextEdit* text = Text();
    ASSERT_NE(text, nullptr) << "the editor's text window is not shown as an editable text";
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(Klartext(Modell().Document()), "Vorbemerkung\r");
    EXPECT_EQ(Gezeigt(*text), "Vorbemerkung\r");

    // Typing at the end of the line, a new paragraph, umlauts, and a typing error taken back.
    text->setFocus();
    QTest::keyClick(text, Qt::Key_End);
    long anker = 0, marke = 0;
    Auswahl(anker, marke);
    EXPECT_EQ(marke, 12) << "End puts the model's caret after the line";
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, "Last q = 5,0 kN/m");
    // Keys whose characters lie beyond ASCII, as a German keyboard sends them.
    for (const QChar c : QString::fromUtf8("² für Büro"))
        QTest::sendKeyEvent(QTest::Click, text,
                            c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    QTest::keyClick(text, Qt::Key_X);
    QTest::keyClick(text, Qt::Key_Backspace);
    const std::string zeile = "Last q = 5,0 kN/m\xB2 f\xFCr B\xFCro";  // the model's code-page-1252 bytes
    EXPECT_EQ(Klartext(Modell().Document()), "Vorbemerkung\r" + zeile + "\r");
    EXPECT_EQ(text->toPlainText(), QString::fromUtf8("Vorbemerkung\nLast q = 5,0 kN/m² für Büro"));
    Auswahl(anker, marke);
    EXPECT_EQ(marke, static_cast<long>(13 + zeile.size()));
    EXPECT_EQ(text->textCursor().position(), marke) << "the caret shown is the model's";

    // Selected by keys (Shift+Home) and made bold through the control's own key (Ctrl+F).
    QTest::keyClick(text, Qt::Key_Home, Qt::ShiftModifier);
    Auswahl(anker, marke);
    EXPECT_EQ(std::min(anker, marke), 13);
    EXPECT_EQ(std::max(anker, marke), static_cast<long>(13 + zeile.size()));
    QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
    const auto fett = [](const richtext::CharFormat& f) { return f.bold; };
    ASSERT_EQ(Modell().Document().paragraphs.size(), 2u);
    EXPECT_TRUE(UeberallIn(Modell().Document().paragraphs[1], 0, zeile.size(), fett));
    EXPECT_FALSE(UeberallIn(Modell().Document().paragraphs[0], 0, 12, fett));
    EXPECT_EQ(Seite().bold, 1) << "the format bar shows the bold selection";

    // The first word selected by the mouse (a double click), then italic, undone and done again.
    const QRect anfang = text->cursorRect(QTextCursor(text->document()));
    QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, anfang.center() + QPoint(20, 0));
    Auswahl(anker, marke);
    EXPECT_EQ(std::min(anker, marke), 0);
    EXPECT_EQ(std::max(anker, marke), 12) << "the double click selects \"Vorbemerkung\"";
    const auto kursiv = [](const richtext::CharFormat& f) { return f.italic; };
    QTest::keyClick(text, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(UeberallIn(Modell().Document().paragraphs[0], 0, 12, kursiv));
    QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(UeberallIn(Modell().Document().paragraphs[0], 0, 12, kursiv));
    QTest::keyClick(text, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(UeberallIn(Modell().Document().paragraphs[0], 0, 12, kursiv));

    // The size combo of the format bar on the same selection: 14 pt.
    auto* groesse = frame_->findChild<QComboBox*>(QString("ctl%1").arg(wemo::kCmdSizeCombo));
    ASSERT_NE(groesse, nullptr);
    const int index = groesse->findText("14");
    ASSERT_GE(index, 0);
    groesse->setCurrentIndex(index);
    emit groesse->activated(index);
    EXPECT_TRUE(UeberallIn(Modell().Document().paragraphs[0], 0, 12,
                           [](const richtext::CharFormat& f) { return f.size == 28; }));

    // The toolbar's buttons on the same selection: underlined, the paragraph centred.
    const auto knopf = [this](int id) {
        return frame_->findChild<QToolButton*>(QString("werkzeug%1").arg(id));
    };
    QToolButton* unterstrichen = knopf(wemo::kCmdFormatUnderline);
    QToolButton* mitte = knopf(wemo::kCmdAlignCentre);
    ASSERT_TRUE(unterstrichen != nullptr && mitte != nullptr) << "the editor's toolbars are not shown";
    EXPECT_TRUE(unterstrichen->isVisible());
    QTest::mouseClick(unterstrichen, Qt::LeftButton);
    const auto linie = [](const richtext::CharFormat& f) {
        return f.underline == richtext::Underline::Single;
    };
    EXPECT_TRUE(UeberallIn(Modell().Document().paragraphs[0], 0, 12, linie));
    EXPECT_TRUE(unterstrichen->isChecked());
    QTest::mouseClick(mitte, Qt::LeftButton);
    EXPECT_EQ(Modell().Document().paragraphs[0].format.alignment, richtext::Alignment::Centre);
    EXPECT_EQ(Modell().Document().paragraphs[1].format.alignment, richtext::Alignment::Left);

    // What is shown: the formats of the model, drawn.
    QApplication::processEvents();
    QTextCursor erste(text->document()->findBlockByNumber(0));
    erste.movePosition(QTextCursor::Right);
    EXPECT_TRUE(erste.charFormat().fontItalic());
    EXPECT_NEAR(erste.charFormat().fontPointSize() * 100.0 / Modell().GetZoom(), 14.0, 0.01);
    QTextCursor zweite(text->document()->findBlockByNumber(1));
    zweite.movePosition(QTextCursor::Right);
    EXPECT_TRUE(zweite.charFormat().fontWeight() >= QFont::Bold);
    const fs::path bilder = fs::current_path() / "rechendokument_bilder";
    fs::create_directories(bilder);
    EXPECT_TRUE(frame_->grab().save(QString::fromStdString((bilder / "editor.png").string()), "PNG"));

    // OK, taken back into the position and saved; the saved document holds the text and its formats.
    {
        CKelfData gespeichert;
        richtext::RichDocument d;
        ASSERT_NO_FATAL_FAILURE(SpeichernUndLesen(gespeichert, d));
        EXPECT_EQ(Klartext(d), "Vorbemerkung\r" + zeile + "\r");
        ASSERT_EQ(d.paragraphs.size(), 2u);
        EXPECT_TRUE(UeberallIn(d.paragraphs[1], 0, zeile.size(), fett));
        EXPECT_TRUE(UeberallIn(d.paragraphs[0], 0, 12, kursiv));
        EXPECT_TRUE(UeberallIn(d.paragraphs[0], 0, 12, linie));
        EXPECT_EQ(d.paragraphs[0].format.alignment, richtext::Alignment::Centre);
        EXPECT_EQ(gespeichert.m_calcDoc.isEmpty, 0);
    }

    // Opened again: the editor shows the saved text.
    Oeffne();
    text = Text();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), QString::fromUtf8("Vorbemerkung\nLast q = 5,0 kN/m² für Büro"));
    EXPECT_TRUE(UeberallIn(Modell().Document().paragraphs[1], 0, zeile.size(), fett));
}

// The editor's popup menus on screen: the toolbar's line spacing, numbering and insertion menus and
// the right mouse button's context menu open as menus, show the format at the selection, and the entry
// picked works the same command as in the headless editor.
TEST_F(RechendokumentAmBildschirm, PopupMenusAndTheContextMenuWorkTheDocument) {
    QTextEdit* text = Text();
    ASSERT_NE(text, nullptr);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Home);
    QTest::keyClick(text, Qt::Key_End, Qt::ShiftModifier);
    long anker = 0, marke = 0;
    Auswahl(anker, marke);
    ASSERT_EQ(std::max(anker, marke), 12);

    struct Fall {
        int knopf;
        QStringList pfad;
        QString vorher;  // an entry the menu shows before the choice
    };
    // The paragraph's format from its menus; then, at the caret after the line, a page break.
    const Fall faelle[] = {
        {wemo::kCmdLineSpacing, {"2 - facher Zeilenabstand"}, "[x] 1 - facher Zeilenabstand"},
        {wemo::kCmdNumbering, {"(a, b, c, d, ...)"}, "[x] Keine Numerierung"},
        {wemo::kCmdInsertMenu, {"Seitenumbruch"}, "Sonderzeichen"},
    };
    for (const Fall& f : faelle) {
        if (f.knopf == wemo::kCmdInsertMenu) QTest::keyClick(text, Qt::Key_End);
        QToolButton* knopf = Knopf(f.knopf);
        ASSERT_NE(knopf, nullptr) << f.knopf;
        MenueWahl wahl(f.pfad);
        QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_TRUE(wahl.gewaehlt) << "no menu of " << f.knopf << " offered "
                                   << f.pfad.join("\\").toStdString() << ": "
                                   << wahl.eintraege.join(", ").toStdString();
        EXPECT_TRUE(wahl.eintraege.contains(f.vorher)) << wahl.eintraege.join(", ").toStdString();
    }
    const richtext::Paragraph& erster = Modell().Document().paragraphs.at(0);
    EXPECT_EQ(erster.format.lineSpacing, 480);
    EXPECT_TRUE(erster.format.lineMultiple);
    EXPECT_EQ(erster.format.numbering, 3);
    EXPECT_EQ(Klartext(Modell().Document()), "Vorbemerkung\f\r") << "no page break inserted after the line";

    // The right mouse button on a selection ("Vorbemerkung", selected by the mouse's cursor): its menu,
    // "Formatierung" > "Fett".
    QTextCursor wort(text->document());
    wort.setPosition(12, QTextCursor::KeepAnchor);
    text->setTextCursor(wort);
    Auswahl(anker, marke);
    const long von = std::min(anker, marke), bis = std::max(anker, marke);
    ASSERT_LT(von, bis);
    MenueWahl wahl({"Formatierung", "Fett"});
    const QPoint an = text->cursorRect().center();
    QContextMenuEvent rechts(QContextMenuEvent::Mouse, an, text->viewport()->mapToGlobal(an));
    QApplication::sendEvent(text->viewport(), &rechts);
    EXPECT_TRUE(wahl.gewaehlt) << wahl.eintraege.join(", ").toStdString();
    EXPECT_TRUE(wahl.eintraege.contains("Kopieren") && wahl.eintraege.contains("Einfügen "))
        << wahl.eintraege.join(", ").toStdString();
    EXPECT_TRUE(UeberallIn(Modell().Document().paragraphs.at(0), static_cast<std::size_t>(von),
                           static_cast<std::size_t>(bis),
                           [](const richtext::CharFormat& f) { return f.bold; }))
        << "the context menu's bold did not reach the model";

    // Saved as the user saves it: the position holds what the menus did.
    CKelfData gespeichert;
    richtext::RichDocument d;
    ASSERT_NO_FATAL_FAILURE(SpeichernUndLesen(gespeichert, d));
    EXPECT_EQ(Klartext(d), "Vorbemerkung\f\r");
    ASSERT_FALSE(d.paragraphs.empty());
    EXPECT_EQ(d.paragraphs[0].format.lineSpacing, 480);
    EXPECT_EQ(d.paragraphs[0].format.numbering, 3);
    EXPECT_TRUE(UeberallIn(d.paragraphs[0], static_cast<std::size_t>(von), static_cast<std::size_t>(bis),
                           [](const richtext::CharFormat& f) { return f.bold; }));
}

// Cut, copy and paste of the editor reach the desktop's clipboard: other programs get the plain text,
// text another program put there is pasted, and our own copy comes back with its formats.
TEST_F(RechendokumentAmBildschirm, CutCopyAndPasteGoThroughTheDesktopsClipboard) {
    QTextEdit* text = Text();
    ASSERT_NE(text, nullptr);
    QClipboard* ablage = QGuiApplication::clipboard();
    ASSERT_NE(ablage, nullptr);
    ablage->clear();
    text->setFocus();
    const auto fett = [](const richtext::CharFormat& f) { return f.bold; };

    const auto waehle = [text](int von, int bis) {
        QTextCursor c(text->document());
        c.setPosition(von);
        c.setPosition(bis, QTextCursor::KeepAnchor);
        text->setTextCursor(c);
    };

    // "Vor" of "Vorbemerkung" made bold, the word copied: the desktop holds its plain text and its RTF.
    waehle(0, 3);
    QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
    waehle(0, 12);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ablage->text(), QString("Vorbemerkung"));
    ASSERT_NE(ablage->mimeData(), nullptr);
    EXPECT_TRUE(ablage->mimeData()->data("text/rtf").startsWith("{\\rtf"));

    // Pasted into a new paragraph while the desktop still holds our copy: with its formats, as copied
    // (plain text would take one format throughout).
    QTest::keyClick(text, Qt::Key_End);
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Klartext(Modell().Document()), "Vorbemerkung\rVorbemerkung\r");
    EXPECT_TRUE(UeberallIn(Modell().Document().paragraphs.at(1), 0, 3, fett));
    EXPECT_TRUE(UeberallIn(Modell().Document().paragraphs.at(1), 3, 12,
                           [](const richtext::CharFormat& f) { return !f.bold; }));

    // Text another program put on the clipboard is what is pasted, umlauts and line ends included.
    ablage->setText(QString::fromUtf8("Fremd: 5 m² Büro\nZeile 2"));
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Klartext(Modell().Document()), "Vorbemerkung\rVorbemerkung\rFremd: 5 m\xB2 B\xFCro\rZeile 2\r");
    EXPECT_EQ(ablage->text(), QString::fromUtf8("Fremd: 5 m² Büro\nZeile 2"))
        << "pasting changed the clipboard";

    // Cut: the text leaves the document and is on the desktop's clipboard.
    QTest::keyClick(text, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(text, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ablage->text(), QString("Zeile 2"));
    EXPECT_EQ(Klartext(Modell().Document()), "Vorbemerkung\rVorbemerkung\rFremd: 5 m\xB2 B\xFCro\r\r");
}

// Pictures come into the document as a desktop user brings them: pasted from the clipboard where
// another program left one, and dropped on the text as a picture file. Both are the document's
// pictures (PNG, sized at the screen's 96 dpi) and are saved with the position.
TEST_F(RechendokumentAmBildschirm, PicturesArePastedAndDroppedIntoTheText) {
    QTextEdit* text = Text();
    ASSERT_NE(text, nullptr);
    text->setFocus();
    const auto bilder = [this] {
        std::vector<std::string> out;
        for (const richtext::Paragraph& p : Modell().Document().paragraphs)
            for (const richtext::Run& r : p.runs)
                if (r.IsObject()) out.push_back(r.group);
        return out;
    };
    QImage rot(40, 20, QImage::Format_RGB32);
    rot.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(rot);
    QTest::keyClick(text, Qt::Key_End);
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(bilder().size(), 1u);
    // 40 × 20 pixels are 600 × 300 twips at 96 dpi.
    EXPECT_NE(bilder()[0].find("\\pngblip\\picw40\\pich20\\picwgoal600\\pichgoal300"), std::string::npos)
        << bilder()[0].substr(0, 80);

    const fs::path datei = ordner_.path() / "skizze.png";
    QImage blau(30, 30, QImage::Format_RGB32);
    blau.fill(Qt::blue);
    ASSERT_TRUE(blau.save(QString::fromStdString(datei.string())));
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(QString::fromStdString(datei.string()))});
    const QPoint bei = text->cursorRect(QTextCursor(text->document())).center();
    QDragEnterEvent hinein(bei, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(text->viewport(), &hinein);
    EXPECT_TRUE(hinein.isAccepted());
    QDropEvent fallen(bei, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(text->viewport(), &fallen);
    ASSERT_EQ(bilder().size(), 2u);
    // Dropped at the start of the text: before the pasted one.
    EXPECT_NE(bilder()[0].find("\\picw30\\pich30"), std::string::npos);

    // A text file is no picture: the drop is refused.
    QMimeData fremd;
    fremd.setText("kein Bild");
    QDragEnterEvent textHinein(bei, Qt::CopyAction, &fremd, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(text->viewport(), &textHinein);
    EXPECT_FALSE(textHinein.isAccepted());

    CKelfData gespeichert;
    richtext::RichDocument d;
    SpeichernUndLesen(gespeichert, d);
    int gelesen = 0;
    for (const richtext::Paragraph& p : d.paragraphs)
        for (const richtext::Run& r : p.runs)
            gelesen += r.IsObject() && r.group.find("\\pngblip") != std::string::npos;
    EXPECT_EQ(gelesen, 2);
}

// A table just inserted has empty cells: the screen still shows its grid, a line at every cell's edge.
TEST_F(RechendokumentAmBildschirm, AnEmptyTableShowsItsGrid) {
    QTextEdit* text = Text();
    ASSERT_NE(text, nullptr);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_End);
    QTest::keyClick(text, Qt::Key_Return);
    ui::ScopedModalScripts skripte;
    ui::ModalRunner::instance().QueueScript("GridDlg", [](ui::Dialog& d) { d.ClickOK(); });
    QToolButton* tabelle = Knopf(wemo::kCmdNewTable);
    ASSERT_NE(tabelle, nullptr);
    tabelle->click();
    screen_->SyncAll();
    QApplication::processEvents();
    QTextTable* gezeigt = nullptr;
    for (QTextFrame* f : text->document()->rootFrame()->childFrames())
        if ((gezeigt = qobject_cast<QTextTable*>(f)) != nullptr) break;
    ASSERT_NE(gezeigt, nullptr) << "no table shown";
    ASSERT_GE(gezeigt->columns(), 2);
    // Between the first cell's text area and the second's lies the line at the first cell's edge.
    QAbstractTextDocumentLayout* layout = text->document()->documentLayout();
    const QRectF links = layout->blockBoundingRect(gezeigt->cellAt(0, 0).firstCursorPosition().block());
    const QRectF rechts = layout->blockBoundingRect(gezeigt->cellAt(0, 1).firstCursorPosition().block());
    ASSERT_GT(rechts.left(), links.right()) << "the second cell does not stand right of the first";
    const QImage bild = text->viewport()->grab().toImage();
    int dunkel = 0;
    for (int y = static_cast<int>(links.top()) + 1; y < static_cast<int>(links.bottom()) - 1; ++y)
        for (int x = static_cast<int>(links.right()); x <= static_cast<int>(rechts.left()); ++x)
            if (qGray(bild.pixel(x, y)) < 220) ++dunkel;
    EXPECT_GT(dunkel, 0) << "no line at the first cell's edge between x=" << links.right() << " and "
                         << rechts.left();
}

// The text on screen has a character at each of the model's positions, so that a click or a cursor key
// puts the model's caret where the screen shows it: in front of and after tables, in cells of one and of
// two paragraphs, where two tables of different columns meet and where the text begins with a table. A
// row's cells stand in its columns however long a cell's text.
TEST(RechendokumentTabelle, ScreenPositionsAreTheModels) {
    qttest::App();
    const std::string zeile = "\\trowd\\trgaph28\\cellx4535\\cellx6236\\cellx6633\\pard\\intbl ";
    const std::string andere = "\\trowd\\trgaph28\\cellx2000\\cellx4000\\pard\\intbl ";
    const std::string lang = "Dehnung bei Erreichen der Festigkeit (Parabel-Rechteck) und noch weiter";
    const std::string kopf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 ";
    const std::vector<std::string> faelle = {
        kopf + "vor\\par " + zeile + lang + "\\cell eps\\cell =\\cell\\row " + zeile +
            "a\\par b\\cell fck\\cell\\cell\\row " + andere + "x\\cell y\\cell\\row nach\\par}",
        kopf + zeile + "erste\\cell c\\cell d\\cell\\row Text\\par}",
    };
    for (const std::string& rtf : faelle) {
        SCOPED_TRACE(rtf);
        richtext::RichDocument modell;
        ASSERT_TRUE(richtext::ReadRtf(rtf, modell).ok);
        QTextDocument schirm;
        ui_qt::FillTextDocument(schirm, modell, 1.0, 96.0);
        const int vorn = ui_qt::LeadingPositions(schirm);
        const std::string klar = modell.PlainText();
        ASSERT_EQ(schirm.characterCount(), static_cast<int>(klar.size()) + vorn);
        for (std::size_t i = 0; i < klar.size(); ++i) {
            const QChar q = schirm.characterAt(static_cast<int>(i) + vorn);
            if (klar[i] == '\r' || klar[i] == '\a')
                EXPECT_FALSE(q.isLetterOrNumber())
                    << "at " << i << ": an end mark shows as '" << q.toLatin1() << "'";
            else
                EXPECT_EQ(q, QChar(static_cast<char16_t>(static_cast<unsigned char>(klar[i])))) << "at " << i;
        }
    }
    // The long name breaks within its column; the cells beside it keep their columns.
    richtext::RichDocument modell;
    ASSERT_TRUE(richtext::ReadRtf(faelle[0], modell).ok);
    QTextDocument schirm;
    ui_qt::FillTextDocument(schirm, modell, 1.0, 96.0);
    schirm.setTextWidth(800);
    QTextTable* tabelle = nullptr;
    for (QTextFrame* f : schirm.rootFrame()->childFrames())
        if ((tabelle = qobject_cast<QTextTable*>(f)) != nullptr) break;
    ASSERT_NE(tabelle, nullptr);
    ASSERT_EQ(tabelle->rows(), 2);
    QAbstractTextDocumentLayout* layout = schirm.documentLayout();
    const auto feld = [&](int r, int c) {
        return layout->blockBoundingRect(tabelle->cellAt(r, c).firstCursorPosition().block());
    };
    // 4535 twips at 96 dpi: 302 px, less the cell's inner margins.
    EXPECT_NEAR(feld(0, 0).width(), 4535 / 1440.0 * 96.0, 12.0);
    EXPECT_GE(feld(0, 0).height(), 1.8 * feld(0, 1).height()) << "the long name is not on two lines";
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(feld(0, c).left(), feld(1, c).left(), 0.5) << "column " << c;
        if (c > 0) {
            EXPECT_GE(feld(0, c).left(), feld(0, c - 1).right()) << "column " << c;
        }
    }
}

}  // namespace
