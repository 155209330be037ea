/*
 * Builds one help window: a row of Back, Forward and Contents buttons above the HTML view, with
 * the buttons wired to the view's history and the window title following the loaded page. ShowPage
 * turns a page name into a URL under the help folder and loads it. On its first call it also
 * places the Mini window beside its owner, and every call shows, raises and activates the window.
 * The title is refreshed whenever the view's source changes.
 */
#include "shell/help/HelpWindow.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/help/HelpBrowser.h"

namespace vantrel {

namespace {

const QSize kMainSize(720, 540);
const QSize kMiniSize(360, 460);

// Pages in the program's resources are addressed as "qrc:" URLs, so that the relative links and
// the style sheet inside them resolve; a folder on disk gives file URLs.
QUrl PageUrl(const QString& helpFolder, const QString& page) {
  // For ":/help" and "index.html" the path is ":/help/index.html", which becomes
  // "qrc:/help/index.html"; a disk folder such as "/usr/share/help" gives a file URL instead.
  const QString path = helpFolder + u'/' + page;
  if (path.startsWith(u':')) return QUrl(QStringLiteral("qrc") + path);
  return QUrl::fromLocalFile(path);
}

QToolButton* AddButton(QHBoxLayout* row, const QString& text) {
  auto* button = new QToolButton;
  button->setText(text);
  button->setAutoRaise(true);
  row->addWidget(button);
  return button;
}

}  // namespace

HelpWindow::HelpWindow(HelpWindowKind kind, const QString& helpFolder, QWidget* owner)
    : QWidget(owner, Qt::Window),
      kind_(kind),
      helpFolder_(helpFolder),
      browser_(new HelpBrowser),
      backButton_(nullptr),
      forwardButton_(nullptr) {
  setObjectName(kind == HelpWindowKind::Mini ? QStringLiteral("Mini")
                                             : QStringLiteral("HelpWindow"));
  auto* row = new QHBoxLayout;
  row->setContentsMargins(4, 2, 4, 2);
  backButton_ = AddButton(row, QStringLiteral("Back"));
  forwardButton_ = AddButton(row, QStringLiteral("Forward"));
  QToolButton* contentsButton = AddButton(row, QStringLiteral("Contents"));
  row->addStretch();
  browser_->document()->setDocumentMargin(12);
  // Both start disabled because there is no history yet; the backwardAvailable and
  // forwardAvailable connections below keep them in step afterwards.
  backButton_->setEnabled(false);
  forwardButton_->setEnabled(false);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addLayout(row);
  column->addWidget(browser_);

  connect(backButton_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forwardButton_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  // Going through ShowPage puts the contents into the history like any other page and brings the
  // window forward.
  connect(contentsButton, &QToolButton::clicked, this,
          [this] { ShowPage(QString::fromLatin1(HelpContentsPage)); });
  connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QToolButton::setEnabled);
  // The title is read from the newly loaded document, so it must follow every source change, links
  // and Back/Forward included.
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::ShowTitle);

  // The size is set before any placement, because PlaceBesideOwner uses width() to keep the window
  // on the screen.
  resize(kind == HelpWindowKind::Mini ? kMiniSize : kMainSize);
  // With no page loaded the document title is empty, so the window starts with the bare program
  // help title.
  ShowTitle();
}

void HelpWindow::ShowPage(const QString& page) {
  browser_->setSource(PageUrl(helpFolder_, page));
  // Placement happens once only, so later topics leave the window where the user moved it.
  if (!placed_) {
    PlaceBesideOwner();
    placed_ = true;
  }
  // Raising and activating also brings forward a window that is already visible but hidden behind
  // others.
  show();
  raise();
  activateWindow();
}

// "qrc:/help/index.html" gives "index.html"; an empty source gives an empty name.
QString HelpWindow::CurrentPage() const { return browser_->source().fileName(); }

void HelpWindow::ShowTitle() {
  const QString pageTitle = browser_->documentTitle();
  setWindowTitle(pageTitle.isEmpty() ? QStringLiteral("VantrelCrossword Help")
                                     : pageTitle + QStringLiteral(" - VantrelCrossword Help"));
}

void HelpWindow::PlaceBesideOwner() {
  const QWidget* owner = parentWidget();
  // The main window, a window with no owner, and an owner with no screen are left where the window
  // system puts them.
  if (kind_ != HelpWindowKind::Mini || owner == nullptr || owner->screen() == nullptr) return;
  const QRect ownerFrame = owner->frameGeometry();
  const QRect screen = owner->screen()->availableGeometry();
  // With the owner's right edge at 800, the screen's right edge at 1279 and a width of 360, left
  // is min(808, 919) = 808. With the owner's edge at 1100 it is min(1108, 919) = 919, which pulls
  // the window back onto the screen. The max below keeps it from passing the screen's left edge.
  const int left = std::min(ownerFrame.right() + 8, screen.right() - width());
  move(std::max(screen.left(), left), ownerFrame.top());
}

}  // namespace vantrel
