#pragma once
// The names under which letters typed in the font Symbol are read in formula
// lines (the letter s in Symbol shows sigma, so "s = 12" assigns sigma).
// Null for a character that is no Greek letter.
const char* GreekLetterName(unsigned char c);
