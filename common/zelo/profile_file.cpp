/*
 * Turns one profile file into ProfileEntry records. The root's shape text picks one ShapeKind for
 * the whole file, and that kind decides which attributes each "profile" element must carry and how
 * they map onto the fields of RolledShape. Each element then passes three gates in order: all
 * required attributes present, CheckShape satisfied, section values computed. A failure at either
 * of the first two adds a message and moves on to the next element, so one bad profile does not
 * cost the others.
 */
#include "common/zelo/profile_file.h"

#include <array>
#include <string_view>

#include "platform/qxdom/qxdom.h"

namespace kelf::zelo {

namespace {

// Strips spaces and tabs only. A text made of nothing else comes back empty, so a blank series or
// profile name is handled like an absent one.
std::string Trimmed(std::string s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Reads the named dimensions into `out` in order; the name of the first missing one, else "".
template <std::size_t N>
std::string ReadDimensions(QXDOM_HANDLE e, const std::array<std::string_view, N>& names,
                           const std::array<double*, N>& out) {
    // names[i] is written to *out[i], so both lists must be in the same order. Values before the
    // missing one are already stored by then; the caller drops the whole profile in that case.
    for (std::size_t i = 0; i < N; ++i) {
        const int kind = QXDOM_GetAttrKind(e, names[i]);
        if (kind != QXDOM_ATTR_DOUBLE && kind != QXDOM_ATTR_INT && kind != QXDOM_ATTR_STRING)
            return std::string(names[i]);
        *out[i] = QXDOM_GetDouble(e, names[i]);
    }
    return {};
}

}  // namespace

ProfileFile ReadProfileFile(const std::string& path) {
    ProfileFile out;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(path);
    if (!doc) {
        out.messages.push_back("Profile file \"" + path +
                               "\" could not be read and is skipped: " + QXDOM_GetLastError());
        return out;
    }
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    out.series = Trimmed(QXDOM_GetString(root, "series"));
    const std::string shapeText = QXDOM_GetString(root, "shape");
    // The comparisons below are exact, so case and surrounding blanks matter. The starting value
    // RolledI stands for "I", and any other unmatched text clears `known`.
    ShapeKind kind = ShapeKind::RolledI;
    bool known = true;
    if (shapeText == "hollow")
        kind = ShapeKind::HollowRect;
    else if (shapeText == "channel")
        kind = ShapeKind::Channel;
    else if (shapeText == "circular")
        kind = ShapeKind::HollowCirc;
    else
        known = shapeText == "I";
    if (out.series.empty() || !known) {
        out.messages.push_back("Profile file \"" + path +
                               "\" names no series or no known shape (\"I\", \"hollow\", \"channel\" or "
                               "\"circular\") and is skipped.");
        // From here on the document is open, so each way out has to close it.
        QXDOM_CloseDoc(doc);
        return out;
    }

    for (QXDOM_HANDLE e = QXDOM_FindFirstChild(root, "profile"); e; e = QXDOM_FindNextChild(e, "profile")) {
        ProfileEntry p;
        p.name = Trimmed(QXDOM_GetString(e, "profName"));
        p.folder = out.series;
        p.file = path;
        const std::string shown = p.name.empty() ? std::string("(unnamed)") : p.name;
        RolledShape& s = p.shape;
        std::string missing;
        s.kind = kind;
        switch (kind) {
            case ShapeKind::HollowRect:
                missing = ReadDimensions<5>(e, {"h", "b", "t", "ro", "ri"}, {&s.h, &s.b, &s.tw, &s.r, &s.ri});
                // The file gives a single wall thickness, but CheckShape wants a positive tf for
                // every kind, so it is copied.
                s.tf = s.tw;
                break;
            case ShapeKind::HollowCirc:
                missing = ReadDimensions<2>(e, {"D", "t"}, {&s.h, &s.tw});
                // D went into h. The width has to follow, since CheckShape also rejects b = 0.
                s.b = s.h;
                s.tf = s.tw;
                break;
            case ShapeKind::Channel:
                missing = ReadDimensions<5>(e, {"h", "b", "tw", "tf", "r"}, {&s.h, &s.b, &s.tw, &s.tf, &s.r});
                // Optional attributes are looked at only while nothing is missing, so the message
                // keeps the first missing name. When absent, the field keeps its default 0.
                if (missing.empty() && QXDOM_GetAttrKind(e, "r2") != QXDOM_ATTR_NONE)
                    missing = ReadDimensions<1>(e, {"r2"}, {&s.ri});
                if (missing.empty() && QXDOM_GetAttrKind(e, "slope") != QXDOM_ATTR_NONE)
                    missing = ReadDimensions<1>(e, {"slope"}, {&s.slope});
                break;
            case ShapeKind::RolledI:
                missing = ReadDimensions<5>(e, {"h", "b", "tw", "tf", "r"}, {&s.h, &s.b, &s.tw, &s.tf, &s.r});
                break;
        }
        // Comes after the switch on purpose: a missing name takes precedence over a missing
        // dimension in the message.
        if (p.name.empty()) missing = "profName";
        if (!missing.empty()) {
            out.messages.push_back("Profile \"" + shown + "\" in \"" + path + "\" lacks \"" + missing +
                                   "\" and is skipped.");
            continue;
        }
        // Has to precede ComputeSectionValues: for a rejected shape that returns zero values with
        // ok false, and ok is not looked at here.
        if (const std::string why = CheckShape(s); !why.empty()) {
            out.messages.push_back("Profile \"" + shown + "\" in \"" + path + "\" is skipped: " + why + ".");
            continue;
        }
        p.values = ComputeSectionValues(s).values;
        out.profiles.push_back(std::move(p));
    }
    QXDOM_CloseDoc(doc);
    return out;
}

}  // namespace kelf::zelo
