/*
 * Turns the totals of a finished text into the end-of-text report. Error frequency per mille,
 * time, speeds and the lesson's target speed feed two grades, 1 best to 5 worst, which pick the
 * paragraphs and the closing advice. OhodnotProcviceni reuses Ohodnot's report for a weak-key
 * practice, rewriting its captions and last paragraph.
 */
#include "core/report/Hodnoceni.h"

#include "core/drill/Speed.h"
#include "core/lessons/Limits.h"

#include <algorithm>
#include <vector>

namespace {

// Bands of ten per mille with the upper bound included: 10 gives 1, 11 gives 2, 25 gives 3,
// anything above 40 gives 5, and 0 from an empty text gives 1.
int32_t StupenChybZFrekvence(int32_t frekvence) {
  if (frekvence <= 10) return 1;
  if (frekvence <= 20) return 2;
  if (frekvence <= 30) return 3;
  if (frekvence <= 40) return 4;
  return 5;
}

// Grade 5 and any value outside 1..4 fall to the default, where the lesson number picks the
// wording: 10 and up, 1 to 9, or 0 and below.
QString RadekChyb(int32_t stupen, int32_t cisloAkt) {
  switch (stupen) {
    case 1: return QStringLiteral("Píšete s malým počtem chyb, což je skvělý základ k dosažení dokonalosti.");
    case 2:
      return QStringLiteral(
          "Neděláte sice příliš mnoho chyb, ale přesto by se vyplatilo zvýšit přesnost Vašeho psaní.");
    case 3: return QStringLiteral("Jste nad hranicí rozumné chybovosti. Zkuste zvýšit přesnost Vašeho psaní.");
    case 4: return QStringLiteral("Příliš mnoho chyb - zaměřte se hlavně na přesné psaní.");
    default:
      if (cisloAkt >= 10)
        return QStringLiteral(
            "Váš počet chyb je zcela neúnosný. Pokud se *opravdu* chcete naučit psát, "
            "musíte se zlepšit.");
      if (cisloAkt >= 1) return QStringLiteral("Každý začátek je těžký :-) Soustřeďte se na přesnost psaní.");
      return QStringLiteral("Děláte mnoho chyb. Místo vlastních souborů cvičte lekce psaní.");
  }
}

// Compares correct keystrokes per minute a with the target t; with t = 70: 105 and up gives 1, 70
// gives 2, 53 gives 3, 35 gives 4, 34 gives 5.
int32_t StupenRychlostiZ(int32_t a, int32_t t) {
  // The multiples of the target are compared unrounded, so 52 stays below
  // three quarters of 70 while half of it is taken in whole keystrokes.
  const double ad = a;
  if (ad >= 1.5 * t) return 1;
  if (a >= t) return 2;
  if (ad >= 0.75 * t) return 3;
  if (a >= t / 2) return 4;
  return 5;
}

// At speed grades 1 and 2 an error grade above 2 turns praise into a warning; from grade 3 on,
// only error grade 1 names the target t.
QString RadekRychlosti(int32_t stupenRychlosti, int32_t stupenChyb, int32_t cisloAkt, int32_t t) {
  const QString cil = QString::number(t);
  switch (stupenRychlosti) {
    case 1:
      return stupenChyb <= 2
                 ? QStringLiteral("Vaše rychlost psaní je špičková vzhledem k lekci. Jen tak dál!")
                 : QStringLiteral("Honíte se za rychlostí a zapomínáte na kvalitu. Pište raději pomalu, ale bez chyb!");
    case 2:
      return stupenChyb <= 2 ? QStringLiteral("Vaše rychlost psaní je vyhovující. Jste na dobré cestě k dokonalosti.")
                             : QStringLiteral("Dosahujete slušné rychlosti, ale raději pište pomaleji a bez chyb.");
    case 3:
      return stupenChyb == 1 ? QStringLiteral(
                                   "Píšete mírně nižší rychlostí, než by odpovídalo probírané lekci. Snažte se "
                                   "dosáhnout alespoň ") +
                                   cil + QStringLiteral(" úhozů za minutu.")
                             : QStringLiteral(
                                   "Píšete navíc i trochu nižší rychlostí, než by odpovídalo probírané lekci. "
                                   "Čeká Vás ještě hodně práce.");
    default: {
      QString radek;
      if (cisloAkt < 0) radek += QStringLiteral("Cvičení vlastních lekcí se hodí pouze pro zkušené písaře. ");
      if (stupenChyb == 1) {
        radek += QStringLiteral("Píšete hodně pomalu. Měli byste dosáhnout alespoň ") + cil +
                 QStringLiteral(" úhozů za minutu.");
      } else {
        radek += QStringLiteral("Nemohu Vás pochválit. Vaše psaní je navíc i pomalé. ");
        radek += cisloAkt > 9 ? QStringLiteral("Návrat k předchozím lekcím by Vám pomohl.")
                              : QStringLiteral("Nezoufejte však, každodenním cvičením se určitě zlepšíte.");
      }
      return radek;
    }
  }
}

}  // namespace

