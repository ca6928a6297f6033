#pragma once
#include <QSqlDatabase>
#include <QString>
#include <vector>

#include "core/journal/ZaznamTextu.h"

// A journal record with the id it got when it was recorded on this
// computer; the id is the key on the server, so a repeated send changes
// nothing.
struct OdesilanyZaznam {
  QString uid;  // 32 hex digits
  ZaznamTextu zaznam;
};

// Inserts the records as the signed-in pupil, in one transaction; those
// already on the server are left as they are. False with *chyba set when
// the transaction did not commit (then nothing of it is on the server).
bool VlozNaServer(QSqlDatabase db, const std::vector<OdesilanyZaznam>& zaznamy, QString* chyba = nullptr);

// A pupil's records on the server in the order they were finished (a teacher
// reads anyone's, a pupil only their own).
std::vector<ZaznamTextu> ZaznamyZaka(const QSqlDatabase& db, const QString& zak, QString* chyba = nullptr);
