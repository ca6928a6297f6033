#pragma once
#include <QString>
#include <utility>

class QWidget;

// A hint is "short | long": the tooltip shows the short part, the status
// bar the long one; a hint without a bar is both.
std::pair<QString, QString> SplitHint(const QString& hint);

// Gives a control its tooltip and status-bar text from one hint.
void SetHint(QWidget* w, const QString& hint);
