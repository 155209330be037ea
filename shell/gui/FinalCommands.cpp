/*
 * Connects each link on the final page to its command. Saving the crossword and the word list goes
 * to the form's file commands. Every export goes through RunExport with choices built at click
 * time. Printing, saving as PDF and the answer commands go through Run. Run builds a fresh
 * CommandContext from the form's services and current session for each click and, when the command
 * returns a CommandResult, shows its messages.
 */
#include "shell/gui/FinalCommands.h"

#include <type_traits>

#include "controls/VantrelLink.h"
#include "platform/Prompter.h"
#include "publish/formats/AcrossLiteText.h"
#include "shell/commands/AnswerCommands.h"
#include "shell/commands/CommandContext.h"
#include "shell/commands/ExportCommand.h"
#include "shell/gui/MainForm.h"
#include "shell/gui/PrintTab.h"
#include "shell/gui/PuzzleFileCommands.h"
#include "shell/gui/WindowTextMeasurer.h"
#include "shell/gui/Wizard.h"
#include "shell/gui/pages/FinalPage.h"
#include "shell/help/HelpWindows.h"

namespace vantrel {

// The page's links must exist already, because the form builds its pages before it creates this
// object.
FinalCommands::FinalCommands(MainForm& form) : form_(form) {
  FinalPage& page = *form.Pages().Final;
  connect(page.SaveCrosswordButton, &VantrelLink::Click, this,
          [this] { form_.Files().SaveCrossword(); });
  connect(page.SaveWordListButton, &VantrelLink::Click, this,
          [this] { form_.Files().SaveWordList(); });
  ConnectExport(page.SaveDHTMLButton, ExportKind::InteractivePage);
  ConnectExport(page.SaveAppletHTMLButton, ExportKind::AppletPage);
  // The two printable-page links share one export kind and differ only in the answer choice; links
  // that pass no choice leave it empty.
  ConnectExport(page.SaveHTMLButton, ExportKind::PrintablePage, false);
  ConnectExport(page.SaveHTMLKeyButton, ExportKind::PrintablePage, true);
  ConnectExport(page.ExportRTFButton, ExportKind::RtfClues);
  ConnectExport(page.ExportEPSButton, ExportKind::EpsGrid);
  ConnectExport(page.ExportWMFButton, ExportKind::WmfGrid);
  ConnectExport(page.ExportSVGButton, ExportKind::SvgGrid);
  ConnectExport(page.ExportPNGButton, ExportKind::PngGrid);
  ConnectExport(page.SaveAcrossLiteTextButton, ExportKind::AcrossLiteText);
  ConnectExport(page.SaveAcrossLitePuzButton, ExportKind::AcrossLitePuz);
  ConnectExport(page.SaveIpuzButton, ExportKind::Ipuz);
  connect(page.PrintSelectedButton, &VantrelLink::Click, this, [this] {
    Run([this](CommandContext& context) { return PrintFromTab(form_, context); });
  });
  connect(page.SavePdfButton, &VantrelLink::Click, this, [this] {
    Run([this](CommandContext& context) { return SavePdfFromTab(form_, context); });
  });
  connect(page.CopyAnswersLink, &VantrelLink::Click, this, [this] { Run(&CopyAnswers); });
  connect(page.VerifyAnswersLink, &VantrelLink::Click, this, [this] { Run(&VerifyAnswers); });
}

void FinalCommands::ConnectExport(VantrelLink* link, ExportKind kind,
                                  std::optional<bool> withAnswers) {
  connect(link, &VantrelLink::Click, this, [this, kind, withAnswers] {
    // The inner lambda captures by reference because Run calls it synchronously, so the local
    // measurer outlives RunExport.
    Run([&](CommandContext& context) {
      // Built from the form's font at the moment of the click, so a font change made since then is
      // honoured.
      const WindowTextMeasurer measurer(form_.font());
      ExportChoices choices = Choices(withAnswers);
      // A pointer to the local measurer, valid only while RunExport runs.
      choices.Measurer = &measurer;
      return RunExport(context, kind, choices);
    });
  });
}

ExportChoices FinalCommands::Choices(std::optional<bool> withAnswers) {
  ExportChoices choices;
  choices.WithAnswers = withAnswers;
  // The character set in which the window currently shows the puzzle, so exported texts match the
  // screen.
  choices.FontCharset = form_.Session().CodePages.FontCharset;
  choices.OpenHelpTopic = [this](int topic) {
    form_.Services().Help.OpenHelpTopic(topic, QString());
  };
  // An export can ask for the puzzle to be regenerated at kAcrossLiteGridSize through this
  // callback.
  choices.MakeSmaller = [this] { form_.TheWizard().RegenerateAt(kAcrossLiteGridSize); };
  return choices;
}

template <typename Command>
void FinalCommands::Run(Command command) {
  const MainFormServices& services = form_.Services();
  const PuzzleSession& session = form_.Session();
  // The context refers to the session's puzzle and code page as they stand now, not as they stood
  // when the links were connected.
  CommandContext context{session.Puzzle,   services.Options,         services.Prompts,
                         services.Dialogs, services.Shell,           services.ClipboardText,
                         form_.Log(),      session.PuzzleCodePage(), services.TemplateFolder};
  // Chosen at compile time: a command returning a CommandResult has its messages shown, and any
  // other command is simply run.
  if constexpr (std::is_same_v<std::invoke_result_t<Command, CommandContext&>, CommandResult>) {
    ShowMessages(command(context), services.Prompts);
  } else {
    command(context);
  }
}

}  // namespace vantrel
