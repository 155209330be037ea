// Saves pictures of the help windows and the About window (plain and branded) into the folder
// named on the command line. Run it on the offscreen platform for pictures independent of any
// desktop, or on a display to see the real windows.

#include <QPainter>

#include "ScreenshotFolder.h"
#include "ScriptedDesktop.h"
#include "ScriptedPrompter.h"
#include "shell/about/AboutForm.h"
#include "shell/branding/LoadBranding.h"
#include "shell/help/HelpWindows.h"

namespace vantrel::testing {
namespace {

// A distributor's About picture: a green band with the club's name.
QImage ClubBanner() {
  QImage image(420, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.fillRect(QRect(0, 0, 420, 84), QColor(40, 120, 70));
  QFont font = painter.font();
  font.setPixelSize(26);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, 420, 84), Qt::AlignCenter, QStringLiteral("Puzzle Club"));
  return image;
}

class Shots {
 public:
  explicit Shots(ScreenshotFolder& folder) : folder_(folder) {}

  bool Run() {
    Branding plain;
    SaveAbout(plain, QStringLiteral("about"));
    Branding club;
    club.BrandingActive = true;
    club.BrandTitle = QStringLiteral("Puzzle Club");
    club.BrandWebsite = QStringLiteral("www.puzzleclub.example");
    club.BrandAboutText = QStringLiteral(
        "Made for the members of the Puzzle Club.  Ask Anna at "
        "the club desk for help.");
    club.BrandAboutBanner = ClubBanner();
    SaveAbout(club, QStringLiteral("about-branded"));

    SaveHelp(0, QString(), HelpWindowKind::Main, QStringLiteral("help-contents"));
    SaveHelp(2, QString(), HelpWindowKind::Main, QStringLiteral("help-tutorial"));
    SaveHelp(102, QStringLiteral("Mini"), HelpWindowKind::Mini, QStringLiteral("help-mini-step2"));
    return true;
  }

 private:
  void SaveAbout(const Branding& branding, const QString& name) {
    AboutForm form(nullptr, AboutServices{branding, prompter_, shell_, {}, {}, {}});
    form.show();
    folder_.Save(form, name);
  }

  void SaveHelp(qint32 topic, const QString& windowName, HelpWindowKind kind, const QString& name) {
    HelpWindows help(prompter_);
    help.OpenHelpTopic(topic, windowName);
    if (help.Window(kind) == nullptr) {
      folder_.CountFailure();
      return;
    }
    folder_.Save(*help.Window(kind), name);
  }

  ScreenshotFolder& folder_;
  ScriptedPrompter prompter_;
  RecordingShellOpen shell_;
};

}  // namespace
}  // namespace vantrel::testing

int main(int argc, char** argv) {
  return vantrel::testing::RunScreenshots(argc, argv,
                                          [](vantrel::testing::ScreenshotFolder& folder) {
                                            return vantrel::testing::Shots(folder).Run();
                                          });
}
