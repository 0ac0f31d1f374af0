#include "platform/ui_qt/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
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

}  // namespace ui_qt
