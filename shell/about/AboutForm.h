#pragma once

#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>

#include "shell/about/UpdateControl.h"

class QLabel;

namespace vantrel {

struct Branding;
class Prompter;
class ShellOpen;
class UpdateForm;
class VantrelLink;

// What the About window works with: the branding in force, messages (captioned with the
// application title), the browser, the maker of update controls (empty while the update
// component is not installed), and what the program does when an update it downloaded is about
// to be installed: save the user's work, then mark itself to end once the About window closes.
struct AboutServices {
  const Branding& Brand;
  Prompter& Prompts;
  ShellOpen& Shell;
  UpdateControlFactory CreateUpdater;
  std::function<void()> SaveWorkForUpdate;
  std::function<void()> ExitForUpdate;
};

// The About window: the program's version, a short information text, the web site link, the
// "Check for updates" link and "Close". A branding file can retitle it, replace its text,
// picture and web site, and hide the update link. The main window shows it modally.
class AboutForm : public QDialog {
  Q_OBJECT

 public:
  AboutForm(QWidget* owner, const AboutServices& services);
  ~AboutForm() override;

  QLabel* VersionLabel;
  QLabel* CopyrightLabel;
  QLabel* MoreInfoLabel;
  QLabel* Label1;  // "Website:", the caption of the web link
  VantrelLink* WebLink;
  VantrelLink* UpdateLink;
  QLabel* UpdateIcon;
  VantrelLink* CloseButton;
  QLabel* CloseIcon;

  // The picture behind the window: ours, or the branding's about banner.
  const QImage& BackgroundPicture() const { return background_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void CreateControls();
  void MatchLabelsToBackground();
  void ApplyBranding(const Branding& branding);
  void LoadUpdater();
  void OpenWebSite();
  void CheckForUpdates();
  // The update helper has started: the program is to end, and this window first.
  void CloseForUpdate();

  Prompter& prompter_;
  ShellOpen& shell_;
  UpdateControlFactory createUpdater_;
  std::function<void()> saveWorkForUpdate_;
  std::function<void()> exitForUpdate_;
  QImage background_;
  // Created at load and kept while the window is open; each check makes a fresh one of its own.
  std::unique_ptr<UpdateForm> loadedUpdater_;
};

}  // namespace vantrel
