#pragma once

#include <QString>
#include <QtGlobal>

namespace vantrel {

// The help windows a topic can be shown in: the main help window, or the small window the
// name "Mini" stands for, which sits beside the wizard while the user works through a step.
enum class HelpWindowKind { Main, Mini };

// "Mini" in any case names the small window; every other name, the empty one included, the main
// help window.
HelpWindowKind HelpWindowKindForName(const QString& windowName);

// The pages of the program's help, embedded in the program.
inline const QString DefaultHelpFolder = QStringLiteral(":/help");

// The help's default page: its table of contents, shown for topic 0.
inline constexpr char HelpContentsPage[] = "index.html";

// Shown for a topic number that the help has no page for.
inline constexpr char HelpTopicNotFoundPage[] = "topic-not-found.html";

// The file name of a topic's page in the help folder, or empty for a number the help has no
// page for. 0 is the contents, 2 the tutorial, 6 the Options dialog, 7 the applet page's extra
// file, 100 + n the wizard's step n (1 to 9) and 208 the hints on using more of the words.
QString HelpPageForTopic(qint32 topic);

}  // namespace vantrel
