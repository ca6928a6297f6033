#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

#include "core/journal/ZaznamTextu.h"

// One pupil of the teacher's overview.
struct RadekTridy {
  QString zak;                                  // the pupil's role
  int lekce = 0;                                // the highest built-in lesson typed, 0 none
  int textuTentoTyden = 0;                      // since Monday 00:00 of the week of `ted`
  std::optional<int> rychlost;                  // the last text: correct keystrokes per minute
  std::optional<int> chybovost;                 // the last text: errors per mille
  int trend = 0;                                // speed of the last 5 texts against the 5 before: -1, 0, +1
  QString nejslabsiZnaky;                       // up to five, most errors first, over the last 50 texts
  std::optional<ZaznamTextu::Zkouska> zkouska;  // the best copy test: best grade, then most net keystrokes
  QDateTime posledni;                           // the end of the last text, UTC; null when none
  bool operator==(const RadekTridy&) const = default;
};

// Every pupil enrolled in the class database, those without a text too,
// ordered by name; read by a teacher. Empty with
// *chyba set when the query fails.
std::vector<RadekTridy> PrehledTridy(const QSqlDatabase& db, const QDateTime& ted, QString* chyba = nullptr);

// The overview as a CSV file like the journal's: UTF-8 with a byte-order
// mark, a header row, semicolons, quoted where needed.
QByteArray TridaDoCsv(const std::vector<RadekTridy>& radky);
