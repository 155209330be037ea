/*
 * Maps numeric help topics to help page file names through a fixed table, and maps a window name
 * to a help window kind.
 */
#include "shell/help/HelpTopics.h"

#include <algorithm>
#include <iterator>

namespace vantrel {

namespace {

struct TopicPage {
  qint32 Topic;
  const char* Page;
};

// A topic missing from this table has no page.
constexpr TopicPage kTopicPages[] = {
    {0, HelpContentsPage},
    {2, "tutorial.html"},
    {6, "options.html"},
    {7, "applet-page.html"},
    {101, "step1-word-list-source.html"},
    {102, "step2-word-list.html"},
    {103, "step3-primary-word.html"},
    {104, "step4-name.html"},
    {105, "step5-size.html"},
    {106, "step6-ready.html"},
    {107, "step7-generating.html"},
    {108, "step8-view.html"},
    {109, "step9-save-print.html"},
    {208, "more-words.html"},
};

}  // namespace

HelpWindowKind HelpWindowKindForName(const QString& windowName) {
  // The match ignores case, so "mini" and "MINI" both give Mini. Any other name, including an
  // empty one, gives Main.
  return windowName.compare(QStringLiteral("Mini"), Qt::CaseInsensitive) == 0
             ? HelpWindowKind::Mini
             : HelpWindowKind::Main;
}

QString HelpPageForTopic(qint32 topic) {
  // Scans the table in order and takes the first match. A topic not in the table gives an empty
  // QString.
  const auto found = std::find_if(std::begin(kTopicPages), std::end(kTopicPages),
                                  [topic](const TopicPage& entry) { return entry.Topic == topic; });
  return found == std::end(kTopicPages) ? QString() : QString::fromLatin1(found->Page);
}

}  // namespace vantrel
