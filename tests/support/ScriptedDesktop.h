#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/FileDialogs.h"

namespace vantrel::testing {

// File dialogs that record every call and answer with scripted paths; with the script empty
// they answer as a cancelled dialog (the empty path).
class ScriptedFileDialogs : public FileDialogs {
 public:
  struct Call {
    bool Save;
    QString Filter;
    QString Title;
    QString DefaultExtension;
  };

  QString ShowOpenDialog(const QString& filter, const QString& title) override {
    Calls.push_back({false, filter, title, QString()});
    return NextAnswer();
  }

  QString ShowSaveDialog(const QString& filter, const QString& title,
                         const QString& defaultExtension) override {
    Calls.push_back({true, filter, title, defaultExtension});
    return NextAnswer();
  }

  std::deque<QString> Answers;
  std::vector<Call> Calls;

 private:
  QString NextAnswer() {
    if (Answers.empty()) return {};
    QString answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
};

// Records what would have been opened; OnOpen lets a test look at the world at that moment
// (for instance whether the file is complete).
class RecordingShellOpen : public ShellOpen {
 public:
  bool OpenWithShell(const QString& pathOrUrl) override {
    Opened.push_back(pathOrUrl);
    if (OnOpen) OnOpen(pathOrUrl);
    return Result;
  }

  std::vector<QString> Opened;
  std::function<void(const QString&)> OnOpen;
  bool Result = true;
};

// A clipboard holding plain text in memory; every SetText is recorded.
class FakeClipboard : public Clipboard {
 public:
  QString Text() const override { return Contents; }
  void SetText(const QString& text) override {
    Contents = text;
    Written.push_back(text);
  }

  QString Contents;
  std::vector<QString> Written;
};

}  // namespace vantrel::testing
