/*
 * Turns a finished text's result into the journal's record and moves records to and from a
 * semicolon-separated CSV file. The fourteen plain figures are reached through one pointer list,
 * so the CSV row writer and the row reader walk them in the same order, which must match the
 * header's columns 6 to 19. Export builds rows with Radek, quotes fields with Pole and prefixes a
 * byte-order mark. Import strips that mark, splits the text with Rozdel, demands the exact header
 * and turns each later row back with ZRadku, failing the whole import on the first bad row.
 */
#include "core/journal/ZaznamTextu.h"

#include <QStringList>

#include <algorithm>
#include <climits>

#include "core/drill/VysledekTextu.h"
#include "core/exam/Opis.h"
#include "core/platform/Cp1250.h"

namespace {

// The one list of the figures, for a record and for a const one.
template <class Zaznam>
auto UkazateleCisel(Zaznam& z) {
  // Called with a const record it yields pointers to const, so one list serves both Cisla
  // overloads; a figure added here needs kPocetCisel, the header and the fixed column indices in
  // ZRadku kept in step.
  return std::array{&z.uhozy,
                    &z.spravne,
                    &z.chyby,
                    &z.ms,
                    &z.uhozuVTextu,
                    &z.rychlostZdanliva,
                    &z.rychlostAbsolutni,
                    &z.rychlostMin,
                    &z.rychlostPrumer,
                    &z.rychlostMax,
                    &z.rychlostAbsPrumer,
                    &z.frekvenceChyb,
                    &z.stupenChyb,
                    &z.stupenRychlosti};
}

}  // namespace

std::array<int32_t*, ZaznamTextu::kPocetCisel> ZaznamTextu::Cisla() { return UkazateleCisel(*this); }

std::array<int32_t, ZaznamTextu::kPocetCisel> ZaznamTextu::Cisla() const {
  std::array<int32_t, kPocetCisel> r{};
  const auto ukazatele = UkazateleCisel(*this);
  for (int k = 0; k < kPocetCisel; ++k) r[k] = *ukazatele[k];
  return r;
}

bool ZaznamTextu::operator==(const ZaznamTextu& o) const {
  // The error lists are compared as (znak, pocet) pairs in order, so the same counts listed in
  // another order are unequal.
  auto polozky = [](const std::vector<ChybneZnaky::Polozka>& v) {
    std::vector<std::pair<int, int>> r;
    r.reserve(v.size());
    for (const auto& p : v) r.emplace_back(p.znak, p.pocet);
    return r;
  };
  return id == o.id && kdy == o.kdy && druh == o.druh && cisloLekce == o.cisloLekce && qwertz == o.qwertz &&
         soubor == o.soubor && uhozy == o.uhozy && spravne == o.spravne && chyby == o.chyby && ms == o.ms &&
         uhozuVTextu == o.uhozuVTextu && rychlostZdanliva == o.rychlostZdanliva &&
         rychlostAbsolutni == o.rychlostAbsolutni && rychlostMin == o.rychlostMin &&
         rychlostPrumer == o.rychlostPrumer && rychlostMax == o.rychlostMax &&
         rychlostAbsPrumer == o.rychlostAbsPrumer && frekvenceChyb == o.frekvenceChyb && stupenChyb == o.stupenChyb &&
         stupenRychlosti == o.stupenRychlosti && pokracovat == o.pokracovat && zkouska == o.zkouska &&
         polozky(chybyZnaku) == polozky(o.chybyZnaku);
}

std::vector<ChybneZnaky::Polozka> PolozkyChyb(const ChybneZnaky& tally) {
  std::vector<ChybneZnaky::Polozka> r;
  // Scanning all 256 bytes upwards gives entries ordered by code and leaves out characters without
  // errors; an empty tally gives an empty list.
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    if (tally.Pocet(byte) > 0) r.push_back({byte, tally.Pocet(byte)});
  }
  return r;
}

