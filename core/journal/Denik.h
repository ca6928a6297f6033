#pragma once
#include <QSqlError>
#include <QString>
#include <vector>

#include "core/journal/ZaznamTextu.h"

class QSqlQuery;

// The learner's journal: every finished text, kept in an SQLite file
// (journal.sqlite beside the settings file). The file is opened when first
// needed, never on the keystroke path.
//
// Nothing the learner typed is lost to a fault: a record that cannot be
// written now waits in memory and goes in with the next one or at exit,
// and what cannot be written even then waits in a file beside the journal
// until the next open; a file that is no database, or a damaged one (found
// at opening after an unclean end, else by the first statement that meets
// the damage), is moved aside under a dated
// name and a new journal started; a journal another copy of the program is
// writing is waited for.
class Denik {
 public:
  explicit Denik(QString soubor);
  ~Denik();
  Denik(const Denik&) = delete;
  Denik& operator=(const Denik&) = delete;

  const QString& Soubor() const { return soubor_; }

  // Opens the journal if it is not open yet; false when it cannot be used
  // now (Problem() says why).
  bool Otevri();
  bool JeOtevreny() const { return otevreny_; }

  // Who types from now on: the pupil signed in to the class, empty when
  // working alone. Each text keeps the name it was typed under.
  void NastavPisatele(const QString& zak) { pisatel_ = zak; }
  const QString& Pisatel() const { return pisatel_; }

  // Records a text: the waiting records first, then this one, each in one
  // transaction. What cannot be written waits. True when nothing waits.
  bool Zapis(const ZaznamTextu& z);
  // Writes the waiting records (at the next text or at exit).
  bool DopisCekajici();
  // Writes many records in one transaction: for a generated or imported
  // journal, not for the learner's texts.
  bool ZapisVse(const std::vector<ZaznamTextu>& zaznamy);
  int Cekajici() const { return static_cast<int>(cekajici_.size()); }
  // At exit: the records that still cannot be written are put in a small
  // file beside the journal (together with any that wait there already)
  // and taken in at the next open. False when even that file cannot be
  // written.
  bool OdlozCekajici();
  // Where the records wait between runs of the program.
  QString SouborCekajicich() const;

  // Every recorded text in the order it was finished, the errors per
  // character with each. Empty when the journal cannot be read.
  std::vector<ZaznamTextu> Zaznamy();
  // What the progress window draws, read quickly: every text in the order
  // it was finished with when, what, the figures and the grades, but no
  // file name nor copy-test figures; the errors per character only with
  // the last `sChybami` texts.
  std::vector<ZaznamTextu> ZaznamyProPrehled(int sChybami);
  // Forgets every text; waiting records are dropped too.
  bool Smaz();

  // The last fault in Czech, naming the file and the reason; empty when
  // the last operation went well.
  const QString& Problem() const { return problem_; }
  // A fault the learner has not been told of yet, once; then empty until
  // a write succeeds again and a new fault comes.
  QString NoveHlaseni();
  // Where a damaged journal was moved, empty when none was.
  const QString& OdlozenySoubor() const { return odlozeny_; }

  // How long a write waits for another program's lock.
  void NastavCekaniNaZamek(int ms) { cekaniMs_ = ms; }

  // The schema version this program writes.
  static int VerzeSchematu();

 private:
  bool Pripoj();
  void Odpoj();
  enum class Stav { Pripraven, Chyba, Poskozen };
  Stav Pripravit();
  bool OdlozPoskozeny();
  bool ZapisJeden(const ZaznamTextu& z, const QString& zak);
  bool PoPoskozeni(const QSqlError& e);
  std::vector<ZaznamTextu> Cti(const char* sloupce, ZaznamTextu (*radek)(const QSqlQuery&), qint64 sChybami);
  void PrevezmiOdlozene();
  QSqlError ZapisDavku(const std::vector<ZaznamTextu>& zaznamy, const QString& zak, bool jenNezapsane);
  bool JeZapsany(const ZaznamTextu& z, QSqlError* chyba);
  QSqlError VlozZaznam(const ZaznamTextu& z, const QString& zak, bool transakce);
  void Selhani(const QString& proc, const QString& duvod);

  QString soubor_;
  QString spojeni_;
  bool otevreny_ = false;
  bool hlaseno_ = false;
  bool prevzato_ = false;
  int cekaniMs_ = 5000;
  QString problem_;
  QString hlaseni_;
  QString odlozeny_;
  struct CekajiciZaznam {
    ZaznamTextu zaznam;
    QString zak;
  };
  QString pisatel_;
  std::vector<CekajiciZaznam> cekajici_;
};
