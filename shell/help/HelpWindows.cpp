#include "shell/help/HelpWindows.h"

#include <QApplication>
#include <QFileInfo>

#include "platform/Prompter.h"

namespace vantrel {

namespace {

std::size_t IndexOf(HelpWindowKind kind) { return kind == HelpWindowKind::Mini ? 1 : 0; }

// What help needs besides the program: on Windows the browser its help viewer is built on;
// elsewhere the program's own viewer shows pages that come with it.
#ifdef Q_OS_WIN
const QString kHelpNeeds = QStringLiteral("Internet Explorer 4 or later");
#else
const QString kHelpNeeds = QStringLiteral("the VantrelCrossword help pages");
#endif

}  // namespace

HelpWindows::HelpWindows(Prompter& prompter, QString helpFolder)
    : prompter_(prompter), helpFolder_(std::move(helpFolder)) {}

HelpWindows::~HelpWindows() {
  for (const QPointer<HelpWindow>& window : windows_) delete window.data();
}

HelpWindow* HelpWindows::Window(HelpWindowKind kind) const { return windows_[IndexOf(kind)]; }

void HelpWindows::OpenHelpTopic(qint32 topic, const QString& windowName) {
  if (!QFileInfo::exists(helpFolder_ + u'/' + QString::fromLatin1(HelpContentsPage))) {
    prompter_.Tell(QStringLiteral("VantrelCrossword was unable to display help.  To display help, "
                                  "you must have ") +
                       kHelpNeeds + QStringLiteral(" installed on your computer."),
                   PromptIcon::Information);
    return;
  }
  const QString page = HelpPageForTopic(topic);
  WindowFor(HelpWindowKindForName(windowName))
      .ShowPage(page.isEmpty() ? QString::fromLatin1(HelpTopicNotFoundPage) : page);
}

HelpWindow& HelpWindows::WindowFor(HelpWindowKind kind) {
  // Help asked for from a modal dialog (the Options dialog's Help button) must belong to that
  // dialog: a window outside it would be shown but take no input until the dialog closes.
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr) owner = owner_;
  QPointer<HelpWindow>& window = windows_[IndexOf(kind)];
  if (window == nullptr) {
    window = new HelpWindow(kind, helpFolder_, owner);
  } else if (window->parentWidget() != owner) {
    window->setParent(owner, window->windowFlags());
  }
  return *window;
}

}  // namespace vantrel
