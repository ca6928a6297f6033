#include "ui/app/HelpWindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QKeySequence>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The text browser knows neither CSS custom properties (a stylesheet
// defining one is dropped whole) nor media queries. It gets the page's
// stylesheet with every var(--name) replaced by its value and the
// definitions taken out, and without the rules for narrow screens and
// print, which never apply to this window.
class HelpBrowser : public QTextBrowser {
 public:
  explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    // The layout of a table whose width is a share of the page rounds its
    // cells up and may end a pixel or two past the page: no reason for a
    // scroll bar that moves nothing visible.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int max) {
      setHorizontalScrollBarPolicy(max <= kZaokrouhleni ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    });
  }
  static constexpr int kZaokrouhleni = 2;

  QVariant loadResource(int type, const QUrl& name) override {
    const QVariant v = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::HtmlResource) return v;
    return ProPrehlizec(v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString());
  }

  static QString ProPrehlizec(QString html) {
    static const QRegularExpression definice(QStringLiteral("(--[\\w-]+)\\s*:\\s*([^;}]+)(;|(?=\\}))"));
    static const QRegularExpression pouziti(QStringLiteral("var\\((--[\\w-]+)\\)"));
    const qsizetype zacatek = html.indexOf(QLatin1String("<style"));
    const qsizetype konec = html.indexOf(QLatin1String("</style>"), zacatek);
    if (zacatek < 0 || konec < 0) return html;
    QString css = html.mid(zacatek, konec - zacatek);
    QHash<QString, QString> hodnoty;
    for (auto it = definice.globalMatch(css); it.hasNext();) {
      const auto m = it.next();
      hodnoty.insert(m.captured(1), m.captured(2).trimmed());
    }
    css.remove(definice);
    QString bez;
    qsizetype od = 0;
    for (auto it = pouziti.globalMatch(css); it.hasNext();) {
      const auto m = it.next();
      bez += QStringView(css).mid(od, m.capturedStart() - od);
      bez += hodnoty.value(m.captured(1), QStringLiteral("inherit"));
      od = m.capturedEnd();
    }
    bez += QStringView(css).mid(od);
    return html.left(zacatek) + SeZnackamiSeznamu(BezMedia(bez)) + html.mid(konec);
  }

  // A list numbered through CSS counters hides its own numbers and draws
  // them before each item, which the browser cannot; it keeps its own.
  static QString SeZnackamiSeznamu(QString css) {
    static const QRegularExpression pravidlo(QStringLiteral("\\{[^{}]*counter-reset[^{}]*\\}"));
    static const QRegularExpression bezZnacek(QStringLiteral("list-style(-type)?\\s*:\\s*none\\s*;?"));
    for (qsizetype od = 0;;) {
      const auto m = pravidlo.match(css, od);
      if (!m.hasMatch()) return css;
      QString telo = m.captured(0);
      telo.remove(bezZnacek);
      css.replace(m.capturedStart(), m.capturedLength(), telo);
      od = m.capturedStart() + telo.size();
    }
  }

  // Drops every @media block with all the rules inside it.
  static QString BezMedia(QString css) {
    for (qsizetype at = css.indexOf(QLatin1String("@media")); at >= 0; at = css.indexOf(QLatin1String("@media"), at)) {
      qsizetype i = css.indexOf(QLatin1Char('{'), at);
      if (i < 0) return css.left(at);
      for (int hloubka = 0; i < css.size(); ++i) {
        if (css[i] == QLatin1Char('{')) ++hloubka;
        if (css[i] == QLatin1Char('}') && --hloubka == 0) break;
      }
      css.remove(at, i + 1 - at);
    }
    return css;
  }
};

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setWindowTitle(QStringLiteral("Tastovka – nápověda"));
  Browser = new HelpBrowser(this);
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
  ButtonBack->setEnabled(false);
  ButtonForward->setEnabled(false);
  connect(ButtonBack, &QToolButton::clicked, this, &HelpWindow::Zpet);
  connect(ButtonForward, &QToolButton::clicked, this, &HelpWindow::Vpred);
  connect(Browser, &QTextBrowser::backwardAvailable, ButtonBack, &QToolButton::setEnabled);
  connect(Browser, &QTextBrowser::forwardAvailable, ButtonForward, &QToolButton::setEnabled);
  connect(Browser, &QTextBrowser::sourceChanged, this, &HelpWindow::BezOdkazu);
  connect(ButtonContents, &QToolButton::clicked, this, [this] { Open(file_, QString::fromLatin1(TemaObsah)); });
  for (auto [key, slot] :
       {std::pair{QKeySequence::Back, &HelpWindow::Zpet}, std::pair{QKeySequence::Forward, &HelpWindow::Vpred}}) {
    auto* sc = new QShortcut(key, this);
    connect(sc, &QShortcut::activated, this, slot);
  }
  auto* zavrit = new QShortcut(QKeySequence(Qt::Key_Escape), this);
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
  resize(std::min(900, obrazovka.width() * 9 / 10), std::min(760, obrazovka.height() * 9 / 10));
}

void HelpWindow::Open(const QString& file, const QString& topic) {
  file_ = file;
  QUrl url = QUrl::fromLocalFile(file);
  url.setFragment(topic);
  if (Browser->source() == url) {
    // The same address again: setSource would not move the view.
    Browser->scrollToAnchor(topic);
  } else {
    Browser->setSource(url, QTextDocument::HtmlResource);
  }
}

void HelpWindow::Zpet() { Browser->backward(); }
void HelpWindow::Vpred() { Browser->forward(); }

void HelpWindow::BezOdkazu() {
  // The browser keeps in each history entry the link its cursor is on and
  // brings that link into view when it goes there again. The whole help is
  // one document, so a page would keep the contents' link that led to it,
  // and forward would scroll back to the contents. A page shown starts with
  // the cursor at the top, on no link, where it was left.
  QTextCursor c = Browser->textCursor();
  if (c.position() == 0 && !c.hasSelection()) return;
  QScrollBar* h = Browser->horizontalScrollBar();
  QScrollBar* v = Browser->verticalScrollBar();
  const int x = h->value(), y = v->value();
  c.movePosition(QTextCursor::Start);
  Browser->setTextCursor(c);
  h->setValue(x);
  v->setValue(y);
}

bool HelpWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) emit Activated();
  return QWidget::event(event);
}
