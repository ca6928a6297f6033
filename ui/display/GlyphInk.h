#pragma once
#include <QFont>
#include <QRect>
#include <QString>

// The pixels the glyphs of `chars` cover when drawn with `font` at the
// device pixel ratio `dpr`: the union of their ink, in logical pixels,
// relative to the pen position on the baseline (y grows downwards, so ink
// above the baseline has negative y). Accents above capitals and swashes
// below the descent are included; the font's ascent and descent are not
// consulted. An empty rectangle when nothing leaves ink.
QRect GlyphInk(const QFont& font, const QString& chars, qreal dpr = 1.0);

// Every character Windows-1250 can put into a line: the bytes from 32 up,
// without DEL and the undefined bytes (which map to controls).
QString Cp1250Printable();
