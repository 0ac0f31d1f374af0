#include "platform/ui_qt/rtf_view.h"

#include <QTimer>
#include <QVBoxLayout>
#include <fstream>

#ifdef KELF_UI_QT_PDF
#include <QPdfDocument>
#include <QPdfView>
#endif

namespace ui_qt {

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
    layout->addWidget(pdf_->view);
#endif
}

RtfView::~RtfView() = default;

QString RtfView::Note() const {
    return note_->isHidden() ? QString() : note_->text();
}

void RtfView::SetRtf(const std::string& rtf, const std::string& plain) {
    if (rtf == rtf_ && plain == plain_) return;
    rtf_ = rtf;
    plain_ = plain;
    dirty_ = true;
    if (isVisible()) QTimer::singleShot(0, this, [this] { Convert(); });
}

void RtfView::showEvent(QShowEvent*) {
    if (dirty_) QTimer::singleShot(0, this, [this] { Convert(); });
}

void RtfView::Convert() {
    if (!dirty_ || !isVisible()) return;
    dirty_ = false;
    const auto say = [this](const QString& text) {
        note_->setText(text);
        note_->show();
#ifdef KELF_UI_QT_PDF
        pdf_->view->hide();
#endif
    };
    if (rtf_.empty()) return say(QString::fromStdString(plain_).trimmed());
#ifndef KELF_UI_QT_PDF
    say(QStringLiteral(
        "Die Vorschau braucht das PDF-Modul von Qt (qt6-pdf-dev); es fehlt in diesem Programm."));
#else
    if (!converter_) return say(QStringLiteral("Kein Wandler für die Vorschau (RTF in PDF)."));
    if (!folder_.isValid()) return say(QStringLiteral("Kein temporärer Ordner für die Vorschau."));
    const std::string rtfFile = folder_.filePath("vorschau.rtf").toStdString();
    {
        std::ofstream out(rtfFile, std::ios::binary | std::ios::trunc);
        out << rtf_;
        if (!out) return say(QStringLiteral("Die Vorschau kann nicht geschrieben werden."));
    }
    std::string error;
    const std::string pdf = converter_(rtfFile, error);
    if (pdf.empty()) return say(QString::fromStdString(error));
    pdf_->document->load(QString::fromStdString(pdf));
    if (pdf_->document->status() != QPdfDocument::Status::Ready)
        return say(QStringLiteral("Das PDF der Vorschau kann nicht gelesen werden."));
    note_->hide();
    pdf_->view->show();
#endif
}

}  // namespace ui_qt