ZaznamTextu ZaznamZVysledku(const VysledekTextu& v, const QDateTime& kdy) {
  ZaznamTextu z;
  // Stored in UTC whatever zone the caller's time is in.
  z.kdy = kdy.toUTC();
  switch (v.druh) {
    case VysledekTextu::Druh::Lekce: z.druh = ZaznamTextu::Druh::Lekce; break;
    case VysledekTextu::Druh::Soubor: z.druh = ZaznamTextu::Druh::Soubor; break;
    case VysledekTextu::Druh::Procviceni: z.druh = ZaznamTextu::Druh::Procviceni; break;
    case VysledekTextu::Druh::Opis: z.druh = ZaznamTextu::Druh::Opis; break;
  }
  z.cisloLekce = v.cisloLekce;
  z.qwertz = v.qwertz;
  z.soubor = v.soubor;
  z.uhozy = v.uhozy;
  z.spravne = v.spravne;
  z.chyby = v.chyby;
  z.ms = v.ms;
  z.uhozuVTextu = v.uhozuVTextu;
  const THodnoceni& h = v.hodnoceni;
  z.rychlostZdanliva = h.RychlostZdanliva;
  z.rychlostAbsolutni = h.RychlostAbsolutni;
  z.rychlostMin = v.rychlostMin;
  z.rychlostPrumer = v.rychlostPrumer;
  z.rychlostMax = v.rychlostMax;
  z.rychlostAbsPrumer = v.rychlostAbsPrumer;
  z.frekvenceChyb = h.FrekvenceChyb;
  z.stupenChyb = h.StupenChyb;
  // These grades also decide pokracovat below: errors 2 and speed 2 advise going on, 2 and 3 do
  // not, and 0 on either side never does.
  z.stupenRychlosti = h.StupenRychlosti;
  // The same rule as the report's advice "go on to the next exercise".
  z.pokracovat = h.StupenChyb >= 1 && h.StupenChyb <= 2 && h.StupenRychlosti >= 1 && h.StupenRychlosti <= 2;
  z.chybyZnaku = PolozkyChyb(v.chybneZnaky);
  return z;
}

ZaznamTextu ZaznamOpisu(const VysledekTextu& v, const VysledekOpisu& opis, const QString& nazevTextu,
                        const QDateTime& kdy) {
  // Built on the drill's record, then kind, name and advice are overridden; the figures and the
  // error list stay the drill's.
  ZaznamTextu z = ZaznamZVysledku(v, kdy);
  z.druh = ZaznamTextu::Druh::Opis;
  z.soubor = nazevTextu;
  // A test is not a lesson: its advice to go on does not apply.
  z.pokracovat = false;
  // Clamps the test's 64-bit counts into the stored 32-bit range, negatives to 0; the speed comes
  // in tenths and is divided first, so 1234 tenths is stored as 123.
  auto omez = [](int64_t n) { return static_cast<int32_t>(std::clamp<int64_t>(n, 0, INT32_MAX)); };
  z.zkouska = ZaznamTextu::Zkouska{omez(opis.hrubeUhozy), omez(opis.cisteUhozy), omez(opis.cistychZaMinutuDesetin / 10),
                                   opis.znamka, NazevUrovne(opis.uroven)};
  return z;
}

