#pragma once
// ScreenMap: where things are on the screen, written for a test that works the program from outside
// with the window system's own input (a real mouse and keyboard on an X server), which cannot ask the
// widgets. Written when $KELF_SCREEN_MAP names a file, after every sync, replaced whole; one line a
// thing, its fields separated by tabs, pixels in screen coordinates:
//
//   fenster  TITLE  x y w h                       a visible window
//   knopf    TITLE  NAME  x y w h  enabled icon TEXT   a visible button (NAME: its object name, else "-")
//   feld     TITLE  NAME  x y w h  TEXT           a visible line edit
//   reiter   TITLE  INDEX x y w h  TEXT           a tab of a visible row of tabs
//   bild     TITLE  NAME  x y w h  ink            a label showing a picture (ink: its share of non-white
//                                                 pixels in per mille)
//   grafik   TITLE  NAME  x y w h  x0 y0  xx xy  yx yy  rubber
//                                                 a 2D graph: the pixel of the drawing's (0, 0) and the
//                                                 pixels per drawing unit along x and along y; rubber:
//                                                 the box of its rubber band ("-" without one), as
//                                                 xmin,ymin,xmax,ymax in drawing units
//   eintrag  TITLE  NAME  x y w h  TEXT           an entry of a visible list or tree as far as it is shown
//                                                 (its first column; the entries of a closed folder are
//                                                 not shown), the open list of a drop list among them
//   zelle    TITLE  NAME  x y w h  ROW,COL TEXT   a cell of a visible table as far as it is shown (row and
//                                                 column of the table from 0, its header rows counted)
//   textzelle TITLE NAME  x y w h  ROW,COL TEXT   a cell of a table in a visible rich text as far as it is
//                                                 shown, where its text stands (rows counted over the
//                                                 text's tables, from 0)
//   text     TITLE  NAME  x y w h  TEXT           a visible label or text field of several lines with its
//                                                 text (a message box's text among them), and the status
//                                                 line of a 2D graph
//   status   TITLE  NAME  x y w h  TEXT           the status line of a 2D graph as last painted, with its
//                                                 one message
//   inhalt   TITLE  NAME  x y w h                 where the last paint of a 2D graph drew its plan (the
//                                                 bounding box of its geometry, dimensions, labels and
//                                                 their leaders)
//   fensterraum TITLE NAME x y w h                the part of a 2D graph's drawing area a window opened
//                                                 over it may take (above its status line)
//   beschriftung TITLE NAME x y w h TEXT          a label of a 2D graph as the last paint placed it (the
//                                                 box around its text)
//   titel3d  TITLE  NAME  LINE TEXT               a title line of a graph showing its 3D scene
//   tipp     TEXT                                 the tool tip shown now
//   unter    CLASS:NAME:TRACKING ...              the widgets under the cursor, innermost first
//
// TITLE is the title of the window the thing lies in.

#include <string>

namespace ui_qt {

// The file named by $KELF_SCREEN_MAP, empty when it is not set.
std::string ScreenMapPath();
// Writes the map of every visible window to `path` (through a temporary file and a rename).
void WriteScreenMap(const std::string& path);

}  // namespace ui_qt
