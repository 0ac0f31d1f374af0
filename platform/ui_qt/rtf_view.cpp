/*
 * Turns RTF into PDF pages on screen, or shows a line of text in their place. SetRtf keeps the
 * text and marks it dirty; Convert, queued from there or from showEvent, writes the file and
 * starts a worker thread, whose result comes back through the event loop to Converted. The worker
 * touches no member: dirty_ and converting_ change on the GUI thread and let one conversion run at
 * a time, a newer text following it.
 */
#include "platform/ui_qt/rtf_view.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <fstream>
#include <thread>

#ifdef KELF_UI_QT_PDF
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfView>
#endif

namespace ui_qt {

namespace {

// The smallest page on screen, as a part of its printed size: the 8 pt of a report's tables are then
// 9 to 10 pixels high. Fitted to a narrow view they would blur into each other.
constexpr double kLesbar = 0.9;
constexpr double kGroesste = 3.0;

}  // namespace

// Keeps Qt's PDF types out of the header, so that code including it needs no PDF module. Both
// objects belong to the RtfView as their Qt parent, not to this struct.
struct RtfView::Pdf {
#ifdef KELF_UI_QT_PDF
    QPdfDocument* document = nullptr;
    QPdfView* view = nullptr;
#endif
};

RtfView::RtfView(QWidget* parent, Converter converter)
    : QWidget(parent), converter_(std::move(converter)), pdf_(std::make_unique<Pdf>()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    note_ = new QLabel(this);
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignCenter);
    layout->addWidget(note_);
#ifdef KELF_UI_QT_PDF
    pdf_->document = new QPdfDocument(this);
    pdf_->view = new QPdfView(this);
    pdf_->view->setDocument(pdf_->document);
    pdf_->view->setPageMode(QPdfView::PageMode::MultiPage);
    pdf_->view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    pdf_->view->hide();
    // Wheel events go to the scroll area's viewport, not to the view itself.
    pdf_->view->viewport()->installEventFilter(this);
    layout->addWidget(pdf_->view);
#endif
}

RtfView::~RtfView() = default;

QString RtfView::Note() const {
    // isHidden asks for the label's own state; isVisible would be false also while a parent is
    // hidden.
    return note_->isHidden() ? QString() : note_->text();
}

// Pages hidden by Say count as none, which Zoom and PageText rely on.
int RtfView::PageCount() const {
#ifdef KELF_UI_QT_PDF
    if (!pdf_->view->isHidden() && pdf_->document->status() == QPdfDocument::Status::Ready)
        return pdf_->document->pageCount();
#endif
    return 0;
}

QString RtfView::PageText() const {
    QString text;
#ifdef KELF_UI_QT_PDF
    for (int seite = 0; seite < PageCount(); ++seite) {
        if (seite > 0) text += QLatin1Char('\f');
        text += pdf_->document->getAllText(seite).text();
    }
#endif
    return text;
}

void RtfView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Zoom();
}

bool RtfView::eventFilter(QObject* watched, QEvent* e) {
#ifdef KELF_UI_QT_PDF
    // Ctrl and the wheel zoom the pages; the wheel alone scrolls them.
    if (watched == pdf_->view->viewport() && e->type() == QEvent::Wheel) {
        auto* rad = static_cast<QWheelEvent*>(e);
        if (rad->modifiers().testFlag(Qt::ControlModifier) && rad->angleDelta().y() != 0) {
            const double jetzt = pdf_->view->zoomFactor();
            // One step up from 1.0 gives 1.15; the range is 0.45 to 3.0. A value above 0 ends the
            // fitting to the view, also for later resizes.
            zoom_ =
                std::clamp(rad->angleDelta().y() > 0 ? jetzt * 1.15 : jetzt / 1.15, kLesbar / 2, kGroesste);
            Zoom();
            return true;
        }
    }
#endif
    return QWidget::eventFilter(watched, e);
}

