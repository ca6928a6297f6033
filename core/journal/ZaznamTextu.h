#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/drill/ChybneZnaky.h"

struct VysledekTextu;
struct VysledekOpisu;

// One finished text as the journal keeps it: when, what, the figures of the
// report and the errors per expected character.
struct ZaznamTextu {
  // What was typed; the names are stored in the journal and the CSV file.
  enum class Druh { Lekce, Soubor, Procviceni, Opis };

  // Figures of a copy test; empty for every other text.
  struct Zkouska {
    int32_t hrube = 0;            // gross keystrokes
    int32_t ciste = 0;            // net keystrokes, errors deducted
    int32_t cistychZaMinutu = 0;  // net keystrokes per minute
    int32_t znamka = 0;
    QString uroven;  // the level the grade stands for
    bool operator==(const Zkouska&) const = default;
  };

  int64_t id = 0;  // the journal's number; 0 until recorded
  QDateTime kdy;   // the end of the text, in UTC
  Druh druh = Druh::Lekce;
  int32_t cisloLekce = 0;  // 1..44 for a built-in lesson, else 0
  bool qwertz = true;
  QString soubor;  // the own text file or the practice, else empty

  int32_t uhozy = 0;
  int32_t spravne = 0;
  int32_t chyby = 0;
  int32_t ms = 0;
  int32_t uhozuVTextu = 0;
  int32_t rychlostZdanliva = 0;   // all keystrokes per minute
  int32_t rychlostAbsolutni = 0;  // correct keystrokes per minute
  int32_t rychlostMin = 0;        // the speeds of the last keystrokes
  int32_t rychlostPrumer = 0;
  int32_t rychlostMax = 0;
  int32_t rychlostAbsPrumer = 0;
  int32_t frekvenceChyb = 0;  // errors per mille
  int32_t stupenChyb = 0;     // 1 best .. 5 worst
  int32_t stupenRychlosti = 0;
  bool pokracovat = false;  // the report advised going on to the next lesson

  std::optional<Zkouska> zkouska;
  // Errors per expected Windows-1250 character.
  std::vector<ChybneZnaky::Polozka> chybyZnaku;

  // The fourteen figures from `uhozy` to `stupenRychlosti`, in the order the
  // journal and the CSV file keep them.
  static constexpr int kPocetCisel = 14;
  std::array<int32_t*, kPocetCisel> Cisla();
  std::array<int32_t, kPocetCisel> Cisla() const;

  bool operator==(const ZaznamTextu& o) const;
};

// The journal's record of a finished text, ended at `kdy`.
ZaznamTextu ZaznamZVysledku(const VysledekTextu& v, const QDateTime& kdy);

// The journal's record of a copy test: the drill's figures with the test's
// own, under the name of its text.
ZaznamTextu ZaznamOpisu(const VysledekTextu& v, const VysledekOpisu& opis, const QString& nazevTextu,
                        const QDateTime& kdy);

// Every error count of a tally, in the order of the code page.
std::vector<ChybneZnaky::Polozka> PolozkyChyb(const ChybneZnaky& tally);

// The names of the kinds as stored; nothing for an unknown name.
QString JmenoDruhu(ZaznamTextu::Druh d);
std::optional<ZaznamTextu::Druh> DruhZeJmena(const QString& jmeno);

// The journal as a CSV file: UTF-8 with a byte-order mark (so that a
// spreadsheet reads the Czech letters), a header row, one text a row,
// fields separated by semicolons and quoted where needed.
QByteArray ZaznamyDoCsv(const std::vector<ZaznamTextu>& zaznamy);
// Reads such a file back; nothing, with *chyba set, when a row does not read.
std::optional<std::vector<ZaznamTextu>> ZaznamyZCsv(const QByteArray& csv, QString* chyba = nullptr);
