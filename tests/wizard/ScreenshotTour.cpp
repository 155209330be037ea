// Walks the wizard through every page with the sample word list and saves a picture of each,
// and of the generation notice while a puzzle is being made, into the folder named on the
// command line. Run it on the offscreen platform for pictures independent of any desktop, or on
// a display to see the real window.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QRadioButton>

#include "DarkPalette.h"
#include "ScreenshotFolder.h"
#include "WizardHarness.h"
#include "shell/gui/pages/FinalPage.h"
#include "shell/gui/pages/NamePage.h"
#include "shell/gui/pages/PrimaryWordPage.h"
#include "shell/gui/pages/WordListSourcePage.h"

namespace vantrel::testing {
namespace {

class Tour {
 public:
  explicit Tour(ScreenshotFolder& folder) : folder_(folder) {
    Settings settings;
    settings.ShowOptionalSteps = true;
    wizard_ = std::make_unique<WizardHarness>(settings);
  }

  bool Run() {
    WizardHarness& wizard = *wizard_;
    MainForm& form = wizard.Form();
    wizard.Start();
    Save(QStringLiteral("page0-welcome"));
    wizard.Next();
    Save(QStringLiteral("page1-word-list-source"));
    form.Pages().ListSource->OpenWordListOption->setChecked(true);
    wizard.Dialogs.Answers.push_back(QStringLiteral(VANTREL_SAMPLE_WORD_LIST));
    wizard.Next();
    Save(QStringLiteral("page2-word-list"));
    wizard.Next();
    form.Pages().PrimaryChoice->PrimaryWordBox->setCurrentRow(3);
    Save(QStringLiteral("page3-primary-word"));
    form.Pages().PrimaryChoice->NoPrimaryOption->setChecked(true);
    wizard.Next();
    form.Pages().Naming->CrosswordNameBox->setText(QStringLiteral("Solar system"));
    form.Pages().Naming->UserNameBox->setText(QStringLiteral("A. Stronomer"));
    Save(QStringLiteral("page4-name"));
    wizard.Next();
    Save(QStringLiteral("page5-size"));
    wizard.ChooseSize(QStringLiteral("14"), QStringLiteral("14"));
    Save(QStringLiteral("page6-summary"));
    // Layouts seldom hold all these words in so small a grid, so the generator keeps trying
    // until its time is up and the notice can be pictured on the way.
    wizard.Generation.BeforeAttempt = [this](int attempt) {
      if (attempt == 25) Save(QStringLiteral("page7-generating"));
    };
    wizard.Next();
    Save(QStringLiteral("page8-preview"));
    wizard.Next();
    for (int tab = 1; tab <= 5; ++tab) {
      wizard.ChooseTab(tab);
      Save(QStringLiteral("page9-tab%1").arg(tab));
    }
    SaveInDarkPalette(QStringLiteral("page9-tab4-dark"), [&] { wizard.ChooseTab(4); });
    return wizard.Step() == 9;
  }

 private:
  void Save(const QString& name) { folder_.Save(wizard_->Form(), name); }

  // The window in a dark desktop palette, as a user with a dark theme sees it.
  template <typename Show>
  void SaveInDarkPalette(const QString& name, Show show) {
    const QPalette light = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    show();
    Save(name);
    QApplication::setPalette(light);
  }

  ScreenshotFolder& folder_;
  std::unique_ptr<WizardHarness> wizard_;
};

}  // namespace
}  // namespace vantrel::testing

int main(int argc, char** argv) {
  return vantrel::testing::RunScreenshots(argc, argv,
                                          [](vantrel::testing::ScreenshotFolder& folder) {
                                            return vantrel::testing::Tour(folder).Run();
                                          });
}
