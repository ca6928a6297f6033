#pragma once
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "core/settings/WorkState.h"

// The pupil's course position kept on the class server, so that it follows
// them to another computer.
struct PoziceNaServeru {
  TPozice pozice;
  QDateTime kdy;  // when it was saved, UTC
};

// Saves the signed-in pupil's position unless the server holds a newer one.
bool UlozPoziciNaServer(const QSqlDatabase& db, const TPozice& pozice, const QDateTime& kdy, QString* chyba = nullptr);
// The signed-in pupil's position; nothing when none was saved or on a fault
// (*chyba set then).
std::optional<PoziceNaServeru> NactiPoziciZeServeru(const QSqlDatabase& db, QString* chyba = nullptr);
// Whether the server's position should replace the local one saved at
// `mistniKdy` (a null time: never saved here).
bool ServerovaPoziceJeNovejsi(const std::optional<PoziceNaServeru>& server, const QDateTime& mistniKdy);
