/*
 * Keeps the pupil's course position on the class server and decides which copy wins. Each save
 * carries a UTC time. The upsert keeps the later row on the server, and ServerovaPoziceJeNovejsi
 * applies the same rule when reading.
 */
#include "core/trida/PoziceTridy.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

void Zapamatuj(QString* chyba, const QSqlError& e) {
  // A blank database text counts as none, so Qt's own message is used then.
  if (chyba) *chyba = e.databaseText().trimmed().isEmpty() ? e.text() : e.databaseText().trimmed();
}

}  // namespace

bool UlozPoziciNaServer(const QSqlDatabase& db, const TPozice& p, const QDateTime& kdy, QString* chyba) {
  QSqlQuery q(db);
  // A position saved on another computer later than this one stays.
  q.prepare(QStringLiteral(
      "INSERT INTO pozice(cislo, cislo_akt, uziv_soubor, cislo_radku, qwertz, napsana_lekce, kdy) "
      "VALUES (?, ?, ?, ?, ?, ?, ?::timestamptz) ON CONFLICT (zak) DO UPDATE SET cislo = EXCLUDED.cislo, "
      "cislo_akt = EXCLUDED.cislo_akt, uziv_soubor = EXCLUDED.uziv_soubor, cislo_radku = EXCLUDED.cislo_radku, "
      "qwertz = EXCLUDED.qwertz, napsana_lekce = EXCLUDED.napsana_lekce, kdy = EXCLUDED.kdy "
      "WHERE pozice.kdy < EXCLUDED.kdy"));
  // Values bind in the INSERT's column order. A null path goes as an empty string, and the time as
  // UTC ISO text that the server casts to timestamptz.
  for (const QVariant& v :
       {QVariant(p.Cislo), QVariant(p.CisloAkt),
        QVariant(p.UzivSoubor.isNull() ? QString(QLatin1String("")) : p.UzivSoubor), QVariant(p.CisloRadku),
        QVariant(p.QWERTZ), QVariant(p.NapsanaLekce), QVariant(kdy.toUTC().toString(Qt::ISODateWithMs))})
    q.addBindValue(v);
  // An older time leaves the server's row unchanged and still counts as success.
  if (q.exec()) return true;
  Zapamatuj(chyba, q.lastError());
  return false;
}

std::optional<PoziceNaServeru> NactiPoziciZeServeru(const QSqlDatabase& db, QString* chyba) {
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("SELECT cislo, cislo_akt, uziv_soubor, cislo_radku, qwertz, napsana_lekce, "
                             "to_char(kdy AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"') "
                             "FROM pozice WHERE zak = current_user"))) {
    Zapamatuj(chyba, q.lastError());
    return std::nullopt;
  }
  // No row gives nothing, with chyba untouched.
  if (!q.next()) return std::nullopt;
  PoziceNaServeru r;
  r.pozice.Cislo = q.value(0).toInt();
  r.pozice.CisloAkt = q.value(1).toInt();
  r.pozice.UzivSoubor = q.value(2).toString();
  r.pozice.CisloRadku = q.value(3).toInt();
  r.pozice.QWERTZ = q.value(4).toBool();
  r.pozice.NapsanaLekce = q.value(5).toInt();
  // to_char writes the ISO form with milliseconds and a Z, which fromString reads back.
  r.kdy = QDateTime::fromString(q.value(6).toString(), Qt::ISODateWithMs).toUTC();
  return r;
}

bool ServerovaPoziceJeNovejsi(const std::optional<PoziceNaServeru>& server, const QDateTime& mistniKdy) {
  if (!server || !server->kdy.isValid()) return false;
  // Equal times keep the local position.
  return !mistniKdy.isValid() || server->kdy > mistniKdy;
}
