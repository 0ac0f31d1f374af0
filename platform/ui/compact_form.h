#pragma once
// CompactForm: a modeless dialog whose window would stand over the drawing it works on may have a smaller
// form of itself. The screen asks for it where no place beside the drawing is free and every place on it
// hides some of what is drawn; the dialog keeps every function in that form.

namespace ui {

class CompactForm {
public:
    virtual ~CompactForm() = default;
    // Lays the dialog out in its compact form (true) or in its full form again (false), its window resized
    // to the form.
    virtual void ShowCompact(bool compact) = 0;
    virtual bool IsCompact() const = 0;
};

}  // namespace ui