void RtfView::Zoom() {
#ifdef KELF_UI_QT_PDF
    if (PageCount() == 0) return;
    QPdfView& view = *pdf_->view;
    if (zoom_ > 0.0) {
        view.setZoomMode(QPdfView::ZoomMode::Custom);
        view.setZoomFactor(zoom_);
        return;
    }
    // The widest page at full size, in the view's pixels, against the room beside the margins.
    double breite = 0.0;
    for (int seite = 0; seite < pdf_->document->pageCount(); ++seite)
        breite = std::max(breite, pdf_->document->pagePointSize(seite).width());
    const QMargins rand = view.documentMargins();
    const int platz = view.viewport()->width() - rand.left() - rand.right();
    // Points are 1/72 inch: a page 595 points wide at 96 dpi takes 793 pixels, so 600 pixels of
    // room give 0.76, below 0.9, and the page is set to 0.9.
    const double passend = breite > 0.0 ? platz / (breite * view.logicalDpiX() / 72.0) : 1.0;
    if (passend >= kLesbar) {
        view.setZoomMode(QPdfView::ZoomMode::FitToWidth);
    } else {
        view.setZoomMode(QPdfView::ZoomMode::Custom);
        view.setZoomFactor(kLesbar);
    }
#endif
}

void RtfView::SetRtf(const std::string& rtf, const std::string& plain) {
    if (rtf == rtf_ && plain == plain_) return;
    rtf_ = rtf;
    plain_ = plain;
    dirty_ = true;
    // Queued, so several changes in one go cost one conversion: the first Convert clears dirty_
    // and the others return. A hidden view waits for showEvent.
    if (isVisible()) QTimer::singleShot(0, this, [this] { Convert(); });
}

void RtfView::showEvent(QShowEvent*) {
    if (dirty_) QTimer::singleShot(0, this, [this] { Convert(); });
}

void RtfView::Say(const QString& text) {
    note_->setText(text);
    note_->show();
#ifdef KELF_UI_QT_PDF
    pdf_->view->hide();
#endif
}

void RtfView::Convert() {
    // A text changed during a conversion is converted once that one is back.
    if (!dirty_ || !isVisible() || converting_) return;
    // Cleared before the work: if SetRtf sets it again meanwhile, Converted knows that its PDF is
    // out of date.
    dirty_ = false;
    if (rtf_.empty()) return Say(QString::fromStdString(plain_).trimmed());
#ifndef KELF_UI_QT_PDF
    Say(QStringLiteral(
        "Die Vorschau braucht das PDF-Modul von Qt (qt6-pdf-dev); es fehlt in diesem Programm."));
#else
    if (!converter_) return Say(QStringLiteral("Kein Wandler für die Vorschau (RTF in PDF)."));
    if (!folder_.isValid()) return Say(QStringLiteral("Kein temporärer Ordner für die Vorschau."));
    const std::string rtfFile = folder_.filePath("vorschau.rtf").toStdString();
    {
        // The inner block closes the file before the worker reads it.
        std::ofstream out(rtfFile, std::ios::binary | std::ios::trunc);
        out << rtf_;
        if (!out) return Say(QStringLiteral("Die Vorschau kann nicht geschrieben werden."));
    }
    // The office program takes seconds: it runs beside the window, which stays usable.
    converting_ = true;
    // Pages already shown stay up until the new ones are ready.
    if (pdf_->view->isHidden()) Say(QStringLiteral("Die Seiten der Vorschau werden erstellt …"));
    std::thread([self = QPointer<RtfView>(this), converter = converter_, rtfFile] {
        std::string error;
        std::string pdf = converter(rtfFile, error);
        // Posted to qApp since the view may be gone by now; the QPointer is tested on the GUI
        // thread, where widgets are destroyed.
        QMetaObject::invokeMethod(
            qApp,
            [self, pdf = std::move(pdf), error = std::move(error)] {
                if (self) self->Converted(pdf, error);
            },
            Qt::QueuedConnection);
    }).detach();
#endif
}

void RtfView::Converted(const std::string& pdf, const std::string& error) {
    converting_ = false;
    // The text changed meanwhile: this PDF shows an older one.
    if (dirty_) {
        // While hidden, the text stays dirty and showEvent converts it.
        if (isVisible()) Convert();
        return;
    }
#ifdef KELF_UI_QT_PDF
    if (pdf.empty()) return Say(QString::fromStdString(error));
    pdf_->document->load(QString::fromStdString(pdf));
    if (pdf_->document->status() != QPdfDocument::Status::Ready)
        return Say(QStringLiteral("Das PDF der Vorschau kann nicht gelesen werden."));
    note_->hide();
    pdf_->view->show();
    // Only after show(): for a hidden view PageCount is 0 and Zoom would return at once.
    Zoom();
#else
    (void)pdf, (void)error;
#endif
}

}  // namespace ui_qt
