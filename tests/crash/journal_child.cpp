// A program that records texts in the journal one after another, record n
// with n keystrokes and n errors on 'a', and reports every committed record
// with one byte on its standard output. The crash-safety test kills it at
// random moments and checks the journal it leaves.
//   tastovka_journal_child PATH FIRST
#include <unistd.h>

#include <QCoreApplication>
#include <cstdlib>

#include "core/journal/Denik.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  QCoreApplication app(argc, argv);
  Denik denik(QString::fromLocal8Bit(argv[1]));
  for (int n = std::atoi(argv[2]);; ++n) {
    ZaznamTextu z;
    z.kdy = QDateTime::currentDateTimeUtc();
    z.soubor = QStringLiteral("text %1").arg(n);
    z.druh = ZaznamTextu::Druh::Soubor;
    z.uhozy = n;
    z.chyby = n;
    z.chybyZnaku = {{'a', n}, {'b', 1}};
    if (!denik.Zapis(z)) return 3;
    const char done = '.';
    if (write(STDOUT_FILENO, &done, 1) != 1) return 4;
  }
}
