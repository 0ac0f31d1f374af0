/*
 * Turns a list of parsed blocks into one finished output file: an HTML page, an RTF text or a
 * paginated A4 PDF. HTML and RTF are built up as one string, with each text run escaped for its
 * format before markup is put around it, and both end in the same file-writing helper. The PDF has
 * no such string: blocks are measured and drawn one after another, and the vertical position
 * decides where a page ends. HTML and PDF take their document title from the same lookup, and of
 * the three only HTML keeps a link's target.
 */
#include "tools/hilfe_seiten/hilfe_formen.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <fstream>
#include <memory>

#include "platform/rtfx/rtf_escape.h"

namespace hilfe {

namespace {

// Works character by character, so the ampersand of an entity it has just written is not escaped
// again: "a<b" becomes "a&lt;b". Double quotes are replaced too because the result also goes into
// a double-quoted href. Bytes of multi-byte UTF-8 characters fall through to the default case
// unchanged.
std::string Xml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Joins the runs of the first title block and drops bold and links, since document metadata takes
// plain text: a title of bold "A" and plain " b" gives "A b". Without a title block the fixed word
// is used; later title blocks have no influence.
std::string Titel(const std::vector<Block>& bloecke) {
    for (const Block& b : bloecke)
        if (b.art == Block::Art::Titel) {
            std::string t;
            for (const Stueck& s : b.stuecke) t += s.text;
            return t;
        }
    return "Hilfe";
}

// Replaces an existing file. If the file cannot be opened, the stream is already in a failed
// state, so the output does nothing and the check below reports it.
bool Schreibe(const std::string& pfad, const std::string& inhalt, std::string& fehler) {
    std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
    out << inhalt;
    if (!out) fehler = "kann " + pfad + " nicht schreiben";
    return static_cast<bool>(out);
}

}  // namespace

bool SchreibeHtml(const std::vector<Block>& bloecke, const std::string& pfad, std::string& fehler) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       Xml(Titel(bloecke)) +
                       "</title>\n<style>body{font-family:sans-serif;max-width:46em;margin:1.5em auto;"
                       "line-height:1.45;padding:0 1em}h1{font-size:1.5em}h2{font-size:1.15em;"
                       "margin-top:1.4em}nav{font-size:.9em;border-bottom:1px solid #bbb;"
                       "padding-bottom:.4em}</style>\n</head>\n<body>\n"
                       "<nav><a href=\"Inhalt.htm\">Inhalt</a></nav>\n";
    // Whether a list is open in the output. The blocks hold only single items, so the enclosing
    // list is derived from neighbouring kinds.
    bool liste = false;
    for (const Block& b : bloecke) {
        std::string innen;
        for (const Stueck& s : b.stuecke) {
            std::string t = Xml(s.text);
            // The run is already escaped here, so only the target still needs it. Bold goes around
            // the finished link.
            if (!s.ziel.empty()) t = "<a href=\"" + Xml(s.ziel) + "\">" + t + "</a>";
            innen += s.fett ? "<strong>" + t + "</strong>" : t;
        }
        // Opens the list before its first item and closes it before the first block of another
        // kind: item, item, paragraph gives one list of two items, then the paragraph. Both tests
        // need the state of the previous block, so it is updated only after them.
        if (b.art == Block::Art::Punkt && !liste) html += "<ul>\n";
        if (b.art != Block::Art::Punkt && liste) html += "</ul>\n";
        liste = b.art == Block::Art::Punkt;
        switch (b.art) {
            case Block::Art::Titel:
                html += "<h1>" + innen + "</h1>\n";
                break;
            case Block::Art::Abschnitt:
                html += "<h2>" + innen + "</h2>\n";
                break;
            case Block::Art::Punkt:
                html += "<li>" + innen + "</li>\n";
                break;
            case Block::Art::Absatz:
                html += "<p>" + innen + "</p>\n";
        }
    }
    // A text that ends in an item has no following block to close its list.
    if (liste) html += "</ul>\n";
    html += "</body>\n</html>\n";
    return Schreibe(pfad, html, fehler);
}

bool SchreibeRtf(const std::vector<Block>& bloecke, const std::string& pfad, std::string& fehler) {
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\uc1\\f0\\fs18\n";
    for (const Block& b : bloecke) {
        std::string innen;
        for (const Stueck& s : b.stuecke) {
            const std::string t = rtfx::Escape(s.text);
            // The braces confine bold to this run. A link appears as its text alone.
            innen += s.fett ? "{\\b " + t + "}" : t;
        }
        // Every paragraph starts with \pard, which resets the paragraph settings; otherwise an
        // item's indent would carry over into the next block.
        switch (b.art) {
            case Block::Art::Titel:
                rtf += "\\pard\\sa80{\\b\\fs22 " + innen + "}\\par\n";
                break;
            case Block::Art::Abschnitt:
                rtf += "\\pard\\sb80\\sa40{\\b " + innen + "}\\par\n";
                break;
            case Block::Art::Punkt:
                // A hanging indent: the left edge is at 200 twips (10 pt) and the first line is
                // pulled back by the same amount, so wrapped lines align after the bullet.
                rtf += "\\pard\\fi-200\\li200\\sa40\\bullet\\tab " + innen + "\\par\n";
                break;
            case Block::Art::Absatz:
                rtf += "\\pard\\sa80 " + innen + "\\par\n";
        }
    }
    rtf += "}\n";
    return Schreibe(pfad, rtf, fehler);
}

