// FLTK's option store, replaced in the mesher.
//
// Gmsh sets FLTK options while it starts (the tooltips, from its option defaults), and FLTK's
// first option call reads its preference files and writes them back: "fltk.prefs" would appear
// in /etc/fltk and in the user's ~/.fltk on every mesh. The mesher opens no window, so these two
// definitions take the place of FLTK's Fl::option(Fl_Option) and Fl::option(Fl_Option, bool) in
// this program (exported from the executable, they come before the library's): every option
// reads as off, and setting one does nothing. Nothing outside the work folder is written.
extern "C" {
bool KelfFltkOptionGet(int option) __asm__("_ZN2Fl6optionENS_9Fl_OptionE");
void KelfFltkOptionSet(int option, bool value) __asm__("_ZN2Fl6optionENS_9Fl_OptionEb");
}

bool KelfFltkOptionGet(int /*option*/) {
    return false;
}

void KelfFltkOptionSet(int /*option*/, bool /*value*/) {}
