/*
 * Copies the Button or Highlight colour pair from base into field's Base and Text roles, returning
 * the changed copy.
 */
#include "ui/display/FieldPalette.h"

QPalette HighlightedFieldPalette(QPalette field, const QPalette& base, bool highlighted) {
  field.setColor(QPalette::Base, base.color(highlighted ? QPalette::Highlight : QPalette::Button));
  field.setColor(QPalette::Text, base.color(highlighted ? QPalette::HighlightedText : QPalette::ButtonText));
  return field;
}
