#pragma once
// The copy-test texts: builds data/OPISY.DAT from tools/exams/opisNN.txt and
// checks them.
//
//   lessongen --exams [--check] [--src DIR] [--data DIR] [--allow FILE]
//
// Each source DIR/opisNN.txt (default tools/exams, numbered 01, 02, ...
// without a gap) is UTF-8: line 1 the title, then the lines of the text.
// Every character must be one of the Czech keyboard's (letters with and
// without Czech accents, digits, space and . , ; : ? ! - ( ) " ' / % + =),
// every line 1..69 characters without a leading, trailing or double space,
// the text at least 9,000 keystrokes with one for each line end, and every
// word known to the Czech dictionary unless the allow-list (default
// DIR/allow.txt) names it.
//
// Without --check the sources are checked and, when they pass, written to
// DATA/OPISY.DAT (default data) in the program's format: Windows-1250, CR
// LF. With --check nothing is written (but the dictionary's word list, a
// temporary file that is removed): the sources are checked, the .DAT must
// be byte for byte what they generate, and the program's own reader must
// accept it.
//
// Exit status: 0 all good, 1 a check failed, 2 wrong use, a file that
// cannot be read or written, or no dictionary.

namespace lessongen {

// argv[1] is "--exams"; the rest are the options above.
int runExams(int argc, char** argv);

}  // namespace lessongen
