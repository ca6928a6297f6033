/*
 * Moves pupils' text records between this program and the class server's texty table: VlozNaServer
 * inserts a batch in one transaction, and ZaznamyZaka reads one pupil's records back. Both use the
 * column list kSloupce, so the bind order in Navaz and the result indices in ZaznamyZaka must
 * follow its order. The per-character error counts travel as two parallel SQL arrays, written by
 * Pole and read back by ChybyZPoli. Errors are reported through an optional out string, taken from
 * the server's own message when it gave one.
 */
#include "core/trida/ZaznamyNaServeru.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// Twenty-five columns. The insert puts id before them and the two error arrays after them. The
// read drops the leading "kdy, " and formats that column itself.
constexpr char kSloupce[] =
    "kdy, druh, lekce, qwertz, soubor, uhozy, spravne, chyby, doba_ms, uhozu_v_textu, rychlost_zdanliva, "
    "rychlost_absolutni, rychlost_min, rychlost_prumer, rychlost_max, rychlost_abs_prumer, frekvence_chyb, "
    "stupen_chyb, stupen_rychlosti, pokracovat, zkouska_hrube, zkouska_ciste, zkouska_cistych_za_minutu, "
    "zkouska_znamka, zkouska_uroven";

QString Text(const QSqlError& e) {
  // Uses the server's own message, and falls back to the driver's text when the server gave none.
  return e.databaseText().trimmed().isEmpty() ? e.text().trimmed() : e.databaseText().trimmed();
}

// An SQL array literal of the error counts, one of the codes and one of the
// counts.
std::pair<QString, QString> Pole(const std::vector<ChybneZnaky::Polozka>& chyby) {
  QStringList znaky, pocty;
  for (const auto& p : chyby) {
    znaky << QString::number(p.znak);
    pocty << QString::number(p.pocet);
  }
  // Two entries {code 101, count 3} and {code 97, count 1} give {101,97} and {3,1}. No entries
  // give {}, an empty array.
  return {QLatin1Char('{') + znaky.join(QLatin1Char(',')) + QLatin1Char('}'),
          QLatin1Char('{') + pocty.join(QLatin1Char(',')) + QLatin1Char('}')};
}

void Navaz(QSqlQuery& q, const OdesilanyZaznam& o) {
  const ZaznamTextu& z = o.zaznam;
  const QVariant nic;
  q.addBindValue(o.uid);
  // Sent as UTC text with milliseconds and cast to timestamptz by the insert, so the local time
  // zone of this computer does not matter.
  q.addBindValue(z.kdy.toUTC().toString(Qt::ISODateWithMs));
  q.addBindValue(JmenoDruhu(z.druh));
  q.addBindValue(z.cisloLekce);
  q.addBindValue(z.qwertz);
  // A null file name goes as an empty string, not as SQL NULL.
  q.addBindValue(z.soubor.isNull() ? QString(QLatin1String("")) : z.soubor);
  // The numbers must come in the column order of kSloupce, from uhozy to stupen_rychlosti.
  // ZaznamyZaka reads them back into the same slots, columns 5 to 18.
  for (const int32_t cislo : z.Cisla()) q.addBindValue(cislo);
  q.addBindValue(z.pokracovat);
  // Without an exam, all five exam columns get an invalid QVariant, which binds NULL. ZaknamyZaka
  // tells the two cases apart by zkouska_hrube alone.
  q.addBindValue(z.zkouska ? QVariant(z.zkouska->hrube) : nic);
  q.addBindValue(z.zkouska ? QVariant(z.zkouska->ciste) : nic);
  q.addBindValue(z.zkouska ? QVariant(z.zkouska->cistychZaMinutu) : nic);
  q.addBindValue(z.zkouska ? QVariant(z.zkouska->znamka) : nic);
  q.addBindValue(z.zkouska ? QVariant(z.zkouska->uroven) : nic);
  const auto [znaky, pocty] = Pole(z.chybyZnaku);
  q.addBindValue(znaky);
  q.addBindValue(pocty);
}