int32_t FrekvenceChybPromile(int32_t chCelkem, int32_t uhozyCelkem) {
  // Empty or negative totals give 0 instead of dividing by zero; otherwise the result truncates,
  // so 7 errors in 350 keystrokes give 20 and in 400 give 17.
  if (uhozyCelkem <= 0) return 0;
  // The product wraps like the 32-bit counters it comes from instead of
  // being undefined for absurd error counts.
  const auto tisickrat = static_cast<int32_t>(static_cast<uint32_t>(chCelkem) * 1000u);
  return tisickrat / uhozyCelkem;
}

QString FormatDoby(int32_t msCelkem) {
  // Whole seconds only, leftover milliseconds dropped: 3725400 ms gives 01:02:05; the hour field
  // widens past 99 rather than wrapping.
  const int32_t s = msCelkem / 1000;
  const int32_t hodiny = s / 3600;
  const int32_t minuty = (s % 3600) / 60;
  const int32_t sekundy = (s % 3600) % 60;
  return QString::asprintf("%02d:%02d:%02d", static_cast<int>(hodiny), static_cast<int>(minuty),
                           static_cast<int>(sekundy));
}

double MinutyZMs(int32_t msCelkem) {
  // The factor and the product are formed in extended precision and only
  // the result is rounded to a double; that rounding is what makes 600 ms
  // come out a hair above a hundredth of a minute.
  return static_cast<double>(static_cast<long double>(msCelkem) * (1.0L / 60000.0L));
}

int32_t RychlostZaMinutu(int32_t uhozy, double minuty) {
  // Written as a negated comparison so that NaN as well as anything up to 0.001 minute (60 ms)
  // gives 0.
  if (!(minuty > 0.001)) return 0;
  const long double podil = static_cast<long double>(uhozy) / static_cast<long double>(minuty);
  // At most about 2.2e12 here, so the 64-bit truncation is always defined;
  // the narrowing keeps the low 32 bits like the counters do.
  return static_cast<int32_t>(static_cast<int64_t>(podil));
}

// Lessons 1 to 9 and 0 ask for 50, 10 to 21 for 70, 22 to 32 for 100, and 33 upward or any
// negative number (an own file) for 130.
int32_t CilovaRychlostLekce(int32_t cisloAkt) {
  int32_t cil = 50;
  if (cisloAkt > 9) cil = 70;
  if (cisloAkt > 21) cil = 100;
  if (cisloAkt > 32 || cisloAkt < 0) cil = 130;
  return cil;
}

bool JenCastLekce(int32_t uhozyCelkem, int32_t uhozuVLekci) {
  // 0.95 as a double lies just below 0.95 and the product keeps that in
  // extended precision, so typing exactly 95 % is not a partial text.
  constexpr double podil = 0.95;
  // An empty text (uhozuVLekci 0) is never partial; with 100 keystrokes in the text, 95 typed is
  // complete and 94 is partial.
  return static_cast<long double>(uhozyCelkem) <
         static_cast<long double>(uhozuVLekci) * static_cast<long double>(podil);
}

