#include "core/journal/DenikSql.h"

#include <QDate>

namespace denik {

QString KdyDoDeniku(const QDateTime& kdy) { return kdy.toUTC().toString(Qt::ISODateWithMs); }

// The journal writes every time as "yyyy-MM-ddTHH:mm:ss.zzzZ": read that
// directly (Qt's parser costs most of the time of a long journal's read),
// anything else through Qt's parser.
QDateTime KdyZDeniku(const QString& s) {
  auto cislo = [&s](int od, int delka) {
    int n = 0;
    for (int i = od; i < od + delka; ++i) {
      const char16_t c = s[i].unicode();
      if (c < u'0' || c > u'9') return -1;
      n = n * 10 + (c - u'0');
    }
    return n;
  };
  if (s.size() == 24 && s[4] == u'-' && s[7] == u'-' && s[10] == u'T' && s[13] == u':' && s[16] == u':' &&
      s[19] == u'.' && s[23] == u'Z') {
    const QDate datum(cislo(0, 4), cislo(5, 2), cislo(8, 2));
    const int hodina = cislo(11, 2), minuta = cislo(14, 2), sekunda = cislo(17, 2), ms = cislo(20, 3);
    if (datum.isValid() && hodina >= 0 && hodina < 24 && minuta >= 0 && minuta < 60 && sekunda >= 0 && sekunda < 60 &&
        ms >= 0) {
      constexpr qint64 kDenEpochy = 2440588;  // the Julian day of 1970-01-01
      const qint64 denMs = ((qint64(hodina) * 60 + minuta) * 60 + sekunda) * 1000 + ms;
      return QDateTime::fromMSecsSinceEpoch((datum.toJulianDay() - kDenEpochy) * 86400000 + denMs, Qt::UTC);
    }
  }
  return QDateTime::fromString(s, Qt::ISODateWithMs).toUTC();
}

// SQLite's primary result code of a failed statement.
namespace {

int Kod(const QSqlError& e) { return e.nativeErrorCode().toInt() & 0xff; }

}  // namespace

bool JePoskozeni(const QSqlError& e) {
  const int kod = Kod(e);
  return kod == 11 /* SQLITE_CORRUPT */ || kod == 26 /* SQLITE_NOTADB */;
}

QString Duvod(const QSqlError& e) {
  switch (Kod(e)) {
    case 13: return QStringLiteral("na disku není volné místo");
    case 3:
    case 8:
    case 23: return QStringLiteral("chybí oprávnění k zápisu");
    case 14: return QStringLiteral("soubor nelze otevřít ani vytvořit (chybí složka nebo oprávnění)");
    case 5:
    case 6: return QStringLiteral("deník právě zapisuje jiná kopie programu");
    case 10: return QStringLiteral("chyba při čtení či zápisu na disk");
    default: break;
  }
  const QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
  return text.isEmpty() ? QStringLiteral("neznámá chyba databáze") : text;
}

}  // namespace denik
