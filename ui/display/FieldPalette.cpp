#include "ui/display/FieldPalette.h"

QPalette ZvyraznenePole(QPalette pole, const QPalette& zaklad, bool zvyraznit) {
  pole.setColor(QPalette::Base, zaklad.color(zvyraznit ? QPalette::Highlight : QPalette::Button));
  pole.setColor(QPalette::Text, zaklad.color(zvyraznit ? QPalette::HighlightedText : QPalette::ButtonText));
  return pole;
}
