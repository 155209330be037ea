#pragma once

#include <array>

#include "shell/gui/pages/WizardPage.h"

class QCheckBox;
class QLabel;

namespace vantrel {

class VantrelLink;
class VantrelSpin;
class VantrelTab;

// Page 9: the tabs for saving, printing, web pages, other files and the advanced commands,
// each over a panel of its own.
class FinalPage : public WizardPage {
 public:
  explicit FinalPage(QWidget* parent);

  // Tab i (from 1) shows FinalPanel[i - 1] and hides the others.
  void ShowPanelOfTab(int tab);
  // The fifth tab; added once and kept.
  void AddAdvancedTab();
  // Names the printer that "Print everything checked above" prints on.
  void ShowPrintingInfo(const QString& text);

  VantrelTab* FinalTabs;
  std::array<QWidget*, 5> FinalPanel;

  // "Save crossword"
  VantrelLink* SaveCrosswordButton;
  VantrelLink* SaveWordListButton;

  // "Print crossword"
  QCheckBox* PrintKeyGridCheck;
  QCheckBox* PrintKeyCluesCheck;
  QCheckBox* PrintEmptyGridCheck;
  QCheckBox* PrintWordBankCheck;
  QCheckBox* PrintCluesCheck;
  VantrelSpin* PrintCopiesBox;
  VantrelLink* PrintSelectedButton;
  VantrelLink* SavePdfButton;  // the same jobs into PDF files
  QLabel* PrintingInfoLabel;

  // "Save as a web page"
  VantrelLink* SaveDHTMLButton;
  VantrelLink* SaveAppletHTMLButton;
  VantrelLink* SaveHTMLButton;
  VantrelLink* SaveHTMLKeyButton;

  // "Publish crossword"
  VantrelLink* ExportRTFButton;
  VantrelLink* ExportWMFButton;
  VantrelLink* ExportEPSButton;
  VantrelLink* ExportSVGButton;
  VantrelLink* ExportPNGButton;
  VantrelLink* SaveAcrossLiteTextButton;
  VantrelLink* SaveAcrossLitePuzButton;
  VantrelLink* SaveIpuzButton;

  // "Advanced"
  VantrelLink* CopyAnswersLink;
  VantrelLink* VerifyAnswersLink;
};

}  // namespace vantrel
