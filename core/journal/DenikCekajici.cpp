// Records that could not be written before the program ended wait in a
// small CSV file beside the journal and go in at the next open.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "core/journal/Denik.h"
#include "core/journal/DenikSql.h"

using namespace denik;

QString Denik::SouborCekajicich() const {
  const QFileInfo info(soubor_);
  return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-cekajici.csv");
}

bool Denik::OdlozCekajici() {
  if (cekajici_.empty()) return true;
  const QString cesta = SouborCekajicich();
  std::vector<ZaznamTextu> vse;
  QFile stary(cesta);
  if (stary.exists()) {
    // Records of an earlier run still wait there: they stay, before these.
    QString chyba;
    std::optional<std::vector<ZaznamTextu>> drivejsi;
    if (stary.open(QIODevice::ReadOnly)) drivejsi = ZaznamyZCsv(stary.readAll(), &chyba);
    if (!drivejsi) {
      problem_ = QStringLiteral("Soubor čekajících záznamů %1 nelze přečíst, a proto ani doplnit (%2).")
                     .arg(QDir::toNativeSeparators(cesta), chyba.isEmpty() ? stary.errorString() : chyba);
      return false;
    }
    vse = std::move(*drivejsi);
  }
  // Who typed them is not kept there: taken in later, they stay on this
  // computer, as texts typed alone do.
  for (const CekajiciZaznam& c : cekajici_) vse.push_back(c.zaznam);
  const QByteArray data = ZaznamyDoCsv(vse);
  QSaveFile f(cesta);
  if (f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.commit()) {
    cekajici_.clear();
    return true;
  }
  problem_ = QStringLiteral("Soubor čekajících záznamů %1 nelze zapsat (%2).")
                 .arg(QDir::toNativeSeparators(cesta), f.errorString());
  return false;
}

// The waiting records go in in one transaction, only those not in the
// journal yet: the program may have ended after writing them but before
// removing the file. Then the file goes.
void Denik::PrevezmiOdlozene() {
  if (prevzato_) return;
  const QString cesta = SouborCekajicich();
  QFile f(cesta);
  if (!f.exists()) {
    prevzato_ = true;
    return;
  }
  QString chyba;
  std::optional<std::vector<ZaznamTextu>> zaznamy;
  if (f.open(QIODevice::ReadOnly)) zaznamy = ZaznamyZCsv(f.readAll(), &chyba);
  f.close();
  if (!zaznamy) {
    // Left as it is, for the learner to see; the journal goes on.
    prevzato_ = true;
    problem_ = QStringLiteral(
                   "Čekající záznamy psaní v souboru %1 nelze převzít do deníku (%2). Soubor zůstává "
                   "beze změny.")
                   .arg(QDir::toNativeSeparators(cesta), chyba.isEmpty() ? f.errorString() : chyba);
    if (!hlaseno_) {
      hlaseni_ = problem_;
      hlaseno_ = true;
    }
    return;
  }
  const QSqlError e = ZapisDavku(*zaznamy, QString(), true);
  if (e.isValid()) {
    // Tried again at the next open.
    Selhani(QStringLiteral("nelze zapsat"), Duvod(e));
    Odpoj();
    return;
  }
  prevzato_ = true;
  QFile::remove(cesta);
}

// The same text finished at the same moment with the same figures.
bool Denik::JeZapsany(const ZaznamTextu& z, QSqlError* chyba) {
  QSqlQuery q(QSqlDatabase::database(spojeni_, false));
  q.prepare(
      QStringLiteral("SELECT 1 FROM texty WHERE kdy = ? AND druh = ? AND lekce = ? AND soubor = ? AND "
                     "uhozy = ? AND chyby = ? AND doba_ms = ? LIMIT 1"));
  for (const QVariant& v :
       QVariantList{KdyDoDeniku(z.kdy), JmenoDruhu(z.druh), z.cisloLekce,
                    z.soubor.isNull() ? QString(QLatin1String("")) : z.soubor, z.uhozy, z.chyby, z.ms})
    q.addBindValue(v);
  if (!q.exec()) {
    *chyba = q.lastError();
    return false;
  }
  return q.next();
}