THodnoceni Ohodnot(const TTypingStats& stats, int32_t cisloAkt, const QString& aktSoubor, int32_t uhozuVLekci,
                   const QString& nejviceChyb) {
  THodnoceni h;

  if (cisloAkt >= 1) {
    h.Titulek = QStringLiteral("Konec lekce ") + QString::number(cisloAkt);
    h.TextKDalsi = QStringLiteral("&Přejít k další lekci");
    h.TextKOpakovat = QStringLiteral("&Opakovat lekci");
  } else {
    h.Titulek = QStringLiteral("Konec souboru ") + aktSoubor;
    h.TextKDalsi = QStringLiteral("&Otevřít soubor");
    h.TextKOpakovat = QStringLiteral("&Opakovat soubor");
  }
  // After the last lesson there is no next lesson, so the go-on button offers a file instead.
  if (cisloAkt == PocetLekci) h.TextKDalsi = QStringLiteral("&Otevřít soubor");

  h.EditKPocetUhozu = QString::number(stats.UhozyCelkem);

  h.FrekvenceChyb = FrekvenceChybPromile(stats.ChCelkem, stats.UhozyCelkem);
  h.EditKFrekvence = FormatDesetiny(h.FrekvenceChyb);
  h.EditKChyby = QString::number(stats.ChCelkem);
  h.EditKDoba = FormatDoby(stats.MsCelkem);

  h.Minuty = MinutyZMs(stats.MsCelkem);
  // The displayed speed counts all keystrokes, while the grading below uses only the correct ones.
  h.RychlostZdanliva = RychlostZaMinutu(stats.UhozyCelkem, h.Minuty);
  h.RychlostAbsolutni = RychlostZaMinutu(stats.UhozyOK, h.Minuty);
  h.EditKRychlost = QString::number(h.RychlostZdanliva);

  h.CilovaRychlost = CilovaRychlostLekce(cisloAkt);

  // Paragraphs are pushed in a fixed order: partial-text warning, error paragraph, most-mistyped
  // line, speed paragraph, then the bold advice, which OhodnotProcviceni expects to be last.
  if (JenCastLekce(stats.UhozyCelkem, uhozuVLekci)) {
    h.Radky.push_back({QStringLiteral("Napsali jste asi jen část lekce, pouze %1 úhozů z %2 v lekci. "
                                      "Vaše hodnocení bude zkreslené!")
                           .arg(stats.UhozyCelkem)
                           .arg(uhozuVLekci)});
  }

  h.StupenChyb = StupenChybZFrekvence(h.FrekvenceChyb);
  h.Radky.push_back({RadekChyb(h.StupenChyb, cisloAkt)});
  if (!nejviceChyb.isEmpty()) h.Radky.push_back({nejviceChyb});
  h.ZvyraznitFrekvenci = h.StupenChyb >= 3;

  h.StupenRychlosti = StupenRychlostiZ(h.RychlostAbsolutni, h.CilovaRychlost);
  h.Radky.push_back({RadekRychlosti(h.StupenRychlosti, h.StupenChyb, cisloAkt, h.CilovaRychlost)});
  h.ZvyraznitAbsRychlost = h.StupenRychlosti >= 3;
  h.EditKAbsRychlost = QString::number(h.RychlostAbsolutni);

  QString doporuceni;
  // Both grades at most 2 lets the learner go on; errors at most 2 with speed 3 suggests
  // repeating; errors at most 3 with speed at most 4 advises it; anything else also disables the
  // go-on button.
  if (h.StupenChyb <= 2 && h.StupenRychlosti <= 2) {
    if (cisloAkt == PocetLekci)
      h.Radky.push_back(
          {QStringLiteral("Skončili jste poslední lekci. Můžete se však dál cvičit na vlastních souborech.")});
    doporuceni = QStringLiteral("Můžete s klidem přejít k následujícímu cvičení.");
  } else if (h.StupenChyb <= 2 && h.StupenRychlosti <= 3) {
    doporuceni =
        QStringLiteral("Mohli byste sice přejít k další lekci, ale doporučuji Vám zopakovat si tohle cvičení.");
  } else if (h.StupenChyb <= 3 && h.StupenRychlosti <= 4) {
    doporuceni =
        QStringLiteral("Přechod k další lekci by byl asi předčasný. Uděláte lépe, když si zopakujete tohle cvičení.");
  } else {
    h.KDalsiPovoleno = false;
    doporuceni = QStringLiteral("Určitě si zopakujte poslední cvičení.");
  }
  h.Radky.push_back({doporuceni, true});

  return h;
}

THodnoceni OhodnotProcviceni(const TTypingStats& stats, int32_t zLekce, int32_t uhozuVLekci,
                             const QString& nejviceChyb) {
  // An own file or nothing loaded becomes lesson 1 and anything past the end the last lesson, so
  // Ohodnot always takes its lesson branches.
  const int32_t lekce = std::clamp<int32_t>(zLekce, 1, PocetLekci);
  THodnoceni h = Ohodnot(stats, lekce, {}, uhozuVLekci, nejviceChyb);
  const QString cislo = QString::number(lekce);
  h.Titulek = QStringLiteral("Konec procvičení chybných kláves");
  h.TextKDalsi = QStringLiteral("&Zpět k lekci ") + cislo;
  h.TextKOpakovat = QStringLiteral("&Opakovat procvičení");
  h.KDalsiPovoleno = true;
  // The lesson's own closing words speak of the next lesson; a practice
  // leads back to the lesson it came from.
  static const QString posledni =
      QStringLiteral("Skončili jste poslední lekci. Můžete se však dál cvičit na vlastních souborech.");
  // Matches Ohodnot's closing-lesson note by exact text, so both literals must stay identical.
  std::erase_if(h.Radky, [](const THodnoceniRadek& r) { return r.Text == posledni; });
  // Never empty: Ohodnot always pushes the bold advice last, and the erase removes only the note.
  THodnoceniRadek& doporuceni = h.Radky.back();
  if (h.StupenChyb <= 2 && h.StupenRychlosti <= 2)
    doporuceni.Text = QStringLiteral("Můžete se s klidem vrátit k lekci ") + cislo + QLatin1Char('.');
  else
    doporuceni.Text =
        QStringLiteral("Doporučuji zopakovat si toto procvičení, než se vrátíte k lekci ") + cislo + QLatin1Char('.');
  return h;
}
