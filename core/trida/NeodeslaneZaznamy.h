#pragma once
#include <QSqlDatabase>
#include <QString>
#include <vector>

#include "core/trida/ZaznamyNaServeru.h"

// The local journal's side of the sync: every record gets an id when it is
// recorded and a mark once the server has it. Each record belongs to the
// pupil it was typed under and is offered for that pupil only; one typed
// alone (no pupil) is never offered. These work on an SQLite
// connection to the journal of the calling thread, after Denik has brought
// the journal's schema up to date.

// The oldest unsent records `zak` typed, at most `nejvic`.
std::vector<OdesilanyZaznam> NeodeslaneZaznamy(const QSqlDatabase& denik, const QString& zak, int nejvic,
                                               QString* chyba = nullptr);
// Marks records as on the server.
bool OznacOdeslane(QSqlDatabase denik, const std::vector<OdesilanyZaznam>& zaznamy, QString* chyba = nullptr);
// How many of `zak`'s wait to be sent; -1 when the journal cannot be read.
int PocetNeodeslanych(const QSqlDatabase& denik, const QString& zak);
