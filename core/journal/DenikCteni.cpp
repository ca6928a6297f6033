// Reading the journal: every record whole (for the export), or only what
// the progress window draws.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "core/journal/Denik.h"
#include "core/journal/DenikSql.h"

using namespace denik;

namespace {

// Only what the progress window draws.
constexpr char kSloupcePrehledu[] =
    "id, kdy, druh, lekce, qwertz, uhozy, spravne, chyby, doba_ms, rychlost_absolutni, frekvence_chyb, stupen_chyb, "
    "stupen_rychlosti, pokracovat";

// Reads columns 0 to 4, which both column lists begin with. A kind name the program does not know
// is read as Soubor.
void CtiUvod(const QSqlQuery& q, ZaznamTextu& z) {
  z.id = q.value(0).toLongLong();
  z.kdy = KdyZDeniku(q.value(1).toString());
  z.druh = DruhZeJmena(q.value(2).toString()).value_or(ZaznamTextu::Druh::Soubor);
  z.cisloLekce = q.value(3).toInt();
  z.qwertz = q.value(4).toInt() != 0;
}

// The column positions follow kSloupcePrehledu.
ZaznamTextu ZaznamPrehledu(const QSqlQuery& q) {
  ZaznamTextu z;
  CtiUvod(q, z);
  z.uhozy = q.value(5).toInt();
  z.spravne = q.value(6).toInt();
  z.chyby = q.value(7).toInt();
  z.ms = q.value(8).toInt();
  z.rychlostAbsolutni = q.value(9).toInt();
  z.frekvenceChyb = q.value(10).toInt();
  z.stupenChyb = q.value(11).toInt();
  z.stupenRychlosti = q.value(12).toInt();
  z.pokracovat = q.value(13).toInt() != 0;
  return z;
}

// The texts in the order they were finished, and the errors per character
// of the last `sChybami` of them.
QSqlError Cti(const QSqlDatabase& db, const char* sloupce, ZaznamTextu (*radek)(const QSqlQuery&), qint64 sChybami,
              std::vector<ZaznamTextu>& r) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT %1 FROM texty ORDER BY kdy, id").arg(QLatin1String(sloupce))))
    return q.lastError();
  while (q.next()) r.push_back(radek(q));
  // An error partway through leaves r half filled; the member Cti clears it.
  if (q.lastError().isValid()) return q.lastError();

  // With 10 texts and sChybami 3, od is 7 and only the last three get a map entry. When sChybami
  // is at least the row count, od is 0 and every text takes its errors.
  const size_t od = r.size() > size_t(sChybami) ? r.size() - size_t(sChybami) : 0;
  std::unordered_map<qint64, size_t> podleId;
  for (size_t i = od; i < r.size(); ++i) podleId[r[i].id] = i;
  QSqlQuery znaky(db);
  znaky.setForwardOnly(true);
  // When every text is wanted, no subquery is needed. Otherwise the subquery picks the same last
  // sChybami ids, ordered by kdy and then id in reverse of r's order.
  const bool vse = od == 0;
  znaky.prepare(vse ? QStringLiteral("SELECT text_id, znak, pocet FROM chyby_znaku ORDER BY text_id, znak")
                    : QStringLiteral("SELECT text_id, znak, pocet FROM chyby_znaku WHERE text_id IN "
                                     "(SELECT id FROM texty ORDER BY kdy DESC, id DESC LIMIT ?) "
                                     "ORDER BY text_id, znak"));
  if (!vse) znaky.addBindValue(sChybami);
  if (!znaky.exec()) return znaky.lastError();
  while (znaky.next()) {
    const auto it = podleId.find(znaky.value(0).toLongLong());
    // Error rows of texts outside the wanted ones are skipped.
    if (it == podleId.end()) continue;
    r[it->second].chybyZnaku.push_back(
        {static_cast<unsigned char>(znaky.value(1).toInt()), static_cast<int32_t>(znaky.value(2).toInt())});
  }
  return znaky.lastError();
}

}  // namespace

namespace denik {

// The same leading columns as the overview read, then soubor at 5, the numbers from column 6 on,
// pokracovat at 20 and the copy-test figures at 21 to 25.
ZaznamTextu CelyZaznam(const QSqlQuery& q) {
  ZaznamTextu z;
  CtiUvod(q, z);
  z.soubor = q.value(5).toString();
  const auto cisla = z.Cisla();
  for (int k = 0; k < ZaznamTextu::kPocetCisel; ++k) *cisla[k] = q.value(6 + k).toInt();
  z.pokracovat = q.value(20).toInt() != 0;
  // The copy-test figures are NULL for every other kind of text, so zkouska is set only when
  // column 21 has a value.
  if (!q.isNull(21))
    z.zkouska = ZaznamTextu::Zkouska{q.value(21).toInt(), q.value(22).toInt(), q.value(23).toInt(), q.value(24).toInt(),
                                     q.value(25).toString()};
  return z;
}

}  // namespace denik

// The largest qint64 makes od 0, so every text gets its errors.
std::vector<ZaznamTextu> Denik::Zaznamy() { return Cti(kSloupce, CelyZaznam, std::numeric_limits<qint64>::max()); }

std::vector<ZaznamTextu> Denik::ZaznamyProPrehled(int sChybami) {
  // A negative count is read as 0, which gives LIMIT 0, so no errors are read.
  return Cti(kSloupcePrehledu, ZaznamPrehledu, std::max(sChybami, 0));
}

std::vector<ZaznamTextu> Denik::Cti(const char* sloupce, ZaznamTextu (*radek)(const QSqlQuery&), qint64 sChybami) {
  std::vector<ZaznamTextu> r;
  if (!Otevri()) return r;
  const QSqlError e = ::Cti(QSqlDatabase::database(spojeni_, false), sloupce, radek, sChybami, r);
  if (!e.isValid()) return r;
  // A partial result is never returned.
  r.clear();
  // A damaged file found while reading goes aside as at opening; the new
  // journal is empty.
  if (!PoPoskozeni(e)) Selhani(QStringLiteral("nelze přečíst"), Duvod(e));
  return r;
}
