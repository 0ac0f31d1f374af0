/*
 * Carries out a scripted choice on a control the way a user would make it. The control's dynamic
 * type picks the branch; list-like controls must first accept input (Bereit), then Finde turns the
 * text into an index and Gefunden turns a failed search into the reason, and only then is the
 * control clicked or selected. The tree uses the same search once per level of the path. No state
 * is kept between calls.
 */
#include "host/auswahl_eingabe.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/tree_ctrl.h"

namespace {

// std::tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
std::string Klein(std::string_view s) {
    std::string k(s);
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

// The result points into the caller's text and must not outlive it.
std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The index among `anzahl` entries that `gesucht` names; -1 when none, -2 when
// the start of the text fits several entries.
int Finde(int anzahl, const std::function<std::string(int)>& text, std::string_view gesucht) {
    const std::string g = Klein(Getrimmt(gesucht));
    // An empty text would count as the start of every entry, so it matches none.
    if (g.empty()) return -1;
    // Whole texts go first, so "Last" finds its entry even beside "Last 2"; among equal texts the
    // first wins.
    for (int i = 0; i < anzahl; ++i)
        if (Klein(Getrimmt(text(i))) == g) return i;
    // With "Platte" and "Punkt", "pl" gives 0 and "p" gives -2.
    int treffer = -1;
    for (int i = 0; i < anzahl; ++i) {
        if (Klein(Getrimmt(text(i))).starts_with(g)) {
            if (treffer >= 0) return -2;
            treffer = i;
        }
    }
    if (treffer >= 0) return treffer;
    // Numbers count only when no text fits: with "10" and "20", "1" chooses "10" by its start, not
    // index 1. The whole text must be a number in range, so "1x" gives -1.
    int index = -1;
    const auto r = std::from_chars(g.data(), g.data() + g.size(), index);
    return r.ec == std::errc() && r.ptr == g.data() + g.size() && index >= 0 && index < anzahl ? index : -1;
}

bool Bereit(const ui::Window& w, std::string& grund) {
    if (w.IsWindow() && w.IsWindowVisible() && w.IsWindowEnabled()) return true;
    grund = "das Steuerelement nimmt keine Eingabe an";
    return false;
}

bool Gefunden(int index, std::string_view text, std::string& grund) {
    if (index >= 0) return true;
    grund = index == -2 ? "mehrere Einträge beginnen mit \"" + std::string(text) + "\""
                        : "kein Eintrag \"" + std::string(text) + "\"";
    return false;
}

}  // namespace

bool TextEingeben(ui::Window& control, const std::string& text, std::string& grund) {
    if (auto* edit = dynamic_cast<ui::Edit*>(&control)) {
        edit->TypeText(text);
        return true;
    }
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&control); combo != nullptr && !combo->IsDropList()) {
        combo->TypeText(text);
        return true;
    }
    // Editable combo boxes have returned above, so a combo box here is a drop-down list.
    if (dynamic_cast<ui::ComboBox*>(&control) != nullptr || dynamic_cast<ui::ListBox*>(&control) != nullptr)
        return EintragWaehlen(control, text, grund);
    control.SetWindowText(text);
    return true;
}

bool EintragWaehlen(ui::Window& control, const std::string& text, std::string& grund) {
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&control)) {
        if (!Bereit(control, grund)) return false;
        const int i = Finde(
            combo->GetCount(), [&](int k) { return combo->GetLBText(k); }, text);
        if (!Gefunden(i, text, grund)) return false;
        combo->SelectByUser(i);
        return true;
    }
    if (auto* liste = dynamic_cast<ui::ListBox*>(&control)) {
        if (!Bereit(control, grund)) return false;
        const int i = Finde(
            liste->GetCount(), [&](int k) { return liste->GetText(k); }, text);
        if (!Gefunden(i, text, grund)) return false;
        // A click toggles an entry of a multiple-selection list: a chosen entry is left as it is.
        if (!liste->IsMultiSel() || !liste->GetSel(i)) liste->ClickItem(i);
        return true;
    }
    if (auto* reiter = dynamic_cast<ui::TabCtrl*>(&control)) {
        // A tab as the user clicks it (the pages of a property sheet).
        if (!Bereit(control, grund)) return false;
        const int i = Finde(
            reiter->GetItemCount(), [&](int k) { return reiter->GetItemText(k); }, text);
        if (!Gefunden(i, text, grund)) return false;
        reiter->ClickTab(i);
        // The current tab is read back, so success means that the page really changed.
        return reiter->GetCurSel() == i;
    }
    if (auto* liste = dynamic_cast<ui::ListCtrl*>(&control)) {
        // A row of a list control as the user clicks it, named by the text of its first column.
        if (!Bereit(control, grund)) return false;
        const int i = Finde(
            liste->GetItemCount(), [&](int k) { return liste->GetItemText(k, 0); }, text);
        if (!Gefunden(i, text, grund)) return false;
        liste->ClickItem(i);
        return true;
    }
    grund = "kein Listenfeld";
    return false;
}

bool BaumpfadWaehlen(ui::Window& control, const std::string& pfad, std::string& grund) {
    auto* baum = dynamic_cast<ui::TreeCtrl*>(&control);
    if (baum == nullptr) {
        grund = "keine Baumansicht";
        return false;
    }
    if (!Bereit(control, grund)) return false;
    ui::HTREEITEM item = ui::TVI_ROOT;
    std::string_view rest = pfad;
    while (true) {
        const std::size_t bs = rest.find('\\');
        // Without a further backslash, bs is npos and the part is the whole rest.
        const std::string_view teil = rest.substr(0, bs);
        // Only the children of the item reached so far are searched, so an index in the path
        // counts among siblings.
        std::vector<ui::HTREEITEM> kinder;
        for (ui::HTREEITEM c = baum->GetChildItem(item); c != 0; c = baum->GetNextSiblingItem(c))
            kinder.push_back(c);
        const int i = Finde(
            static_cast<int>(kinder.size()),
            [&](int k) { return baum->GetItemText(kinder[static_cast<std::size_t>(k)]); }, teil);
        if (!Gefunden(i, teil, grund)) return false;
        item = kinder[static_cast<std::size_t>(i)];
        if (bs == std::string_view::npos) break;
        // After a trailing backslash the rest is empty, which matches nothing and fails.
        rest.remove_prefix(bs + 1);
    }
    // The selection changes only once the whole path has matched; a failed part leaves it as it
    // was.
    baum->EnsureVisible(item);
    baum->SelectItem(item);
    return true;
}
