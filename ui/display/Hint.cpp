#include "ui/display/Hint.h"

#include <QWidget>

std::pair<QString, QString> SplitHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(QLatin1Char('|'));
  // The bar is written with a space either side; neither part starts or
  // ends with one.
  if (bar < 0) return {hint.trimmed(), hint.trimmed()};
  return {hint.left(bar).trimmed(), hint.mid(bar + 1).trimmed()};
}

void SetHint(QWidget* w, const QString& hint) {
  const auto [tip, status] = SplitHint(hint);
  w->setToolTip(tip);
  w->setStatusTip(status);
}
