/*
 * Builds the teacher's overview of the class from a single query over all pupils and exports it as
 * CSV. PrehledTridy binds the start of the week, runs kDotaz and turns each row into a RadekTridy.
 * Helpers map null columns to empty optionals, the two speed averages to a trend and the character
 * codes to text. TridaDoCsv formats those rows, guarding text fields against formulas and quoting
 * them.
 */
#include "core/trida/PrehledTridy.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>

#include "core/platform/Cp1250.h"

namespace {

// One pass over the pupils, each pupil's figures read through the index of
// their texts by time.
constexpr char kDotaz[] = R"(
SELECT z.zak,
  (SELECT max(t.lekce) FROM texty t WHERE t.zak = z.zak AND t.druh = 'lekce'),
  (SELECT count(*) FROM texty t WHERE t.zak = z.zak AND t.kdy >= ?::timestamptz),
  posl.rychlost_absolutni, posl.frekvence_chyb,
  to_char(posl.kdy AT TIME ZONE 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"'),
  tr.nove, tr.starsi,
  (SELECT string_agg(w.znak::text, ',' ORDER BY w.soucet DESC, w.znak)
     FROM (SELECT u.znak, sum(u.pocet) AS soucet
             FROM (SELECT t.chyby_znaky, t.chyby_pocty FROM texty t WHERE t.zak = z.zak
                    ORDER BY t.kdy DESC LIMIT 50) p,
                  unnest(p.chyby_znaky, p.chyby_pocty) AS u(znak, pocet)
            WHERE u.pocet > 0
            GROUP BY u.znak ORDER BY soucet DESC, u.znak LIMIT 5) w),
  ex.zkouska_hrube, ex.zkouska_ciste, ex.zkouska_cistych_za_minutu, ex.zkouska_znamka, ex.zkouska_uroven
FROM zaci z
LEFT JOIN LATERAL (SELECT t.rychlost_absolutni, t.frekvence_chyb, t.kdy FROM texty t WHERE t.zak = z.zak
                    ORDER BY t.kdy DESC LIMIT 1) posl ON true
LEFT JOIN LATERAL (SELECT avg(x.rychlost_absolutni) FILTER (WHERE x.n <= 5) AS nove,
                          avg(x.rychlost_absolutni) FILTER (WHERE x.n > 5) AS starsi
                     FROM (SELECT t.rychlost_absolutni, row_number() OVER (ORDER BY t.kdy DESC) AS n
                             FROM texty t WHERE t.zak = z.zak ORDER BY t.kdy DESC LIMIT 10) x) tr ON true
LEFT JOIN LATERAL (SELECT t.zkouska_hrube, t.zkouska_ciste, t.zkouska_cistych_za_minutu, t.zkouska_znamka,
                          t.zkouska_uroven
                     FROM texty t WHERE t.zak = z.zak AND t.druh = 'opis' AND t.zkouska_znamka IS NOT NULL
                    ORDER BY t.zkouska_znamka, t.zkouska_cistych_za_minutu DESC, t.kdy DESC LIMIT 1) ex ON true
ORDER BY z.zak
)";

// Monday 00:00 of the local week of `ted`.
QDateTime ZacatekTydne(const QDateTime& ted) {
  const QDate den = ted.toLocalTime().date();
  // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Thursday steps back 3 days and a Sunday
  // 6; the result is local midnight.
  return QDateTime(den.addDays(1 - den.dayOfWeek()), QTime(0, 0));
}

// A change of the mean speed by more than a twentieth counts.
int Trend(const QVariant& nove, const QVariant& starsi) {
  // With fewer than six texts the older average is null, so the trend is 0.
  if (nove.isNull() || starsi.isNull()) return 0;
  const double a = nove.toDouble(), b = starsi.toDouble();
  // With an older average of 200, a newer one of 211 gives +1, 209 gives 0 and 189 gives -1.
  if (a > b * 1.05) return 1;
  if (a < b * 0.95) return -1;
  return 0;
}

QString Znaky(const QString& kody) {
  QString r;
  // Each comma-separated code is taken as a CP1250 byte and converted to its Unicode character.
  for (const QString& k : kody.split(QLatin1Char(','), Qt::SkipEmptyParts))
    r += QChar(cp1250::ToUnicode(static_cast<unsigned char>(k.toInt())));
  return r;
}

std::optional<int> Cislo(const QVariant& v) {
  // Keeps a null column apart from a real 0.
  if (v.isNull()) return std::nullopt;
  return v.toInt();
}

QString PoleCsv(QString s, bool text) {
  // A spreadsheet runs a field that begins like a formula.
  if (text && !s.isEmpty() && QStringLiteral("=+-@").contains(s.front())) s.prepend(QLatin1Char('\''));
  // Numbers are passed with text=false and never get the prefix. A field is quoted only when it
  // holds a semicolon, quote or line break, with inner quotes doubled: a"b gives "a""b".
  if (!s.contains(QLatin1Char(';')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n')) &&
      !s.contains(QLatin1Char('\r')))
    return s;
  s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + s + QLatin1Char('"');
}

}  // namespace

std::vector<RadekTridy> PrehledTridy(const QSqlDatabase& db, const QDateTime& ted, QString* chyba) {
  std::vector<RadekTridy> r;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  q.prepare(QLatin1String(kDotaz));
  // The week start goes as UTC ISO text for the query's timestamptz cast.
  q.addBindValue(ZacatekTydne(ted).toUTC().toString(Qt::ISODateWithMs));
  if (!q.exec()) {
    if (chyba)
      *chyba = q.lastError().databaseText().trimmed().isEmpty() ? q.lastError().text()
                                                                : q.lastError().databaseText().trimmed();
    return r;
  }
  // Column indexes follow kDotaz's select list: 1 lesson, 2 texts this week, 3 and 4 the last
  // text, 5 its time, 6 and 7 the averages, 8 the codes, 9 to 13 the test.
  while (q.next()) {
    RadekTridy d;
    d.zak = q.value(0).toString();
    // A pupil with no lesson text gets a null maximum, which reads as 0.
    d.lekce = q.value(1).toInt();
    d.textuTentoTyden = q.value(2).toInt();
    d.rychlost = Cislo(q.value(3));
    d.chybovost = Cislo(q.value(4));
    // Column 5 is null for a pupil without a text, which leaves posledni null.
    if (!q.isNull(5)) d.posledni = QDateTime::fromString(q.value(5).toString(), Qt::ISODateWithMs).toUTC();
    d.trend = Trend(q.value(6), q.value(7));
    d.nejslabsiZnaky = Znaky(q.value(8).toString());
    // Only graded copy tests are joined, so a null grade in column 12 means there is no test at
    // all.
    if (!q.isNull(12))
      d.zkouska = ZaznamTextu::Zkouska{q.value(9).toInt(), q.value(10).toInt(), q.value(11).toInt(),
                                       q.value(12).toInt(), q.value(13).toString()};
    r.push_back(std::move(d));
  }
  return r;
}

QByteArray TridaDoCsv(const std::vector<RadekTridy>& radky) {
  QString text = QStringLiteral(
      "zak;lekce;textu_tento_tyden;rychlost;chybovost_promile;trend;nejslabsi_znaky;zkouska_znamka;"
      "zkouska_cistych_za_minutu;zkouska_uroven;posledni_text_utc\r\n");
  // A missing figure gives an empty field, not 0.
  const auto n = [](const std::optional<int>& v) { return v ? QString::number(*v) : QString(); };
  for (const RadekTridy& d : radky) {
    const QStringList pole = {PoleCsv(d.zak, true),
                              QString::number(d.lekce),
                              QString::number(d.textuTentoTyden),
                              n(d.rychlost),
                              n(d.chybovost),
                              QString::number(d.trend),
                              PoleCsv(d.nejslabsiZnaky, true),
                              d.zkouska ? QString::number(d.zkouska->znamka) : QString(),
                              d.zkouska ? QString::number(d.zkouska->cistychZaMinutu) : QString(),
                              PoleCsv(d.zkouska ? d.zkouska->uroven : QString(), true),
                              d.posledni.isValid() ? d.posledni.toUTC().toString(Qt::ISODateWithMs) : QString()};
    text += pole.join(QLatin1Char(';')) + QStringLiteral("\r\n");
  }
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