namespace {

struct JmenoDruhu_ {
  ZaznamTextu::Druh druh;
  const char* jmeno;
};
// The one table both name lookups scan, so a kind's stored name and its reading back agree.
constexpr JmenoDruhu_ kDruhy[] = {{ZaznamTextu::Druh::Lekce, "lekce"},
                                  {ZaznamTextu::Druh::Soubor, "soubor"},
                                  {ZaznamTextu::Druh::Procviceni, "procviceni"},
                                  {ZaznamTextu::Druh::Opis, "opis"}};

// Built once; its 27 columns fix the field indices ZRadku uses: 0 to 5 the identity, 6 to 19 the
// Cisla figures, 20 the advice, 21 to 25 the test, 26 the error list.
const QStringList& Hlavicka() {
  static const QStringList h = {
      QStringLiteral("id"),
      QStringLiteral("kdy_utc"),
      QStringLiteral("druh"),
      QStringLiteral("lekce"),
      QStringLiteral("klavesnice"),
      QStringLiteral("soubor"),
      QStringLiteral("uhozy"),
      QStringLiteral("spravne"),
      QStringLiteral("chyby"),
      QStringLiteral("doba_ms"),
      QStringLiteral("uhozu_v_textu"),
      QStringLiteral("rychlost_zdanliva"),
      QStringLiteral("rychlost_absolutni"),
      QStringLiteral("rychlost_min"),
      QStringLiteral("rychlost_prumer"),
      QStringLiteral("rychlost_max"),
      QStringLiteral("rychlost_abs_prumer"),
      QStringLiteral("frekvence_chyb_promile"),
      QStringLiteral("stupen_chyb"),
      QStringLiteral("stupen_rychlosti"),
      QStringLiteral("pokracovat"),
      QStringLiteral("zkouska_hrube"),
      QStringLiteral("zkouska_ciste"),
      QStringLiteral("zkouska_cistych_za_minutu"),
      QStringLiteral("zkouska_znamka"),
      QStringLiteral("zkouska_uroven"),
      QStringLiteral("chyby_znaku"),
  };
  return h;
}

// "ř×5, ě×3": each entry is exactly one character, the sign × and a count,
// so a comma or a space as the character still reads back.
QString ChybyZnakuDoTextu(const std::vector<ChybneZnaky::Polozka>& polozky) {
  QString s;
  for (const auto& p : polozky) {
    if (!s.isEmpty()) s += QStringLiteral(", ");
    // The byte is turned back into its Unicode character, so the file shows ř rather than a code.
    s += QChar(cp1250::ToUnicode(p.znak)) + QStringLiteral("×") + QString::number(p.pocet);
  }
  return s;
}

std::optional<std::vector<ChybneZnaky::Polozka>> ChybyZnakuZTextu(const QString& s) {
  std::vector<ChybneZnaky::Polozka> r;
  qsizetype i = 0;
  // Reads entry by entry: ", " before every entry but the first, one character that must exist in
  // Windows-1250, the sign ×, then digits worth at least 1. "ř×5, ě×3" gives two entries, "ř×0" or
  // "ř×" fails, and an empty string gives an empty list.
  while (i < s.size()) {
    if (!r.empty()) {
      if (s.mid(i, 2) != QStringLiteral(", ")) return std::nullopt;
      i += 2;
    }
    // The character and the × need two positions left.
    if (i + 1 >= s.size()) return std::nullopt;
    const auto byte = cp1250::FromUnicode(s.at(i).unicode());
    if (!byte || s.at(i + 1) != QChar(0x00D7)) return std::nullopt;
    i += 2;
    const qsizetype start = i;
    while (i < s.size() && s.at(i).isDigit()) ++i;
    bool ok = false;
    const int pocet = QStringView(s).mid(start, i - start).toInt(&ok);
    if (!ok || pocet < 1) return std::nullopt;
    r.push_back({*byte, pocet});
  }
  return r;
}

QString Pole(const QString& s) {
  // Only fields holding the separator, a quote or a line break are quoted, with inner quotes
  // doubled: a"b becomes "a""b"; other fields go out as they are.
  if (!s.contains(QLatin1Char(';')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n')) &&
      !s.contains(QLatin1Char('\r')))
    return s;
  QString q = s;
  q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + q + QLatin1Char('"');
}

QStringList Radek(const ZaznamTextu& z) {
  const auto n = [](qint64 v) { return QString::number(v); };
  // Fields in the header's order, the time always in UTC with milliseconds.
  QStringList r = {n(z.id),
                   z.kdy.toUTC().toString(Qt::ISODateWithMs),
                   JmenoDruhu(z.druh),
                   n(z.cisloLekce),
                   z.qwertz ? QStringLiteral("QWERTZ") : QStringLiteral("QWERTY"),
                   z.soubor};
  for (const int32_t cislo : z.Cisla()) r << n(cislo);
  r << (z.pokracovat ? QStringLiteral("ano") : QStringLiteral("ne"));
  // Without a test the five columns stay empty, which ZRadku reads back as no test.
  if (z.zkouska)
    r << n(z.zkouska->hrube) << n(z.zkouska->ciste) << n(z.zkouska->cistychZaMinutu) << n(z.zkouska->znamka)
      << z.zkouska->uroven;
  else
    r << QString() << QString() << QString() << QString() << QString();
  r << ChybyZnakuDoTextu(z.chybyZnaku);
  return r;
}

// Splits the whole file into rows of fields, quotes honoured.
std::optional<std::vector<QStringList>> Rozdel(const QString& text) {
  std::vector<QStringList> rows;
  QStringList row;
  QString field;
  bool quoted = false, inField = false;
  // A quote opens a quoted field only at the start of an empty field; inside it a doubled quote
  // stands for one quote and a single one closes it, after which further characters join the field
  // unquoted. A semicolon ends a field; CR, LF or CR LF end a row.
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (quoted) {
      if (c == QLatin1Char('"')) {
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
          field += c;
          ++i;
        } else {
          quoted = false;
        }
      } else {
        field += c;
      }
    } else if (c == QLatin1Char('"') && field.isEmpty()) {
      quoted = true;
      inField = true;
    } else if (c == QLatin1Char(';')) {
      row << field;
      field.clear();
      inField = false;
    } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      // Skipping the LF after a CR makes CR LF one row end, not a row followed by an empty row.
      if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
      row << field;
      rows.push_back(row);
      row.clear();
      field.clear();
      inField = false;
    } else {
      field += c;
      inField = true;
    }
  }
  // A quote still open at the end means the file was cut short.
  if (quoted) return std::nullopt;
  // A last row without a closing line break is still kept, inField keeping it when its last field
  // is an empty quoted one; a final line break adds no empty row.
  if (inField || !field.isEmpty() || !row.isEmpty()) {
    row << field;
    rows.push_back(row);
  }
  return rows;
}

