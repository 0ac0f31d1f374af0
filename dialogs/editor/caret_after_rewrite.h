#pragma once
// Where a place of the editor's text stands after a recalculation wrote the
// results of its formula lines back. A recalculation changes text only inside
// paragraphs, so each paragraph of the old text is compared with the same
// paragraph of the new one: a place in the unchanged beginning stays, a place
// in the unchanged end (the paragraph end included) moves with it, and a
// place inside the rewritten part goes to the end of what replaced it. The
// caret that stood after "= 0" therefore stands after "= 12" and never inside
// a number. With another number of paragraphs the place is kept as far as the
// new text reaches.
//
// Places count characters of the plain text as the text control does (every
// paragraph end, '\r', counts one).

#include <string>

long PlaceAfterRewrite(const std::string& before, const std::string& after, long place);
