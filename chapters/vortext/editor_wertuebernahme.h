#pragma once
// The dialogs of the calculation-document editor that live outside it: its
// value take-over command opens the value take-over dialog on the position
// that owns the document, its single value the simplified take-over, and its
// document insertion the document import.
// Installed when the variable-definition library is loaded; tests call it
// themselves.

namespace vortext {

void InstalliereEditorWertuebernahme();

}  // namespace vortext
