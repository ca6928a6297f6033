#pragma once
#include <QString>
#include <string>

class IniFile;

// Where the class journal lives: a PostgreSQL server named the libpq way,
// by host, port and database or by a service of a libpq service file.
// No password is ever read from or written to a settings file.
struct NastaveniTridy {
  QString host;  // a name, an address or the folder of a Unix socket
  QString port;
  QString databaze;
  QString sluzba;  // a service of pg_service.conf
  QString sslmode = QStringLiteral("prefer");
  QString sslrootcert;
  // A value that cannot be used, in Czech naming the key; sign-in refuses
  // to start while it is set.
  QString chyba;

  // Whether a class server is configured at all.
  bool Zapnuto() const;
  // The libpq options beyond host, port and database: the connect timeout,
  // TLS and the service, quoted for libpq.
  QString ConnectOptions() const;
  // The server as the learner's messages name it.
  QString Popis() const;
};

// The section [Trida] of a settings file (keys Host, Port, Databaze, Sluzba,
// SslMode, SslRootCert); Zapnuto() is false when the section is missing. The
// database is "tastovka" unless a database or a service is named.
NastaveniTridy NactiNastaveniTridy(const IniFile& ini);

// The system-wide file a school deploys for every user of a computer.
inline const char* const kSystemoveNastaveniTridy = "/etc/tastovka/trida.ini";

// The user's own [Trida] when the settings file has that section, else the
// system-wide file's.
NastaveniTridy NactiNastaveniTridy(const IniFile& uzivatel, const std::string& systemovySoubor);
