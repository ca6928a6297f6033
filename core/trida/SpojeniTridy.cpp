/*
 * Signs an account of the class in to its PostgreSQL database and keeps the connection under a
 * name of its own. OtevriSpojeniTridy checks the settings, opens a named Qt connection and
 * verifies role and schema through OverTridu, turning libpq's failure messages into reasons with
 * DuvodSelhani. SpojeniTridy owns one such name: Prihlas opens it, Odhlas closes and unregisters
 * it, and Pripojeno and Databaze look it up.
 */
#include "core/trida/SpojeniTridy.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <utility>

namespace {

bool Obsahuje(const QString& text, const char* co) { return text.contains(QLatin1String(co), Qt::CaseInsensitive); }

// libpq names the reason only in its message.
QString DuvodSelhani(const QString& text, const NastaveniTridy& n, const QString& jmeno) {
  // The tests run in order and the first match wins; a role that does not exist reads as a wrong
  // name or password.
  if (Obsahuje(text, "password authentication failed") || Obsahuje(text, "no password supplied") ||
      (Obsahuje(text, "role \"") && Obsahuje(text, "does not exist")))
    return QStringLiteral("nesprávné jméno „%1“ nebo heslo").arg(jmeno);
  if (Obsahuje(text, "permission denied for database"))
    return QStringLiteral("účet „%1“ nepatří žákovi ani učiteli třídy").arg(jmeno);
  if (Obsahuje(text, "database \"") && Obsahuje(text, "does not exist"))
    return QStringLiteral("databáze „%1“ na něm neexistuje").arg(n.databaze);
  if (Obsahuje(text, "could not translate host name")) return QStringLiteral("počítač tohoto jména nelze najít");
  if (Obsahuje(text, "timeout expired")) return QStringLiteral("neodpověděl do 3 sekund");
  if (Obsahuje(text, "Connection refused") || Obsahuje(text, "No such file or directory"))
    return QStringLiteral("server neběží nebo nepřijímá spojení");
  if (Obsahuje(text, "Network is unreachable") || Obsahuje(text, "No route to host"))
    return QStringLiteral("síť k němu není dostupná");
  // This is tested before "SSL", so a certificate failure gets its own reason even when the
  // message mentions SSL.
  if (Obsahuje(text, "certificate")) return QStringLiteral("jeho certifikát nelze ověřit");
  if (Obsahuje(text, "SSL")) return QStringLiteral("šifrované spojení se nezdařilo");
  if (Obsahuje(text, "service")) return QStringLiteral("služba „%1“ není popsána").arg(n.sluzba);
  // Any other message is shown as libpq gave it, trimmed.
  return text.trimmed().isEmpty() ? QStringLiteral("neznámá chyba") : text.trimmed();
}

SpojeniTridy::Prihlaseni Chyba(const NastaveniTridy& n, const QString& duvod) {
  return {false, QStringLiteral("Přihlášení k serveru třídy %1 se nezdařilo: %2.").arg(n.Popis(), duvod)};
}

// The role must belong to the class and the database hold its schema.
SpojeniTridy::Prihlaseni OverTridu(QSqlDatabase& db, const NastaveniTridy& n, const QString& jmeno, bool* ucitel) {
  QSqlQuery q(db);
  // A failed query means the roles or tables are missing. Membership in either role admits the
  // account, and the first column gives the teacher flag.
  if (!q.exec(QStringLiteral("SELECT pg_has_role('tastovka_teacher', 'MEMBER'), pg_has_role('tastovka_pupil', "
                             "'MEMBER'), (SELECT max(verze) FROM verze_schematu)")) ||
      !q.next())
    return Chyba(n, QStringLiteral("databáze není připravena pro třídu (chybí role nebo tabulky; připraví ji "
                                   "příkaz tastovka-trida)"));
  const bool jeUcitel = q.value(0).toBool();
  if (!jeUcitel && !q.value(1).toBool())
    return Chyba(n, QStringLiteral("účet „%1“ nepatří žákovi ani učiteli třídy").arg(jmeno));
  // Only the exact version passes; a newer or an older one is refused.
  if (q.value(2).toInt() != kVerzeSchematuTridy)
    return Chyba(n, QStringLiteral("databáze má jinou verzi tabulek třídy (%1, tento program zná %2)")
                        .arg(q.value(2).toInt())
                        .arg(kVerzeSchematuTridy));
  if (ucitel) *ucitel = jeUcitel;
  return {true, {}};
}

}  // namespace

QString NoveJmenoSpojeniTridy() {
  static QAtomicInt citac;
  // The atomic counter keeps names unique across threads and instances: trida-0, trida-1 and so
  // on.
  return QStringLiteral("trida-%1").arg(citac.fetchAndAddRelaxed(1));
}

SpojeniTridy::Prihlaseni OtevriSpojeniTridy(const NastaveniTridy& n, const QString& nazev, const QString& jmeno,
                                            const QString& heslo, bool* ucitel) {
  // chyba already names the key, so it goes out without the server prefix.
  if (!n.chyba.isEmpty()) return {false, n.chyba};
  if (jmeno.trimmed().isEmpty()) return Chyba(n, QStringLiteral("není zadáno jméno"));
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
    return Chyba(n, QStringLiteral("v počítači chybí ovladač databáze PostgreSQL (balíček libqt6sql6-psql)"));
  // Registers the connection under nazev, the name every later lookup uses.
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nazev);
  db.setHostName(n.host);
  if (!n.port.isEmpty()) db.setPort(n.port.toInt());
  db.setDatabaseName(n.databaze);
  db.setUserName(jmeno);
  db.setPassword(heslo);
  db.setConnectOptions(n.ConnectOptions());
  if (!db.open(jmeno, heslo)) return Chyba(n, DuvodSelhani(db.lastError().databaseText(), n, jmeno));
  SpojeniTridy::Prihlaseni p = OverTridu(db, n, jmeno, ucitel);
  // A connection that opened but failed the check is closed.
  if (!p.ok) db.close();
  return p;
}

SpojeniTridy::SpojeniTridy(NastaveniTridy nastaveni)
    : nastaveni_(std::move(nastaveni)), spojeni_(NoveJmenoSpojeniTridy()) {}

SpojeniTridy::~SpojeniTridy() { Odhlas(); }

SpojeniTridy::Prihlaseni SpojeniTridy::Prihlas(const QString& jmeno, const QString& heslo) {
  // Starts from nothing, so a second sign-in never keeps the previous account or teacher flag.
  Odhlas();
  Prihlaseni p = OtevriSpojeniTridy(nastaveni_, spojeni_, jmeno, heslo, &ucitel_);
  // On failure, Odhlas also unregisters the connection that OtevriSpojeniTridy may have added.
  if (p.ok)
    jmeno_ = jmeno;
  else
    Odhlas();
  return p;
}

void SpojeniTridy::Odhlas() {
  jmeno_.clear();
  ucitel_ = false;
  if (!QSqlDatabase::contains(spojeni_)) return;
  {
    // The handle lives in its own block, so no copy of the connection remains when removeDatabase
    // runs.
    QSqlDatabase db = QSqlDatabase::database(spojeni_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(spojeni_);
}

bool SpojeniTridy::Pripojeno() const {
  // Passing false keeps database() from opening the connection, so this only reports its state.
  return QSqlDatabase::contains(spojeni_) && QSqlDatabase::database(spojeni_, false).isOpen();
}

QSqlDatabase SpojeniTridy::Databaze() const {
  return QSqlDatabase::contains(spojeni_) ? QSqlDatabase::database(spojeni_, false) : QSqlDatabase();
}
