#include "core/trida/NeodeslaneZaznamy.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <map>

namespace {

constexpr char kSloupce[] =
    "id, uid, kdy, druh, lekce, qwertz, soubor, uhozy, spravne, chyby, doba_ms, uhozu_v_textu, rychlost_zdanliva, "
    "rychlost_absolutni, rychlost_min, rychlost_prumer, rychlost_max, rychlost_abs_prumer, frekvence_chyb, "
    "stupen_chyb, stupen_rychlosti, pokracovat, zkouska_hrube, zkouska_ciste, zkouska_cistych_za_minutu, "
    "zkouska_znamka, zkouska_uroven";

void Zapamatuj(QString* chyba, const QSqlError& e) {
  if (chyba) *chyba = e.databaseText().isEmpty() ? e.text() : e.databaseText();
}

ZaznamTextu Precti(const QSqlQuery& q) {
  ZaznamTextu z;
  z.id = q.value(0).toLongLong();
  z.kdy = QDateTime::fromString(q.value(2).toString(), Qt::ISODateWithMs).toUTC();
  z.druh = DruhZeJmena(q.value(3).toString()).value_or(ZaznamTextu::Druh::Soubor);
  z.cisloLekce = q.value(4).toInt();
  z.qwertz = q.value(5).toInt() != 0;
  z.soubor = q.value(6).toString();
  const auto cisla = z.Cisla();
  for (int k = 0; k < ZaznamTextu::kPocetCisel; ++k) *cisla[k] = q.value(7 + k).toInt();
  z.pokracovat = q.value(21).toInt() != 0;
  if (!q.isNull(22))
    z.zkouska = ZaznamTextu::Zkouska{q.value(22).toInt(), q.value(23).toInt(), q.value(24).toInt(), q.value(25).toInt(),
                                     q.value(26).toString()};
  return z;
}

}  // namespace

std::vector<OdesilanyZaznam> NeodeslaneZaznamy(const QSqlDatabase& denik, const QString& zak, int nejvic,
                                               QString* chyba) {
  std::vector<OdesilanyZaznam> r;
  QSqlQuery q(denik);
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT %1 FROM texty WHERE odeslano = 0 AND zak = ? ORDER BY id LIMIT ?")
                .arg(QLatin1String(kSloupce)));
  q.addBindValue(zak);
  q.addBindValue(nejvic);
  if (!q.exec()) {
    Zapamatuj(chyba, q.lastError());
    return r;
  }
  std::map<qint64, size_t> podleId;
  while (q.next()) {
    podleId[q.value(0).toLongLong()] = r.size();
    r.push_back({q.value(1).toString(), Precti(q)});
  }
  if (r.empty()) return r;
  QSqlQuery znaky(denik);
  znaky.setForwardOnly(true);
  znaky.prepare(
      QStringLiteral("SELECT text_id, znak, pocet FROM chyby_znaku WHERE text_id BETWEEN ? AND ? "
                     "ORDER BY text_id, znak"));
  znaky.addBindValue(podleId.begin()->first);
  znaky.addBindValue(podleId.rbegin()->first);
  if (!znaky.exec()) {
    Zapamatuj(chyba, znaky.lastError());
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
