/*
 * Builds a MainForm from the harness's scripted prompter, file dialogs, help windows, shell,
 * clipboard, generation settings, random generator and temporary folder, then drives it with
 * simulated mouse and key input as a user would. Start must run before any other helper, because
 * it loads the arguments, shows the window and waits for it to become active. Navigation clicks
 * land on fixed points of the navigation bar. The page helpers type into a page's boxes and then
 * click Add or Next, so each step leaves the wizard where the next helper expects it.
 */
#include "WizardHarness.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "controls/VantrelLink.h"
#include "controls/VantrelTab.h"
#include "shell/gui/Wizard.h"
#include "shell/gui/pages/FinalPage.h"
#include "shell/gui/pages/GenerationNotice.h"
#include "shell/gui/pages/SizePage.h"
#include "shell/gui/pages/WordListPage.h"

namespace vantrel::testing {

namespace {

// The middle of each navigation-bar button.
QPoint NavButtonCentre(NavBar::Button button) {
  // X positions of the button centres, indexed directly by the Button value, so that value must be
  // below 7; every click uses y 20.
  constexpr int kCentres[] = {30, 105, 180, 245, 300, 382, 465};
  return QPoint(kCentres[button], 20);
}

}  // namespace

WizardHarness::WizardHarness(const Settings& settings, const Branding& branding)
    : Options(settings), Brand(branding) {
  // The update-control lambda reads UpdateControls each time it is called, so a test can set the
  // factory after the harness is built.
  form_ = std::make_unique<MainForm>(
      MainFormServices{Options, Brand, Prompter, Dialogs, ModalDialogs, Help, Shell, ClipboardText,
                       Generation, Random, folder_.filePath(QStringLiteral("log.html")),
                       folder_.filePath(QStringLiteral("Template")),
                       [this]() -> std::variant<std::unique_ptr<UpdateControl>, AutomationError> {
                         // An empty factory is reported as a missing component instead of being
                         // called.
                         if (!UpdateControls) return MissingComponentError(UpdateControlClassId);
                         return UpdateControls();
                       }});
  Help.SetOwner(form_.get());
}

// form_ is declared last, so it is destroyed before the services and the folder it was built from.
WizardHarness::~WizardHarness() = default;

void WizardHarness::Start(const QStringList& arguments) {
  form_->Load(arguments);
  form_->UpdateFont(-1);
  form_->show();
  form_->activateWindow();
  (void)QTest::qWaitForWindowActive(form_.get());
}

Wizard& WizardHarness::Steps() { return form_->TheWizard(); }

int WizardHarness::Step() { return StepNumber(form_->TheWizard().CurrentStep); }

void WizardHarness::ClickNav(NavBar::Button button) {
  QTest::mouseMove(form_->Nav, NavButtonCentre(button));
  QTest::mouseClick(form_->Nav, Qt::LeftButton, {}, NavButtonCentre(button));
}

void WizardHarness::Click(QWidget* control) {
  QTest::mouseMove(control);
  QTest::mouseClick(control, Qt::LeftButton);
}

void WizardHarness::ClickLink(VantrelLink* link) {
  // Two pixels in from the left at mid-height, so the click lands at the start of the caption.
  const QPoint onCaption(2, link->height() / 2);
  QTest::mouseMove(link, onCaption);
  QTest::mouseClick(link, Qt::LeftButton, {}, onCaption);
}

void WizardHarness::ChooseTab(int tab) {
  VantrelTab* tabs = form_->Pages().Final->FinalTabs;
  const TabLayout& layout = tabs->Layout();
  const QPoint onTab(layout.TabLeft(tab) + 8, tabs->height() / 2);
  QTest::mouseMove(tabs, onTab);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, onTab);
}

// Two Next clicks reach page 2, which relies on page 1's default choice being a new list.
void WizardHarness::GoToNewWordList() {
  Next();
  Next();
}

void WizardHarness::AddWord(const QString& word, const QString& clue) {
  WordListPage& page = *form_->Pages().ListEditing;
  page.NewWordBox->setText(word);
  page.NewClueBox->setPlainText(clue);
  Click(page.AddWordButton);
}

void WizardHarness::EnterWords(const std::vector<std::pair<QString, QString>>& words) {
  for (const auto& [word, clue] : words) AddWord(word, clue);
  Prompter.Answers.push_back(PromptAnswer::No);  // no need to save the list
  Next();                                        // to the name page
  Next();                                        // to the size page
}

void WizardHarness::ChooseSize(const QString& width, const QString& height) {
  form_->Pages().Sizing->WidthBox->setText(width);
  form_->Pages().Sizing->HeightBox->setText(height);
  Next();
}

void WizardHarness::CancelGenerationAfter(int attempts) {
  Generation.BeforeAttempt = [this, attempts](int attempt) {
    if (attempt != attempts) return;
    // The zero timer posts the click to the event loop, so it runs after this hook returns and
    // arrives between two attempts. With attempts 3, the hook fires on attempts 1, 2 and 3, and
    // only the third posts a click.
    QTimer::singleShot(0, form_.get(), [this] { ClickLink(form_->Notice->TryHardCancelButton); });
  };
}

QString WizardHarness::LastMessage() const {
  // Reads the text of the last recorded prompter call.
  return Prompter.Calls.empty() ? QString() : Prompter.Calls.back().Text;
}

}  // namespace vantrel::testing
