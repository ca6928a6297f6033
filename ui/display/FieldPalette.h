#pragma once
#include <QPalette>

// A read-only value field is drawn in button colours, or in the selection
// colours when its value deserves attention; `zaklad` gives the colours,
// `pole` is the field's own palette to change.
QPalette ZvyraznenePole(QPalette pole, const QPalette& zaklad, bool zvyraznit);
