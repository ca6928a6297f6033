#pragma once
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <functional>

class QPainter;

using Kresba = std::function<void(QPainter&)>;

// A picture drawn on a grid of the design size, at `meritko` pixels a
// grid unit.
QPixmap KreslenyObrazek(QSize navrh, int meritko, const Kresba& kresba);

// A button picture drawn on a 16 x 16 grid: a plain and a double-density
// copy keep it sharp on scaled screens, and a grey copy serves the disabled
// state.
QIcon KreslenaIkona(const Kresba& kresba);

QIcon IkonaDalsi();             // a green arrow to the right: go on
QIcon IkonaOpakovat();          // a circular arrow: once more
QIcon IkonaDvere();             // an open door: close or quit
QIcon IkonaVyber(bool fajfka);  // a green tick to choose, a red cross to go back
