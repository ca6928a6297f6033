/*
 * Reads the class-server settings of a [Trida] section, checks them and formats them for the
 * PostgreSQL driver and for messages. NactiNastaveniTridy fills the fields through Cti, adds
 * defaults and keeps the first problem Zkontroluj finds in chyba. Zapnuto, ConnectOptions and
 * Popis only read the stored fields.
 */
#include "core/trida/NastaveniTridy.h"

#include <QStringList>

#include "core/platform/Cp1250.h"
#include "core/platform/IniFile.h"

namespace {

constexpr char kSekce[] = "Trida";

// A missing key reads as empty; the bytes are taken as CP1250 and blanks at both ends are dropped.
QString Cti(const IniFile& ini, const char* klic) {
  return cp1250::ToQString(ini.ReadString(kSekce, klic, "")).trimmed();
}

// A value in libpq's quotes: the driver joins the options with spaces.
QString VUvozovkach(QString hodnota) {
  // Backslashes are doubled before apostrophes are escaped, else the backslash added for an
  // apostrophe would be doubled too: it's becomes 'it\'s'.
  hodnota.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
  return QLatin1Char('\'') + hodnota + QLatin1Char('\'');
}

QString Zkontroluj(const NastaveniTridy& n) {
  static const QStringList rezimy = {QStringLiteral("disable"),   QStringLiteral("allow"),
                                     QStringLiteral("prefer"),    QStringLiteral("require"),
                                     QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
  if (!rezimy.contains(n.sslmode))
    return QStringLiteral(
               "Nastavení třídy: SslMode=%1 není známý režim (platí disable, allow, prefer, require, "
               "verify-ca, verify-full).")
        .arg(n.sslmode);
  bool cislo = false;
  // An empty port passes; "0", "abc" and "70000" are refused.
  if (!n.port.isEmpty() && (n.port.toInt(&cislo) <= 0 || !cislo || n.port.toInt() > 65535))
    return QStringLiteral("Nastavení třídy: Port=%1 není číslo portu (1 až 65535).").arg(n.port);
  // The database driver splits its options at semicolons.
  for (const auto& [klic, hodnota] : {std::pair{"Host", n.host}, std::pair{"Databaze", n.databaze},
                                      std::pair{"Sluzba", n.sluzba}, std::pair{"SslRootCert", n.sslrootcert}})
    if (hodnota.contains(QLatin1Char(';')))
      return QStringLiteral("Nastavení třídy: %1 nesmí obsahovat středník.").arg(QLatin1String(klic));
  // Empty means every check passed; only the first problem found is reported.
  return {};
}

}  // namespace

bool NastaveniTridy::Zapnuto() const { return !host.isEmpty() || !sluzba.isEmpty(); }

QString NastaveniTridy::ConnectOptions() const {
  // With a service set this gives connect_timeout=3;sslmode='prefer';service='s'.
  QStringList o = {QStringLiteral("connect_timeout=3"), QStringLiteral("sslmode=") + VUvozovkach(sslmode)};
  if (!sslrootcert.isEmpty()) o << QStringLiteral("sslrootcert=") + VUvozovkach(sslrootcert);
  if (!sluzba.isEmpty()) o << QStringLiteral("service=") + VUvozovkach(sluzba);
  return o.join(QLatin1Char(';'));
}

QString NastaveniTridy::Popis() const {
  // Host skola, port 5433 and database tastovka give "skola:5433/tastovka"; without a host the
  // service is named and the port is left out.
  QString s = host.isEmpty() ? QStringLiteral("služba %1").arg(sluzba) : host;
  if (!port.isEmpty() && !host.isEmpty()) s += QLatin1Char(':') + port;
  if (!databaze.isEmpty()) s += QLatin1Char('/') + databaze;
  return s;
}

NastaveniTridy NactiNastaveniTridy(const IniFile& ini) {
  NastaveniTridy n;
  if (!ini.SectionExists(kSekce)) return n;
  n.host = Cti(ini, "Host");
  n.port = Cti(ini, "Port");
  n.databaze = Cti(ini, "Databaze");
  n.sluzba = Cti(ini, "Sluzba");
  const QString rezim = Cti(ini, "SslMode");
  // SslMode is lowercased, so "Require" passes the check; an empty value keeps prefer.
  if (!rezim.isEmpty()) n.sslmode = rezim.toLower();
  n.sslrootcert = Cti(ini, "SslRootCert");
  if (n.databaze.isEmpty() && n.sluzba.isEmpty()) n.databaze = QStringLiteral("tastovka");
  n.chyba = Zkontroluj(n);
  return n;
}

NastaveniTridy NactiNastaveniTridy(const IniFile& uzivatel, const std::string& systemovySoubor) {
  // The user's section replaces the system file's as a whole; keys are never mixed from both.
  if (uzivatel.SectionExists(kSekce)) return NactiNastaveniTridy(uzivatel);
  return NactiNastaveniTridy(IniFile(systemovySoubor));
}