std::optional<ZaznamTextu> ZRadku(const QStringList& r) {
  // Every row must have exactly the header's column count, so a blank line in the middle, read as
  // one empty field, fails here.
  if (r.size() != Hlavicka().size()) return std::nullopt;
  bool ok = true;
  // A failed number only clears ok, which is checked once at the end, so every field is read
  // before the row is refused.
  auto cislo = [&ok](const QString& s) {
    bool good = false;
    const qint64 v = s.toLongLong(&good);
    ok = ok && good;
    return v;
  };
  auto cislo32 = [&cislo](const QString& s) { return static_cast<int32_t>(cislo(s)); };
  ZaznamTextu z;
  z.id = cislo(r[0]);
  z.kdy = QDateTime::fromString(r[1], Qt::ISODateWithMs);
  const auto druh = DruhZeJmena(r[2]);
  if (!z.kdy.isValid() || !druh) return std::nullopt;
  // A time with an offset is accepted and stored as UTC.
  z.kdy = z.kdy.toUTC();
  z.druh = *druh;
  z.cisloLekce = cislo32(r[3]);
  if (r[4] != QStringLiteral("QWERTZ") && r[4] != QStringLiteral("QWERTY")) return std::nullopt;
  z.qwertz = r[4] == QStringLiteral("QWERTZ");
  z.soubor = r[5];
  const auto cisla = z.Cisla();
  for (int k = 0; k < ZaznamTextu::kPocetCisel; ++k) *cisla[k] = cislo32(r[6 + k]);
  if (r[20] != QStringLiteral("ano") && r[20] != QStringLiteral("ne")) return std::nullopt;
  z.pokracovat = r[20] == QStringLiteral("ano");
  // A non-empty first test column means a test; its other four numbers must then read too.
  if (!r[21].isEmpty()) {
    ZaznamTextu::Zkouska e;
    e.hrube = cislo32(r[21]);
    e.ciste = cislo32(r[22]);
    e.cistychZaMinutu = cislo32(r[23]);
    e.znamka = cislo32(r[24]);
    e.uroven = r[25];
    z.zkouska = e;
  }
  const auto chyby = ChybyZnakuZTextu(r[26]);
  if (!ok || !chyby) return std::nullopt;
  z.chybyZnaku = *chyby;
  return z;
}

}  // namespace

QString JmenoDruhu(ZaznamTextu::Druh d) {
  for (const auto& k : kDruhy)
    if (k.druh == d) return QLatin1String(k.jmeno);
  return {};
}

std::optional<ZaznamTextu::Druh> DruhZeJmena(const QString& jmeno) {
  for (const auto& k : kDruhy)
    if (jmeno == QLatin1String(k.jmeno)) return k.druh;
  return std::nullopt;
}

QByteArray ZaznamyDoCsv(const std::vector<ZaznamTextu>& zaznamy) {
  QString text = Hlavicka().join(QLatin1Char(';')) + QStringLiteral("\r\n");
  for (const ZaznamTextu& z : zaznamy) {
    QStringList pole;
    for (const QString& s : Radek(z)) pole << Pole(s);
    text += pole.join(QLatin1Char(';')) + QStringLiteral("\r\n");
  }
  // The UTF-8 byte-order mark, written before the text.
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

std::optional<std::vector<ZaznamTextu>> ZaznamyZCsv(const QByteArray& csv, QString* chyba) {
  QByteArray data = csv;
  // The byte-order mark is optional on reading.
  if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
  const auto rows = Rozdel(QString::fromUtf8(data));
  auto fail = [chyba](const QString& why) {
    if (chyba) *chyba = why;
    return std::nullopt;
  };
  if (!rows || rows->empty()) return fail(QStringLiteral("soubor není úplný"));
  if ((*rows)[0] != Hlavicka()) return fail(QStringLiteral("první řádek není záhlaví deníku"));
  std::vector<ZaznamTextu> r;
  for (size_t i = 1; i < rows->size(); ++i) {
    const auto z = ZRadku((*rows)[i]);
    // Row numbers count the header as row 1 and are rows, not lines, since a quoted field may span
    // lines; the first bad row fails the whole import.
    if (!z) return fail(QStringLiteral("řádek %1 nelze přečíst").arg(i + 1));
    r.push_back(*z);
  }
  return r;
}
