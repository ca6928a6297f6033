#pragma once
#include <QDateTime>
#include <QSqlError>
#include <QString>

#include "core/journal/ZaznamTextu.h"

class QSqlQuery;

// What the journal's own files share about its tables and SQLite's faults.
namespace denik {

inline constexpr char kSloupce[] =
    "id, kdy, druh, lekce, qwertz, soubor, uhozy, spravne, chyby, doba_ms, uhozu_v_textu, rychlost_zdanliva, "
    "rychlost_absolutni, rychlost_min, rychlost_prumer, rychlost_max, rychlost_abs_prumer, frekvence_chyb, "
    "stupen_chyb, stupen_rychlosti, pokracovat, zkouska_hrube, zkouska_ciste, zkouska_cistych_za_minutu, "
    "zkouska_znamka, zkouska_uroven";

// A row selected by kSloupce, the errors per character not included.
ZaznamTextu CelyZaznam(const QSqlQuery& q);

// The end of a text as stored, and back.
QString KdyDoDeniku(const QDateTime& kdy);
QDateTime KdyZDeniku(const QString& s);

// SQLite found the file damaged or no database at all.
bool JePoskozeni(const QSqlError& e);
// The reason of a failed statement, for the learner.
QString Duvod(const QSqlError& e);

}  // namespace denik