std::vector<ChybneZnaky::Polozka> ChybyZPoli(const QString& znaky, const QString& pocty) {
  std::vector<ChybneZnaky::Polozka> r;
  // array_to_string gives an empty string for an empty array, which splits into no items. Extra
  // items in the longer of the two lists are dropped.
  const QStringList z = znaky.split(QLatin1Char(','), Qt::SkipEmptyParts);
  const QStringList p = pocty.split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < z.size() && i < p.size(); ++i)
    r.push_back({static_cast<unsigned char>(z[i].toInt()), static_cast<int32_t>(p[i].toInt())});
  return r;
}

}  // namespace

bool VlozNaServer(QSqlDatabase db, const std::vector<OdesilanyZaznam>& zaznamy, QString* chyba) {
  if (zaznamy.empty()) return true;
  // Any failure rolls the whole batch back, so part of a batch never stays on the server.
  auto selhani = [&](const QSqlError& e) {
    if (chyba) *chyba = Text(e);
    db.rollback();
    return false;
  };
  if (!db.transaction()) return selhani(db.lastError());
  QSqlQuery q(db);
  // The id is the key: what the server has already stays as it is.
  if (!q.prepare(QStringLiteral("INSERT INTO texty(id, %1, chyby_znaky, chyby_pocty) VALUES (?::uuid, "
                                "?::timestamptz%2, ?::smallint[], ?::integer[]) ON CONFLICT (id) DO NOTHING")
                     .arg(QLatin1String(kSloupce), QStringLiteral(", ?").repeated(24))))
    return selhani(q.lastError());
  // One prepared statement serves every record. Navaz must bind exactly as many values as the 28
  // placeholders: the uuid, the timestamp, 24 more columns and the two arrays.
  for (const OdesilanyZaznam& o : zaznamy) {
    Navaz(q, o);
    if (!q.exec()) return selhani(q.lastError());
  }
  if (!db.commit()) return selhani(db.lastError());
  return true;
}

std::vector<ZaznamTextu> ZaznamyZaka(const QSqlDatabase& db, const QString& zak, QString* chyba) {
  std::vector<ZaznamTextu> r;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  // Column 0 is kdy, formatted by the server as ISO 8601 UTC with milliseconds. mid(5) drops "kdy,
  // ", so columns 1 to 24 are druh through zkouska_uroven and 25 and 26 are the arrays. Rows with
  // equal kdy are ordered by prijato.
  q.prepare(QStringLiteral("SELECT to_char(kdy AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), %1, "
                           "array_to_string(chyby_znaky, ','), array_to_string(chyby_pocty, ',') "
                           "FROM texty WHERE zak = ? ORDER BY kdy, prijato")
                .arg(QLatin1String(kSloupce).mid(5)));
  q.addBindValue(zak);
  // On failure the result is empty and *chyba is set. An empty result without an error leaves
  // *chyba untouched.
  if (!q.exec()) {
    if (chyba) *chyba = Text(q.lastError());
    return r;
  }
  while (q.next()) {
    ZaznamTextu z;
    // The ids are 1, 2, 3 and so on by position in the result, not the server's uuid.
    z.id = static_cast<int64_t>(r.size()) + 1;
    z.kdy = QDateTime::fromString(q.value(0).toString(), Qt::ISODateWithMs).toUTC();
    // A kind name this program does not know becomes Soubor.
    z.druh = DruhZeJmena(q.value(1).toString()).value_or(ZaznamTextu::Druh::Soubor);
    z.cisloLekce = q.value(2).toInt();
    z.qwertz = q.value(3).toBool();
    z.soubor = q.value(4).toString();
    const auto cisla = z.Cisla();
    for (int k = 0; k < ZaznamTextu::kPocetCisel; ++k) *cisla[k] = q.value(5 + k).toInt();
    z.pokracovat = q.value(19).toBool();
    // A non-null zkouska_hrube (column 20) means the record had an exam.
    if (!q.isNull(20))
      z.zkouska = ZaznamTextu::Zkouska{q.value(20).toInt(), q.value(21).toInt(), q.value(22).toInt(),
                                       q.value(23).toInt(), q.value(24).toString()};
    z.chybyZnaku = ChybyZPoli(q.value(25).toString(), q.value(26).toString());
    r.push_back(std::move(z));
  }
  return r;
}
