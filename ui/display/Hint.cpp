#include "ui/display/Hint.h"

#include <QWidget>

std::pair<QString, QString> SplitHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(QLatin1Char('|'));
  if (bar < 0) return {hint, hint};
  return {hint.left(bar), hint.mid(bar + 1)};
}

void SetHint(QWidget* w, const QString& hint) {
  const auto [tip, status] = SplitHint(hint);
  w->setToolTip(tip);
  w->setStatusTip(status);
}
