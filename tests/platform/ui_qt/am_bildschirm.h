#pragma once
// The module on screen in-process, as `kelf edit` shows it: the host's window with the main dialog and
// the preview, worked with the mouse and the keyboard. Each click goes to the widget that lies on top at
// its place, as the window system delivers it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chapters/system/kelf_dlg_coord.h"
#include "dialogs/kapitel_register.h"
#include "host/bildschirm_dienste.h"
#include "host/host_objekte.h"
#include "host/host_sitzung.h"
#include "host/kelf_dlg.h"
#include "host/vorschau/vorschau_container.h"
#include "platform/ui/message_service.h"
#include "platform/ui_qt/graph_widget.h"
#include "platform/ui_qt/host_frame.h"
#include "platform/ui_qt/mirror.h"
#include "platform/ui_qt/screen.h"
#include "tests/platform/ui_qt/gebundene_exporte.h"
#include "tests/platform/ui_qt/qt_anwendung.h"
#include "tests/platform/ui_qt/reiter_klick.h"
#include "tests/tools/kelf/beispiel_kopie.h"

namespace qttest {

namespace fs = std::filesystem;

// The widget on top at pixel `p` of `w` and the pixel in its own coordinates.
inline QWidget* Oben(QWidget* w, QPoint p, QPoint& dort) {
    QWidget* fenster = w->window();
    const QPoint g = w->mapTo(fenster, p);
    QWidget* ziel = fenster->childAt(g);
    if (ziel == nullptr) ziel = fenster;
    dort = ziel->mapFrom(fenster, g);
    return ziel;
}

// The mouse moved to the pixel, then a left click there.
inline void Klicke(QWidget* w, QPoint p) {
    QPoint dort;
    QWidget* ziel = Oben(w, p, dort);
    QTest::mouseMove(ziel, dort);
    QTest::mouseClick(ziel, Qt::LeftButton, {}, dort);
}

inline void Klicke(QWidget* w) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
    Klicke(w, w->rect().center());
}

// Runs `work` on the next modal dialog window once it shows (the dialog's loop runs meanwhile). It waits
// for the dialog's show event, not for a time: a count of polls ran out on a loaded machine before the
// dialog opened, and the dialog then waited for a click that never came.
class DialogWaechter : public QObject {
public:
    // `frist` > 0: the watch ends after that time without a dialog (a test that must see none).
    explicit DialogWaechter(std::function<void(QDialog&)> work, int fristMs = 0) : work_(std::move(work)) {
        QApplication::instance()->installEventFilter(this);
        if (fristMs > 0)
            QTimer::singleShot(fristMs, this, [this] {
                if (work_ == nullptr) return;
                QApplication::instance()->removeEventFilter(this);
                work_ = nullptr;
            });
    }
    bool Erledigt() const { return work_ == nullptr; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || work_ == nullptr) return false;
        auto* d = qobject_cast<QDialog*>(o);
        if (d == nullptr || !d->isWindow() || !d->isModal()) return false;
        QApplication::instance()->removeEventFilter(this);
        // After the show, inside the dialog's own loop; the work goes with the call, not with the watcher.
        QTimer::singleShot(0, [work = std::move(work_), dialog = QPointer<QDialog>(d)] {
            if (dialog != nullptr) work(*dialog);
        });
        work_ = nullptr;
        return false;
    }

private:
    std::function<void(QDialog&)> work_;
};

// `versuche` > 0: looked for during versuche × 25 ms only (a watch that must end before a later click).
inline void WennDialogOffen(std::function<void(QDialog&)> work, int versuche = 0) {
    static std::vector<std::unique_ptr<DialogWaechter>> waechter;
    std::erase_if(waechter, [](const std::unique_ptr<DialogWaechter>& w) { return w->Erledigt(); });
    waechter.push_back(std::make_unique<DialogWaechter>(std::move(work), 25 * versuche));
}

// How many pixels of the picture are of a strong colour (filled diagrams, colour bars).
inline int Farbe(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += QColor(bild.pixel(x, y)).hsvSaturation() > 120 ? 1 : 0;
    return n;
}

// How many pixels of the picture are dark (lines, texts, filled areas).
inline int Tinte(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < 160 ? 1 : 0;
    return n;
}

