#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ScriptedPrompter.h"
#include "platform/RegistryDocument.h"
#include "shell/Settings.h"
#include "shell/language/ChooseFontDialog.h"
#include "tests/platform/TemporaryRegistry.h"

class QAbstractButton;
class QLineEdit;

namespace vantrel {

class OptionsForm;
class VantrelSpin;

namespace testing {

// An Options dialog on a store of its own, shown without blocking, with a scripted prompter,
// help and font chooser. Values are put in the store before Open, which creates the dialog.
class OptionsHarness {
 public:
  OptionsHarness();
  ~OptionsHarness();

  void Store(const QString& name, const RegistryData& value);
  // What the store holds now; nothing when the value is missing.
  std::optional<RegistryData> Stored(const QString& name) const;
  // Every value of the settings key, in the order the store keeps them.
  std::vector<QString> StoredNames() const;
  QByteArray StoreFile() const { return store_.Contents(store_.UserFile()); }

  OptionsForm& Open();
  OptionsForm& Form() { return *form_; }

  // The user's actions.
  void ClickTab(int tab);
  void Click(QAbstractButton* button);
  void Retype(QLineEdit* box, const QString& text);
  void Retype(VantrelSpin* spin, int value);
  void ChooseRegion(const QString& region);
  void Ok();

  Settings Options;
  ScriptedPrompter Prompts;
  std::vector<int> HelpTopics;
  // What the font chooser does to the font it is given; none cancels it.
  std::function<void(FontChoice&)> FontEdit;
  std::vector<FontChoice> OfferedFonts;

 private:
  TemporaryRegistry store_;
  std::unique_ptr<OptionsForm> form_;
};

}  // namespace testing
}  // namespace vantrel
