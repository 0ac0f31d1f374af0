#include "dialogs/editor/editor_menus.h"

#include "dialogs/editor/editor_text.h"
#include "platform/ui/popup_menu.h"

namespace wemo {

namespace {

// The menu builder knows items by their text within a level, so every
// separator of one level needs a text of its own.
void Separator(CPopupMenuTree& tree, const std::string& path) {
    tree.AddItem(path, 0, true, false);
}

void Item(CPopupMenuTree& tree, const std::string& path, int id, bool checked = false) {
    tree.AddItem(path, id, false, checked);
}

}  // namespace

void BuildContextMenu(const MenuState& state, const std::vector<std::string>& lines,
                      const std::vector<std::string>& names, CPopupMenuTree& tree,
                      std::map<int, std::string>& variables) {
    tree.RemoveAll();
    variables.clear();
    Item(tree, EditorText("Kopieren"), kMenuCopy);
    Item(tree, EditorText("Einfügen"), kMenuPaste);
    Item(tree, EditorText("Aussschneiden"), kMenuCut);
    Item(tree, EditorText("Als Baustein speichern"), kMenuBuildingBlock);
    Item(tree, EditorText("Löschen"), kMenuDelete);
    Item(tree, EditorText("Alles Löschen"), kMenuDeleteAll);
    Separator(tree, "Separator1");
    Item(tree, EditorText("Formel"), kMenuFormula, state.formula);
    Item(tree, EditorText("Setze Bereich für SUMME"), kMenuSumRange);

    const std::string styles = EditorText("Formatvorlage") + "\\";
    Item(tree, styles + EditorText("Standard"), kMenuStyle, state.styleIndex == 0);
    for (int i = 1; i <= 9; ++i)
        Item(tree, styles + EditorText("Überschrift") + " " + std::to_string(i), kMenuStyle + i,
             state.styleIndex == i);
    const std::string sizes = EditorText("Texthöhe") + "\\";
    for (int i = 0; i < static_cast<int>(std::size(kMenuFontSizes)); ++i) {
        const std::string size = std::to_string(kMenuFontSizes[i]);
        Item(tree, sizes + size, kMenuSize + i, size == state.sizeText);
    }
    const std::string align = EditorText("Ausrichtung") + "\\";
    const char* const alignments[] = {"Links", "Zentrisch", "Rechts", "Block"};
    for (int i = 0; i < 4; ++i)
        Item(tree, align + EditorText(alignments[i]), kMenuAlign + i, state.alignment == i);
    const std::string format = EditorText("Formatierung") + "\\";
    Item(tree, format + EditorText("Fett"), kMenuBold, state.bold);
    Item(tree, format + EditorText("Kursiv"), kMenuItalic, state.italic);
    Item(tree, format + EditorText("Unterstrichen"), kMenuUnderline, state.underline);
    Item(tree, format + EditorText("Hochgestellt"), kMenuSuperscript, state.superscript);
    Item(tree, format + EditorText("Tiefgestellt"), kMenuSubscript, state.subscript);
    Item(tree, EditorText("Tabellenbreiten ändern"), kMenuChangeTable);
    Item(tree, EditorText("In Ausgabe verbergen"), kMenuHide);
    Separator(tree, "Separator2");

    // "Einfügen " (with the blank) is another item than "Einfügen" above.
    const std::string insert = EditorText("Einfügen ") + "\\";
    Item(tree, insert + EditorText("Sonderzeichen"), kMenuSymbols);
    Item(tree, insert + EditorText("Tabelle"), kMenuTable);
    Item(tree, insert + EditorText("Datenbank"), kMenuDatabase);
    const std::string document = insert + EditorText("Dokument") + "\\";
    Item(tree, document + EditorText("Aktuelles Projekt"), kMenuDocument);
    Item(tree, document + EditorText("Anwendervorlage"), kMenuDocument + 1);
    Item(tree, document + EditorText("Bibliothek"), kMenuDocument + 2);
    Item(tree, insert + EditorText("Übernahmeprotokoll"), kMenuProtocol);
    Item(tree, insert + EditorText("Seitenumbruch"), kMenuPageBreak);
    Separator(tree, "Separator3");

    const std::string takeOver = EditorText("Wertübernahme") + "\\";
    Item(tree, takeOver + EditorText("Einzelwert direkt übernehmen"), kMenuSingleValue);
    if (!lines.empty()) Separator(tree, takeOver + "----");
    for (std::size_t i = 0; i < lines.size() && i < names.size(); ++i) {
        // A taken-over value's full name is its path ("P1\\Auflager\\P1_A"): it
        // goes into the submenu of its position, and of the folders on the way.
        const int id = kMenuVariable + static_cast<int>(i);
        Item(tree, takeOver + lines[i], id);
        variables[id] = names[i];
    }
}

void BuildInsertMenu(CPopupMenuTree& tree) {
    tree.RemoveAll();
    Item(tree, EditorText("Sonderzeichen"), kMenuSymbols);
    Item(tree, EditorText("Datenbank"), kMenuDatabase);
    const std::string document = EditorText("Dokument") + "\\";
    Item(tree, document + EditorText("Aktuelles Projekt"), kMenuDocument);
    Item(tree, document + EditorText("Anwendervorlage"), kMenuDocument + 1);
    Item(tree, document + EditorText("Bibliothek"), kMenuDocument + 2);
    Item(tree, EditorText("Übernahmeprotokoll"), kMenuProtocol);
    Item(tree, EditorText("Seitenumbruch"), kMenuPageBreak);
}

}  // namespace wemo