bool SchreibePdf(const std::vector<Block>& bloecke, const std::string& pfad, std::string& fehler) {
    constexpr double kBreite = 595.0, kHoehe = 842.0, kRand = 64.0;  // A4 in points
    // Surface, context and layout are declared in order of dependence, so they are released in
    // reverse, the layout first.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> flaeche(
        cairo_pdf_surface_create(pfad.c_str(), kBreite, kHoehe), &cairo_surface_destroy);
    if (cairo_surface_status(flaeche.get()) != CAIRO_STATUS_SUCCESS) {
        fehler = "kann " + pfad + " nicht anlegen";
        return false;
    }
    cairo_pdf_surface_set_metadata(flaeche.get(), CAIRO_PDF_METADATA_TITLE, Titel(bloecke).c_str());
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(flaeche.get()), &cairo_destroy);
    const std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(pango_cairo_create_layout(cr.get()),
                                                                         &g_object_unref);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    // Top of the next block in points; it grows downwards from the upper margin.
    double y = kRand;
    int seite = 1;
    // Draws the page number centred at y = 842 - 32 = 810, below the text area that ends at 778.
    // It borrows the one shared layout and puts back only the alignment, so font, width and text
    // must be set again before a block is drawn.
    const auto fuss = [&] {
        const std::string nummer = std::to_string(seite);
        PangoFontDescription* schrift = pango_font_description_from_string("Liberation Sans 8");
        pango_layout_set_font_description(layout.get(), schrift);
        pango_font_description_free(schrift);
        pango_layout_set_width(layout.get(), static_cast<int>((kBreite - 2 * kRand) * PANGO_SCALE));
        pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
        pango_layout_set_text(layout.get(), nummer.c_str(), -1);
        cairo_move_to(cr.get(), kRand, kHoehe - kRand / 2);
        pango_cairo_show_layout(cr.get(), layout.get());
        pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT);
    };
    for (const Block& b : bloecke) {
        std::string markup;
        for (const Stueck& s : b.stuecke) {
            char* t = g_markup_escape_text(s.text.c_str(), -1);
            // The text is parsed as Pango markup later, so it must be escaped first. Links have no
            // target here and are set in bold instead.
            markup += s.fett || !s.ziel.empty() ? std::string("<b>") + t + "</b>" : std::string(t);
            g_free(t);
        }
        const char* schriftName = "Liberation Sans 10.5";
        double einzug = 0.0, vorher = 4.0, nachher = 6.0;
        switch (b.art) {
            case Block::Art::Titel:
                schriftName = "Liberation Sans Bold 18";
                nachher = 14.0;
                break;
            case Block::Art::Abschnitt:
                schriftName = "Liberation Sans Bold 13";
                vorher = 12.0;
                nachher = 4.0;
                break;
            case Block::Art::Punkt:
                einzug = 14.0;
                markup = "\u2022  " + markup;
                nachher = 3.0;
                break;
            case Block::Art::Absatz:
                break;
        }
        PangoFontDescription* schrift = pango_font_description_from_string(schriftName);
        pango_layout_set_font_description(layout.get(), schrift);
        pango_font_description_free(schrift);
        // The indent is taken off the width as well, so items wrap at the same right edge as other
        // text: 64 + 14 + 453 = 531.
        pango_layout_set_width(layout.get(), static_cast<int>((kBreite - 2 * kRand - einzug) * PANGO_SCALE));
        pango_layout_set_markup(layout.get(), markup.c_str(), -1);
        int breite = 0, hoehe = 0;
        pango_layout_get_size(layout.get(), &breite, &hoehe);
        const double h = static_cast<double>(hoehe) / PANGO_SCALE;
        // A heading never stands alone at the foot of a page.
        const double bedarf = h + (b.art == Block::Art::Abschnitt ? 60.0 : 0.0);
        // Example: a paragraph 40 high at y = 740 needs 740 + 4 + 40 = 784, more than 778, and
        // moves to a new page. The second condition stops a block at the very top from leaving an
        // empty page before it.
        if (y + vorher + bedarf > kHoehe - kRand && y > kRand) {
            fuss();
            cairo_show_page(cr.get());
            ++seite;
            y = kRand;
            // The footer has overwritten the layout, so the block's font, width and markup are
            // restored. The measured height stays valid because the settings are the same; the
            // space above is dropped at the top of a page.
            pango_layout_set_font_description(layout.get(), nullptr);
            schrift = pango_font_description_from_string(schriftName);
            pango_layout_set_font_description(layout.get(), schrift);
            pango_font_description_free(schrift);
            pango_layout_set_width(layout.get(),
                                   static_cast<int>((kBreite - 2 * kRand - einzug) * PANGO_SCALE));
            pango_layout_set_markup(layout.get(), markup.c_str(), -1);
        } else {
            y += vorher;
        }
        cairo_move_to(cr.get(), kRand + einzug, y);
        pango_cairo_show_layout(cr.get(), layout.get());
        y += h + nachher;
    }
    // Inside the loop a footer is drawn only at a page break, so the last page gets its own here.
    fuss();
    cairo_show_page(cr.get());
    // Finishing writes out the rest of the PDF, so the status is read only afterwards to catch
    // write errors.
    cairo_surface_finish(flaeche.get());
    if (cairo_surface_status(flaeche.get()) != CAIRO_STATUS_SUCCESS) {
        fehler = "kann " + pfad + " nicht schreiben";
        return false;
    }
    return true;
}

}  // namespace hilfe