inline std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The item of the tree whose path of texts begins with the given parts (each part matched as the start
// of the item's text), or null.
inline QTreeWidgetItem* Eintrag(QTreeWidget* baum, const std::vector<QString>& pfad) {
    if (baum == nullptr || pfad.empty()) return nullptr;
    QTreeWidgetItem* gefunden = nullptr;
    for (int i = 0; i < baum->topLevelItemCount() && gefunden == nullptr; ++i)
        if (baum->topLevelItem(i)->text(0).trimmed().startsWith(pfad[0])) gefunden = baum->topLevelItem(i);
    for (std::size_t k = 1; k < pfad.size() && gefunden != nullptr; ++k) {
        QTreeWidgetItem* kind = nullptr;
        for (int i = 0; i < gefunden->childCount() && kind == nullptr; ++i)
            if (gefunden->child(i)->text(0).trimmed().startsWith(pfad[k])) kind = gefunden->child(i);
        gefunden = kind;
    }
    return gefunden;
}

class AmBildschirm : public kelftest::BeispielKopie {
protected:
    void SetUp() override {
        BeispielKopie::SetUp();
        qttest::App();
    }
    void TearDown() override { Schliesse(); }

    void Oeffne(const fs::path& pos) {
        pos_ = pos;
        doc_ = m_.docOpen(pos.c_str());
        ASSERT_NE(doc_, 0u);
        Zeige();
    }
    // A new position as `kelf edit` starts one: the host's empty document, bound to no file.
    void OeffneNeu() {
        pos_.clear();
        Zeige();
    }
    // The input dialog and the preview on the position's document (the host's empty one when none is
    // open), in the host's frame at 1280 × 800.
    void Zeige() {
        host_ = m_.hostWindowNew();
        dlgId_ = m_.Ruf("CreateInputDlg", {{"CWnd*", host_}});
        vorschauId_ = m_.Ruf("CreatePreviewDlg", {{"CWnd*", host_}, {"CWnd*", dlgId_}, {"BOOL", 0}});
        ASSERT_NE(dlgId_, 0u);
        ASSERT_NE(vorschauId_, 0u);
        if (doc_ == 0) doc_ = static_cast<std::uint32_t>(m_.Ruf("CreateEmptyDoc", {{"CWnd*", dlgId_}}));
        ASSERT_NE(doc_, 0u);
        m_.windowShow(dlgId_, 1);
        ASSERT_EQ(m_.Ruf("SetData", {{"CWnd*", dlgId_}, {"int", doc_}}), 1);
        dlg_ = ModulSitzung().EingabeDialog(dlgId_);
        vorschau_ = dynamic_cast<kelf::vorschau::CKelfPreviewDlg*>(ModulSitzung().Vorschau(vorschauId_));
        ASSERT_NE(vorschau_, nullptr);
        ui::Window& host = ModulSitzung().Objekte().Finde<HostFenster>(host_)->fenster;
        LegeHostFensterAus(host, *dlg_, vorschau_);
        screen_ = std::make_unique<ui_qt::Screen>(BildschirmDienste());
        frame_ = std::make_unique<ui_qt::HostFrame>(*screen_, host, "kelf");
        frame_->resize(1280, 800);
        frame_->show();
        QApplication::processEvents();
    }
    void Schliesse() {
        frame_.reset();
        screen_.reset();
        if (vorschauId_ != 0) m_.release(vorschauId_);
        if (dlgId_ != 0) m_.release(dlgId_);
        if (host_ != 0) m_.release(host_);
        if (doc_ != 0) m_.docClose(doc_);
        vorschauId_ = dlgId_ = host_ = doc_ = 0;
    }
    // OK in the host's window: the input taken back into the position and saved.
    void Speichere() {
        QTest::mouseClick(frame_->OkButton(), Qt::LeftButton);
        ASSERT_EQ(frame_->Decision(), ui_qt::HostFrame::Result::Ok);
        ASSERT_EQ(m_.Ruf("GetData", {{"CWnd*", dlgId_}, {"int", doc_}}), 1);
        ASSERT_EQ(m_.docSave(doc_), 1);
        Schliesse();
    }

    // A copy of a test position of the repository (`pfad` below tests/) in the test's folder, under `name`
    // (its own name when none is given).
    fs::path Testdaten(const fs::path& pfad, const std::string& name = {}) {
        const fs::path p = ordner_.path() / (name.empty() ? pfad.filename() : fs::path(name));
        fs::copy_file(fs::path(src_) / "tests" / pfad, p);
        return p;
    }

    void Reiter(int i) {
        ASSERT_TRUE(qttest::KlickeReiter(frame_->View().WidgetOf(dlg_->Tabs()), i));
        screen_->SyncAll();
        ASSERT_EQ(dlg_->AktiverTab(), i) << Meldungen();
    }
    // A click on the preview's tab (0 the plan, 1 the 3D view, 2 the output).
    void VorschauReiter(int i) {
        ASSERT_TRUE(qttest::KlickeReiter(frame_->View().WidgetOf(vorschau_->Tabs()), i));
        screen_->SyncAll();
    }
    static std::string Meldungen() {
        std::string m;
        for (const ui::MessageRecord& r : ui::MessageService::instance().records()) m += r.text + "\n";
        return m;
    }
    ui::Window* Seite(int tab) { return dlg_->Seite(tab); }
    QWidget* Widget(ui::Window* w) { return w == nullptr ? nullptr : frame_->View().WidgetOf(w); }
    QWidget* Control(int tab, int id) { return Widget(Seite(tab)->GetDlgItem(id)); }

    // A click on the box of a check box or the mark of a radio button of a chapter (at its left, where
    // the box is; the control may be wider than its text).
    void KlickeKaestchen(int tab, int id) {
        QWidget* knopf = Control(tab, id);
        ASSERT_NE(knopf, nullptr) << id;
        Klicke(knopf, QPoint(knopf->height() / 2, knopf->height() / 2));
        screen_->SyncAll();
    }

    // A click on the tree item of the path, its folders opened first (a double click on a closed one).
    void Waehle(int tab, int id, const std::vector<QString>& pfad) {
        const auto baum = [&] { return qobject_cast<QTreeWidget*>(Control(tab, id)); };
        ASSERT_NE(baum(), nullptr);
        for (std::size_t k = 1; k < pfad.size(); ++k) {
            QTreeWidgetItem* ordner = Eintrag(baum(), {pfad.begin(), pfad.begin() + static_cast<long>(k)});
            ASSERT_NE(ordner, nullptr) << pfad[k - 1].toStdString();
            if (ordner->isExpanded()) continue;
            // A click on its expand arrow, in the indent left of the item.
            const QRect r = baum()->visualItemRect(ordner);
            Klicke(baum()->viewport(), QPoint(r.left() - baum()->indentation() / 2, r.center().y()));
            screen_->SyncAll();
        }
        QTreeWidgetItem* item = Eintrag(baum(), pfad);
        ASSERT_NE(item, nullptr) << pfad.back().toStdString();
        ASSERT_FALSE(baum()->visualItemRect(item).isEmpty()) << "not shown: " << pfad.back().toStdString();
        baum()->scrollToItem(item);
        Klicke(baum()->viewport(), baum()->visualItemRect(item).center());
        screen_->SyncAll();
        ASSERT_TRUE(Eintrag(baum(), pfad) != nullptr && Eintrag(baum(), pfad)->isSelected())
            << "not chosen: " << pfad.back().toStdString();
    }
    ui_qt::GraphWidget* Grafik() {
        return dynamic_cast<ui_qt::GraphWidget*>(frame_->View().WidgetOf(vorschau_));
    }
    // A button of the preview's tool bar.
    QToolButton* Werkzeug(int id) { return frame_->findChild<QToolButton*>(QString("werkzeug%1").arg(id)); }
    // A click into the preview's drawing at (x, y) m.
    void KlickeInsBild(double x, double y) {
        ui_qt::GraphWidget* g = Grafik();
        ASSERT_NE(g, nullptr);
        const QPoint p = g->PixelOf(x, y);
        ASSERT_TRUE(g->rect().contains(p)) << x << " " << y;
        Klicke(g, p);
        screen_->SyncAll();
    }
    void TasteImBild(Qt::Key taste) {
        QTest::keyClick(Grafik(), taste);
        screen_->SyncAll();
    }
    // The window the coordinate dialog of the running input is shown in; null when there is none.
    QWidget* KoordinatenFenster() {
        kelf::system::CKelfDlgCoord* d = vorschau_->Seite2D().KoordinatenDialog();
        return d == nullptr ? nullptr : screen_->ModelessWindow(*d);
    }
    // A point typed into the coordinate dialog and set with its button.
    void Tippe(QWidget* fenster, double x, double y) {
        for (const auto& [id, wert] : {std::pair{kelf::system::CKelfDlgCoord::IDC_X, x},
                                       std::pair{kelf::system::CKelfDlgCoord::IDC_Y, y}}) {
            auto* feld = fenster->findChild<QLineEdit*>(QString("ctl%1").arg(id));
            ASSERT_NE(feld, nullptr);
            Klicke(feld);
            feld->selectAll();
            QTest::keyClicks(feld, QString::number(wert));
        }
        Klicke(
            fenster->findChild<QPushButton*>(QString("ctl%1").arg(kelf::system::CKelfDlgCoord::IDC_SETZEN)));
        screen_->SyncAll();
    }

    ui::ScopedScriptedMessages boxes_;
    kelf::Modul m_ = qttest::GebundeneExporte();
    std::unique_ptr<ui_qt::Screen> screen_;
    std::unique_ptr<ui_qt::HostFrame> frame_;
    fs::path pos_;
    std::uint32_t doc_ = 0, host_ = 0, dlgId_ = 0, vorschauId_ = 0;
    CKelfDlg* dlg_ = nullptr;
    kelf::vorschau::CKelfPreviewDlg* vorschau_ = nullptr;
};

}  // namespace qttest
