#pragma once
// RtfView: rich text shown read-only, as the output preview and rich-edit
// controls in read-only use show a report. The RTF is written to a private
// temporary file and converted into a PDF by the host's converter (an office
// program run by argument vector with a time-out), which is shown page by page
// when the build has Qt's PDF module. Without the module or the converter, or
// when the conversion fails, the view says so in a line of text. A conversion
// runs only while the view is visible and its text changed, in a worker thread:
// the window goes on meanwhile and the view says that the pages are coming. A page narrower
// than its view fills the view's width; in a narrow view the page keeps a
// readable size and scrolls sideways (Ctrl and the wheel zoom).

#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace ui_qt {

class RtfView : public QWidget {
public:
    using Converter = std::function<std::string(const std::string& rtfFile, std::string& error)>;
    RtfView(QWidget* parent, Converter converter);
    ~RtfView() override;
    // `plain`: what is shown while there is no rich text (the control's plain text).
    void SetRtf(const std::string& rtf, const std::string& plain = {});
    // What the view shows instead of pages (empty while it shows pages).
    QString Note() const;
    // The pages shown (0 while there are none) and their text, page after page.
    int PageCount() const;
    QString PageText() const;
    // True while a changed text waits for its conversion or is being converted.
    bool Pending() const { return dirty_ || converting_; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Convert();
    // The worker's result for the text it was given: the PDF, or empty with the reason.
    void Converted(const std::string& pdf, const std::string& error);
    void Say(const QString& text);
    void Zoom();

    Converter converter_;
    std::string rtf_;
    std::string plain_;
    bool dirty_ = false;
    bool converting_ = false;
    double zoom_ = 0.0;  // chosen by Ctrl and the wheel; 0: fitted to the view
    QLabel* note_;
    QTemporaryDir folder_;
    struct Pdf;
    std::unique_ptr<Pdf> pdf_;
};

}  // namespace ui_qt
