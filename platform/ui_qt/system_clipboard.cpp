#include "platform/ui_qt/system_clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <QUuid>
#include <memory>

namespace ui_qt {

namespace {

const QString kMark = QStringLiteral("application/x-kelf-kopie");

}  // namespace

void SystemClipboard::Put(const std::string& plain, const std::string& rtf) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) return;
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromStdString(plain));
    if (!rtf.empty()) {
        const QByteArray bytes = QByteArray::fromStdString(rtf);
        data->setData(QStringLiteral("text/rtf"), bytes);
        data->setData(QStringLiteral("application/rtf"), bytes);
    }
    mark_ = QUuid::createUuid().toByteArray();
    data->setData(kMark, mark_);
    clipboard->setMimeData(data.release());  // the clipboard owns it from here
}

std::optional<std::string> SystemClipboard::Foreign() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard == nullptr ? nullptr : clipboard->mimeData();
    if (data == nullptr || !data->hasText()) return std::nullopt;
    if (!mark_.isEmpty() && data->data(kMark) == mark_) return std::nullopt;
    const QString text = data->text();
    if (text.isEmpty()) return std::nullopt;
    return text.toStdString();
}

std::optional<ui::SystemClipboard::Picture> SystemClipboard::ForeignPicture() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard == nullptr ? nullptr : clipboard->mimeData();
    if (data == nullptr || data->hasText()) return std::nullopt;
    if (!mark_.isEmpty() && data->data(kMark) == mark_) return std::nullopt;
    return PictureOf(*data);
}

std::optional<ui::SystemClipboard::Picture> SystemClipboard::PictureOf(const QMimeData& data) {
    QImage image;
    if (data.hasImage()) image = qvariant_cast<QImage>(data.imageData());
    if (image.isNull() && data.hasUrls())
        for (const QUrl& url : data.urls())
            if (url.isLocalFile() && image.load(url.toLocalFile())) break;
    if (image.isNull()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return std::nullopt;
    Picture p;
    p.png.assign(bytes.begin(), bytes.end());
    p.width = image.width();
    p.height = image.height();
    return p;
}

}  // namespace ui_qt
