#pragma once
// The module's application object.
//
// One instance exists from library load to unload (theApp). It prepares what
// the dialogs need before any of them is created. On this platform the
// user-interface layer provides the rich-edit control and hosts embedded
// views itself, so there is no library to load and nothing to warn about:
// the object only records that the dialogs may be built.

class CDlgKelfApp {
public:
    CDlgKelfApp();
    ~CDlgKelfApp();
    CDlgKelfApp(const CDlgKelfApp&) = delete;
    CDlgKelfApp& operator=(const CDlgKelfApp&) = delete;

    // True once the application object is built: the rich-edit control and the
    // embedded views are available to every dialog.
    bool IsRichEditAvailable() const { return richEditAvailable_; }

private:
    bool richEditAvailable_ = false;
};

// The one application object of the module.
CDlgKelfApp& TheApp();
