/*
 * Drives an OptionsForm for tests. Open builds the form with callbacks that record the help topics
 * asked for and the fonts offered, and an optional FontEdit stands in for the font dialog. Click,
 * ClickTab, Retype and ChooseRegion act on the open form, so Open must come first. Store writes a
 * setting through VantrelRegistry, while Stored and StoredNames re-parse StoreFile(), so they show
 * whatever was saved most recently.
 */
#include "OptionsHarness.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "controls/VantrelSpin.h"
#include "controls/VantrelTab.h"
#include "platform/VantrelRegistry.h"
#include "shell/SettingsKeys.h"
#include "shell/options/OptionsForm.h"

namespace vantrel::testing {

namespace {

// Returns null when the file holds no settings key; every caller checks for this.
const RegistryKey* SettingsKey(const RegistryDocument& document) {
  return document.FindKey(SettingsKeyPath);
}

}  // namespace

OptionsHarness::OptionsHarness() = default;
OptionsHarness::~OptionsHarness() = default;

// Text goes through SetValue; any other value is written as a 32-bit number with SetValueLong.
void OptionsHarness::Store(const QString& name, const RegistryData& value) {
  VantrelRegistry registry;
  registry.SetRootPath(SettingsKeyPath);
  if (const auto* text = std::get_if<QString>(&value)) {
    registry.SetValue(name, *text);
  } else {
    registry.SetValueLong(name, std::get<qint32>(value));
  }
}

// Re-parses the store on every call; returns nullopt when the key or the value is absent.
std::optional<RegistryData> OptionsHarness::Stored(const QString& name) const {
  const RegistryDocument document = RegistryDocument::Parse(StoreFile());
  const RegistryKey* key = SettingsKey(document);
  const RegistryValue* value = key ? key->FindValue(name) : nullptr;
  return value ? std::optional(value->Data) : std::nullopt;
}

std::vector<QString> OptionsHarness::StoredNames() const {
  const RegistryDocument document = RegistryDocument::Parse(StoreFile());
  std::vector<QString> names;
  if (const RegistryKey* key = SettingsKey(document)) {
    for (const RegistryValue& value : key->Values()) names.push_back(value.Name);
  }
  return names;
}

OptionsForm& OptionsHarness::Open() {
  // Every offered font is recorded. Without FontEdit this acts as a cancelled dialog and returns
  // false; otherwise the font is edited in place and true is returned.
  auto chooseFont = [this](QWidget*, FontChoice& font) {
    OfferedFonts.push_back(font);
    if (!FontEdit) return false;
    FontEdit(font);
    return true;
  };
  form_ = std::make_unique<OptionsForm>(
      Options, Prompts, [this](int topic) { HelpTopics.push_back(topic); }, nullptr, chooseFont);
  form_->show();
  form_->activateWindow();
  // Focus changes, which the spin boxes and title boxes react to, need the active window.
  (void)QTest::qWaitForWindowActive(form_.get());
  return *form_;
}

void OptionsHarness::ClickTab(int tab) {
  const TabLayout& layout = form_->TabStrip->Layout();
  // The x coordinate is the middle of the tab, for example 80 for a tab spanning 40 to 120.
  const QPoint centre((layout.TabLeft(tab) + layout.TabRight(tab)) / 2,
                      form_->TabStrip->height() / 2);
  // The strip answers a click on the tab the pointer came to, so the pointer comes from away.
  QTest::mouseMove(form_.get(), QPoint(form_->width() - 1, form_->height() - 1));
  QTest::mouseMove(form_->TabStrip, centre);
  QTest::mouseClick(form_->TabStrip, Qt::LeftButton, {}, centre);
}

void OptionsHarness::Click(QAbstractButton* button) {
  // On the caption: a check box may be wider than its caption, and only the caption answers.
  const QPoint caption(std::min(button->sizeHint().width(), button->width()) / 2,
                       button->height() / 2);
  QTest::mouseClick(button, Qt::LeftButton, {}, caption);
}

void OptionsHarness::Retype(QLineEdit* box, const QString& text) {
  // Focus comes first, because the boxes react to focus changes. Select-all followed by Delete
  // empties the box, so the typed text replaces the old text.
  box->setFocus(Qt::MouseFocusReason);
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

void OptionsHarness::Retype(VantrelSpin* spin, int value) {
  // The spin box's editable part is the child line edit named MainBox.
  Retype(spin->findChild<QLineEdit*>(QStringLiteral("MainBox")), QString::number(value));
}

void OptionsHarness::ChooseRegion(const QString& region) {
  QComboBox* list = form_->CodePageList;
  list->setFocus(Qt::MouseFocusReason);
  // An unknown region gives findText -1, which leaves nothing selected.
  list->setCurrentIndex(list->findText(region));
}

void OptionsHarness::Ok() { Click(form_->OKButton); }

}  // namespace vantrel::testing
