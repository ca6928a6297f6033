/*
 * Shows the help as its own top-level window, owned by the main window, with a browser and back,
 * forward and contents buttons. Open remembers the file and moves the browser to a topic in it.
 * The contents button returns to TemaObsah in that same file, so it needs an earlier Open. The
 * buttons' enabled state follows the browser's history signals, and the window emits Activated
 * each time it becomes active.
 */
#include "app/HelpWindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

// Qt::Window makes the widget a separate top-level window even though it has an owner.
HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setWindowTitle(QStringLiteral("Tastovka – nápověda"));
  Browser = new QTextBrowser(this);
  Browser->setOpenExternalLinks(true);

  auto tlacitko = [this](QStyle::StandardPixmap ikona, const QString& text, const QString& tip) {
    auto* b = new QToolButton(this);
    b->setIcon(style()->standardIcon(ikona));
    b->setText(text);
    b->setToolTip(tip);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
  };
  ButtonBack = tlacitko(QStyle::SP_ArrowBack, QStringLiteral("&Zpět"), QStringLiteral("Zpět (Alt+šipka vlevo)"));
  ButtonForward =
      tlacitko(QStyle::SP_ArrowForward, QStringLiteral("&Vpřed"), QStringLiteral("Vpřed (Alt+šipka vpravo)"));
  ButtonContents = tlacitko(QStyle::SP_DirHomeIcon, QStringLiteral("&Obsah"), QStringLiteral("Obsah nápovědy"));
  // Both history buttons start disabled until the browser reports something to go back or forward
  // to.
  ButtonBack->setEnabled(false);
  ButtonForward->setEnabled(false);
  connect(ButtonBack, &QToolButton::clicked, Browser, &QTextBrowser::backward);
  connect(ButtonForward, &QToolButton::clicked, Browser, &QTextBrowser::forward);
  connect(Browser, &QTextBrowser::backwardAvailable, ButtonBack, &QToolButton::setEnabled);
  connect(Browser, &QTextBrowser::forwardAvailable, ButtonForward, &QToolButton::setEnabled);
  // The contents topic opens in the file last passed to Open.
  connect(ButtonContents, &QToolButton::clicked, this, [this] { Open(file_, QString::fromLatin1(TemaObsah)); });
  for (auto [key, slot] : {std::pair{QKeySequence::Back, &QTextBrowser::backward},
                           std::pair{QKeySequence::Forward, &QTextBrowser::forward}}) {
    auto* sc = new QShortcut(key, this);
    connect(sc, &QShortcut::activated, Browser, slot);
  }
  auto* zavrit = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // Escape closes the help window.
  connect(zavrit, &QShortcut::activated, this, &QWidget::close);

  auto* lista = new QHBoxLayout;
  lista->setContentsMargins(4, 2, 4, 2);
  lista->addWidget(ButtonBack);
  lista->addWidget(ButtonForward);
  lista->addWidget(ButtonContents);
  lista->addStretch(1);
  auto* hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->setSpacing(0);
  hlavni->addLayout(lista);
  hlavni->addWidget(Browser, 1);

  const QSize obrazovka = screen() ? screen()->availableSize() : QSize(1024, 768);
  // The window is at most 900×760 and never more than nine tenths of the available screen. For
  // example, a 1280×720 screen gives 900×648.
  resize(std::min(900, obrazovka.width() * 9 / 10), std::min(760, obrazovka.height() * 9 / 10));
}

void HelpWindow::Open(const QString& file, const QString& topic) {
  file_ = file;
  QUrl url = QUrl::fromLocalFile(file);
  url.setFragment(topic);
  // The fragment is part of the address, so a different topic in the same file loads through
  // setSource.
  if (Browser->source() == url) {
    // The same address again: setSource would not move the view.
    Browser->scrollToAnchor(topic);
  } else {
    Browser->setSource(url, QTextDocument::HtmlResource);
  }
}

bool HelpWindow::event(QEvent* event) {
  // Activated is emitted before normal handling, and the event still goes to QWidget.
  if (event->type() == QEvent::WindowActivate) emit Activated();
  return QWidget::event(event);
}
