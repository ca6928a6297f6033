#pragma once
#include "core/lessons/RadkyTextu.h"

#include <string>
#include <string_view>

// The reading rules of an own text file, from its bytes to its heading and
// text lines; NactiSoubor adds the file access and the notices.
namespace textreader {

struct VlastniText {
  bool binarni = false;  // not a text at all: nothing else is filled in
  std::string nadpis;
  RadkyTextu radky;         // each 1..MaxZnakuRadku characters
  bool rozdeleno = false;   // long lines were wrapped into several
  bool preskoceno = false;  // empty lines were skipped
  bool nahrazeno = false;   // characters without a Windows-1250 form became "?"
  bool neplatne = false;    // bytes that were not UTF-8 in a UTF-8 file became "?"
  bool typografie = false;  // typographic characters became keyboard ones
  bool ridici = false;      // control characters inside lines were dropped or became spaces
};

// Reads an own file's bytes in any encoding NaCp1250 knows, in text mode
// (CR dropped, Ctrl-Z ends the text), a whole physical line at a time. The
// first line is the heading unless it is longer than a text line: then it
// is text like the others and `jmenoSouboru` (Windows-1250) is the heading.
// A text line longer than MaxZnakuRadku is wrapped at spaces; only a word
// longer than a line is broken inside. Control characters that no key
// types go as BezRidicich says.
VlastniText CtiVlastniText(std::string obsah, std::string_view jmenoSouboru);

// Splits one line (trailing controls dropped, tabs made spaces) into text
// lines of at most MaxZnakuRadku characters, breaking at spaces, and
// appends them. The spaces at a break are dropped. Returns whether the line
// had to be split.
bool Zalom(std::string_view radek, RadkyTextu& radky);

// The line with tab, vertical tab and form feed as spaces and every other
// control dropped: the C0 bytes, DEL and the code page's undefined bytes,
// which stand for the C1 controls. Returns whether anything but a tab was
// changed: a tab is an ordinary way to indent.
bool BezRidicich(std::string_view radek, std::string& vystup);

}  // namespace textreader
