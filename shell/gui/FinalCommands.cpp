#include "shell/gui/FinalCommands.h"

#include "controls/VantrelLink.h"
#include "shell/commands/AcrossLiteCommands.h"
#include "shell/commands/AnswerCommands.h"
#include "shell/commands/AppletPageCommands.h"
#include "shell/commands/CommandContext.h"
#include "shell/commands/EpsGridCommands.h"
#include "shell/commands/InteractivePageCommands.h"
#include "shell/commands/PrintablePageCommands.h"
#include "shell/commands/RtfCluesCommands.h"
#include "shell/commands/WmfGridCommands.h"
#include "shell/gui/MainForm.h"
#include "shell/gui/PrintTab.h"
#include "shell/gui/PuzzleFileCommands.h"
#include "shell/gui/WindowTextMeasurer.h"
#include "shell/gui/Wizard.h"
#include "shell/gui/pages/FinalPage.h"
#include "shell/help/HelpWindows.h"

namespace vantrel {

namespace {

// A puzzle the Across Lite program may not read is made again at this size on request.
constexpr int kAcrossLiteSide = 39;

}  // namespace

FinalCommands::FinalCommands(MainForm& form) : form_(form) {
  FinalPage& page = *form.Pages().Final;
  connect(page.SaveCrosswordButton, &VantrelLink::Click, this,
          [this] { form_.Files().SaveCrossword(); });
  connect(page.SaveWordListButton, &VantrelLink::Click, this,
          [this] { form_.Files().SaveWordList(); });
  connect(page.SaveDHTMLButton, &VantrelLink::Click, this, [this] { Run(&SaveInteractivePage); });
  connect(page.SaveAppletHTMLButton, &VantrelLink::Click, this, [this] {
    Run([this](CommandContext& context) {
      SaveAppletPage(context,
                     [this](int topic) { form_.Services().Help.OpenHelpTopic(topic, QString()); });
    });
  });
  connect(page.SaveHTMLButton, &VantrelLink::Click, this,
          [this] { Run([](CommandContext& context) { SavePrintablePage(context, false); }); });
  connect(page.SaveHTMLKeyButton, &VantrelLink::Click, this,
          [this] { Run([](CommandContext& context) { SavePrintablePage(context, true); }); });
  connect(page.ExportRTFButton, &VantrelLink::Click, this, [this] { Run(&ExportRtfClues); });
  connect(page.ExportEPSButton, &VantrelLink::Click, this, [this] { Run(&ExportEpsGrid); });
  connect(page.ExportWMFButton, &VantrelLink::Click, this, [this] {
    Run([this](CommandContext& context) {
      ExportWmfGrid(context, form_.Session().CodePages.FontCharset,
                    WindowTextMeasurer(form_.font()));
    });
  });
  connect(page.SaveAcrossLiteTextButton, &VantrelLink::Click, this,
          [this] { Run([this](CommandContext& context) { SaveAcrossLiteText(context); }); });
  connect(page.PrintSelectedButton, &VantrelLink::Click, this,
          [this] { Run([this](CommandContext& context) { PrintFromTab(form_, context); }); });
  connect(page.SavePdfButton, &VantrelLink::Click, this,
          [this] { Run([this](CommandContext& context) { SavePdfFromTab(form_, context); }); });
  connect(page.CopyAnswersLink, &VantrelLink::Click, this, [this] { Run(&CopyAnswers); });
  connect(page.VerifyAnswersLink, &VantrelLink::Click, this, [this] { Run(&VerifyAnswers); });
}

template <typename Command>
void FinalCommands::Run(Command command) {
  const MainFormServices& services = form_.Services();
  const PuzzleSession& session = form_.Session();
  CommandContext context{session.Puzzle,   services.Options,         services.Prompts,
                         services.Dialogs, services.Shell,           services.ClipboardText,
                         form_.Log(),      session.PuzzleCodePage(), services.TemplateFolder};
  command(context);
}

void FinalCommands::SaveAcrossLiteText(CommandContext& context) {
  if (vantrel::SaveAcrossLiteText(context) == AcrossLiteOutcome::RegenerateAt39) {
    form_.TheWizard().RegenerateAt(kAcrossLiteSide);
  }
}

}  // namespace vantrel
