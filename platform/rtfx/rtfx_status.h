#pragma once
// Result of every operation of the RTF writer. Anything but Ok comes with a
// text in the writer's LastError() that names the file and the cause.

namespace rtfx {

enum class Status {
    Ok,
    NoDocument,    // no document is open (or the operation needs none open)
    DocumentOpen,  // a document is already open
    NoTable,       // a cell outside a table; it was written as a paragraph of its own
    BadArgument,   // an argument out of range (the call did what it sensibly could)
    BadRtf,        // RTF text with unbalanced braces (raw text: not written; cell and paragraph
                   // text: written with the stray braces as characters)
    NotFound,      // a picture, RTF file, bitmap or setting that does not exist
    BadPicture,    // a picture file of a kind the writer does not know, or damaged
    ReadFailed,    // a file or the settings store could not be read
    WriteFailed,   // the document or a setting could not be written; no file was left behind
};

const char* ToString(Status status);

}  // namespace rtfx
