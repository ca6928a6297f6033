/*
 * Hands the pupil's unsent journal records to the sync in batches, marks them sent afterwards and
 * counts what still waits. NeodeslaneZaznamy builds each record from two queries: its text row,
 * then its per-character errors. OznacOdeslane takes the same vector back and flags its records by
 * uid in one transaction.
 */
#include "core/trida/NeodeslaneZaznamy.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <map>

#include "core/journal/DenikSql.h"

namespace {

void Zapamatuj(QString* chyba, const QSqlError& e) {
  // The database's own message is preferred; Qt's text is used when it has none.
  if (chyba) *chyba = e.databaseText().isEmpty() ? e.text() : e.databaseText();
}

}  // namespace

std::vector<OdesilanyZaznam> NeodeslaneZaznamy(const QSqlDatabase& denik, const QString& zak, int nejvic,
                                               QString* chyba) {
  std::vector<OdesilanyZaznam> r;
  QSqlQuery q(denik);
  q.setForwardOnly(true);
  // The journal's own columns and reader, the id for the server last.
  q.prepare(QStringLiteral("SELECT %1, uid FROM texty WHERE odeslano = 0 AND zak = ? ORDER BY id LIMIT ?")
                .arg(QLatin1String(denik::kSloupce)));
  q.addBindValue(zak);
  q.addBindValue(nejvic);
  if (!q.exec()) {
    Zapamatuj(chyba, q.lastError());
    return r;
  }
  std::map<qint64, size_t> podleId;
  while (q.next()) {
    // Column 0 is taken as the id and mapped to the record's index in r, so the error rows can be
    // attached later.
    podleId[q.value(0).toLongLong()] = r.size();
    r.push_back({q.value(26).toString(), denik::CelyZaznam(q)});
  }
  if (r.empty()) return r;
  QSqlQuery znaky(denik);
  znaky.setForwardOnly(true);
  // One query covers the whole id range. Ids 4 and 9 give BETWEEN 4 AND 9, and rows for texts 5 to
  // 8, which are outside the batch, are skipped by the map lookup.
  znaky.prepare(
      QStringLiteral("SELECT text_id, znak, pocet FROM chyby_znaku WHERE text_id BETWEEN ? AND ? "
                     "ORDER BY text_id, znak"));
  znaky.addBindValue(podleId.begin()->first);
  znaky.addBindValue(podleId.rbegin()->first);
  if (!znaky.exec()) {
    Zapamatuj(chyba, znaky.lastError());
    // The whole batch is dropped, so no record is offered without its errors.
    return {};
  }
  while (znaky.next()) {
    const auto it = podleId.find(znaky.value(0).toLongLong());
    if (it == podleId.end()) continue;
    r[it->second].zaznam.chybyZnaku.push_back(
        {static_cast<unsigned char>(znaky.value(1).toInt()), static_cast<int32_t>(znaky.value(2).toInt())});
  }
  return r;
}

bool OznacOdeslane(QSqlDatabase denik, const std::vector<OdesilanyZaznam>& zaznamy, QString* chyba) {
  if (zaznamy.empty()) return true;
  QSqlQuery q(denik);
  // Either every record is marked or, after a rollback, none is.
  if (!denik.transaction()) {
    Zapamatuj(chyba, denik.lastError());
    return false;
  }
  q.prepare(QStringLiteral("UPDATE texty SET odeslano = 1 WHERE uid = ?"));
  for (const OdesilanyZaznam& o : zaznamy) {
    q.addBindValue(o.uid);
    if (!q.exec()) {
      Zapamatuj(chyba, q.lastError());
      denik.rollback();
      return false;
    }
  }
  if (denik.commit()) return true;
  Zapamatuj(chyba, denik.lastError());
  denik.rollback();
  return false;
}

int PocetNeodeslanych(const QSqlDatabase& denik, const QString& zak) {
  QSqlQuery q(denik);
  q.prepare(QStringLiteral("SELECT count(*) FROM texty WHERE odeslano = 0 AND zak = ?"));
  q.addBindValue(zak);
  if (!q.exec() || !q.next()) return -1;
  return q.value(0).toInt();
}
