#include "ui/trida/OfflineMark.h"

OfflineMark::OfflineMark(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("OfflineMark"));
  setText(QStringLiteral("offline, výsledky se odešlou později"));
  // Quiet: the status bar's own text, only a little greyer.
  setForegroundRole(QPalette::PlaceholderText);
  // Clear of the window's edge.
  setContentsMargins(0, 0, 6, 0);
  hide();
}

void OfflineMark::Ukaz(bool offline, int cekajici) {
  setToolTip(cekajici > 0
                 ? QStringLiteral("Server třídy teď není dostupný. Výsledků čeká na odeslání: %1.").arg(cekajici)
                 : QStringLiteral("Server třídy teď není dostupný."));
  setVisible(offline);
}
