#pragma once
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <array>
#include <memory>

#include "core/drill/Psani.h"
#include "core/drill/TypingState.h"
#include "ui/platform/Canvas.h"

// The typing box: the typed row over the expected row, the position dots and
// the carriage marker, in fixed-width cells. Everything is drawn into a
// backing image; a keystroke redraws a few cells there and repaints only the
// rectangles they changed.
class TypingBox : public QWidget {
  Q_OBJECT
 public:
  explicit TypingBox(const RadekPsani& line, QWidget* parent = nullptr);

  // The line drawn; redrawn whole at the next paint.
  void SetLine(const RadekPsani& line);
  const RadekPsani& Line() const { return *line_; }
  // Draws the cells one step of the drill changed, with one painter.
  void Ukaz(const ZmenaBunek& z);

  // Geometry, derived from the typing font by Measure().
  int SirkaBunky = 0;       // cell pitch
  int VyskaZnaku = 0;       // cell height: every glyph of the code page fits
  int PravyOkrajZnaku = 0;  // last pixel column of the glyph in its cell
  int LevyOkraj = 0;        // x of cell 0
  int VyskaRadku = 0;       // vertical unit

  // Carriage marker as last drawn, kept to erase it.
  int VozikKreslen = -1;
  std::array<QPoint, 11> ObrysVoziku{};

  // Whether the carriage is drawn as a marker or as a dark dot only.
  void SetCaretShown(bool shown);

  // Takes the font and derives the geometry from the sample line, with the
  // given extra space between cells.
  void Measure(const QFont& font, int charSpace);
  const QFont& TypingFont() const { return font_; }
  // The pen position of a glyph inside its cell.
  QPoint GlyphOrigin() const { return glyphOrigin_; }
  // The size the box needs for its geometry.
  QSize BoxSize() const;
  bool Measured() const { return SirkaBunky > 0; }

  // Full redraw of the backing image (and a repaint of the widget).
  void PaintBoxTypePaint();
  // Asks for a full redraw at the next paint.
  void Invalidate();

  // The typed cell, wrong ones highlighted, corrected ones underlined.
  void KresliNapsanyZnak(int i);
  void KresliZnackuOpravy(int i);
  void SmazNapsanyZnak(int i);
  bool KresliZnakPredlohy(int i);
  void KresliTecky(int first, int last, bool dark);
  std::array<QPoint, 11> SpoctiObrysVoziku(int i) const;
  void KresliVozik();

  int CellX(int i) const { return LevyOkraj + i * SirkaBunky; }
  int CellCentre(int i) const { return CellX(i) + (PravyOkrajZnaku + 1) / 2; }

  // Keeps one painter open over several drawing operations, e.g. for the
  // whole of one keystroke; the changed area is repainted when the last
  // batch closes.
  class Batch {
   public:
    explicit Batch(TypingBox& box);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    TypingBox& box_;
  };

  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Colours {
    QColor window, windowText, highlight, highlightText, btnShadow, btnHighlight, btnFace;
  };
  void Open();
  void Close();
  Canvas& C() { return *canvas_; }
  void EnsureImage();
  void DrawFull();
  void DrawCell(int x, int y, unsigned char byte, bool highlighted);
  const QImage& Cell(unsigned char byte, bool highlighted);

  const RadekPsani* line_;
  QFont font_;
  QPoint glyphOrigin_;
  QImage image_;
  Colours col_;
  bool fullPending_ = true;
  bool caretShown_ = true;
  // Each character cell is drawn once per font, palette and state and then
  // only copied: a keystroke redraws three cells.
  QImage cells_[2][256];
  QColor cellColours_[4];
  int batchDepth_ = 0;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<Canvas> canvas_;
};
