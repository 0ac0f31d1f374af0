#pragma once
// The desktop's clipboard behind the layer's (platform/ui/clipboard.h): what
// the program copies is put there as plain text (and RTF, when it copied rich
// text) with a mark of its own; text without that mark came from another
// program and is what the program pastes.

#include <QByteArray>
#include <QMimeData>
#include <optional>
#include <string>

#include "platform/ui/clipboard.h"

namespace ui_qt {

class SystemClipboard : public ui::SystemClipboard {
public:
    void Put(const std::string& plain, const std::string& rtf) override;
    std::optional<std::string> Foreign() const override;
    std::optional<Picture> ForeignPicture() const override;
    // The picture of a clipboard or a drop: an image, or the first local picture file named; PNG bytes.
    static std::optional<Picture> PictureOf(const QMimeData& data);

private:
    QByteArray mark_;  // differs for every Put, so that an older copy of ours counts as another's
};

}  // namespace ui_qt
