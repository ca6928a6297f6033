#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "core/drill/TypingState.h"

// One paragraph of the evaluation; the recommendation at the end is bold.
struct THodnoceniRadek {
  QString Text;
  bool Tucne = false;
};

// Everything the end-of-lesson report shows, worked out from the totals of
// the finished text and from what was loaded.
struct THodnoceni {
  QString Titulek;        // dialog caption
  QString TextKDalsi;     // go-on button
  QString TextKOpakovat;  // repeat button

  // The six statistics fields.
  QString EditKDoba;
  QString EditKChyby;
  QString EditKFrekvence;
  QString EditKPocetUhozu;
  QString EditKRychlost;
  QString EditKAbsRychlost;

  int32_t FrekvenceChyb = 0;      // errors per mille of the keystrokes
  double Minuty = 0.0;            // writing time in minutes
  int32_t RychlostZdanliva = 0;   // all keystrokes per minute
  int32_t RychlostAbsolutni = 0;  // correct keystrokes per minute
  int32_t CilovaRychlost = 0;     // correct keystrokes per minute the lesson asks for
  int32_t StupenChyb = 0;         // 1 best .. 5 worst
  int32_t StupenRychlosti = 0;    // 1 best .. 5 worst

  bool ZvyraznitFrekvenci = false;    // EditKFrekvence in highlight colours
  bool ZvyraznitAbsRychlost = false;  // EditKAbsRychlost in highlight colours
  bool KDalsiPovoleno = true;         // go-on button enabled

  std::vector<THodnoceniRadek> Radky;  // evaluation paragraphs in order
};

// Grades the finished text. cisloAkt: 1..44 built-in lesson, -1 own file,
// 0 nothing; aktSoubor: path of the own file; uhozuVLekci: keystrokes the
// whole text holds (each line's length + 1); nejviceChyb: the line naming the
// characters most often mistyped, added after the error grade when not empty.
THodnoceni Ohodnot(const TTypingStats& stats, int32_t cisloAkt, const QString& aktSoubor, int32_t uhozuVLekci,
                   const QString& nejviceChyb = {});

// Grades a finished practice of weak keys as the lesson `zLekce` it was
// built at would be graded (its target speed, no advice on own files), with
// the way back to that lesson as the go-on answer, open whatever the grade.
THodnoceni OhodnotProcviceni(const TTypingStats& stats, int32_t zLekce, int32_t uhozuVLekci,
                             const QString& nejviceChyb = {});

// Pieces of the grading that are also useful on their own.
int32_t FrekvenceChybPromile(int32_t chCelkem, int32_t uhozyCelkem);
QString FormatDoby(int32_t msCelkem);
double MinutyZMs(int32_t msCelkem);
// Keystrokes per minute; 0 when the time is too short to measure.
int32_t RychlostZaMinutu(int32_t uhozy, double minuty);
int32_t CilovaRychlostLekce(int32_t cisloAkt);
// True when fewer than 95 % of the text's keystrokes were typed.
bool JenCastLekce(int32_t uhozyCelkem, int32_t uhozuVLekci);
