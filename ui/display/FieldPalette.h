#pragma once
#include <QPalette>

// A read-only value field is drawn in button colours, or in the selection
// colours when its value deserves attention; `base` gives the colours,
// `field` is the field's own palette to change.
QPalette HighlightedFieldPalette(QPalette field, const QPalette& base, bool highlighted);
