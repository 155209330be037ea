/*
 * Reads the branding file that the settings name and turns it into the Branding values for this
 * run, then derives the message-box caption and the main window's share from them. LoadBranding
 * builds the file path, reads and checks the file, and only when IsAcceptedBranding passes does it
 * copy the texts and flag and load both pictures through LoadPicture. Every refusal returns the
 * default Branding without a message. ApplicationTitle and BrandingOfMainWindow read only that
 * result.
 */
#include "shell/branding/LoadBranding.h"

#include <QFile>
#include <QImageReader>

#include "platform/RegularFile.h"
#include "shell/branding/BrandingFile.h"
#include "shell/branding/ProgramPath.h"

namespace vantrel {

namespace {

// Bitmaps, icons, GIF, JPEG and PNG pictures load; a picture in a format we cannot read, or a
// missing file, gives none, and so does anything but a regular file.
QImage LoadPicture(const QString& path, const QString& programFolder) {
  QFile file;
  // The empty path is tested first, so an unset picture gives a null image without any file
  // access. The path is made absolute by ResolveProgramPath before it is opened.
  if (path.isEmpty() || !OpenRegularFile(file, ResolveProgramPath(path, programFolder))) {
    return QImage();
  }
  QImageReader reader(&file);
  // The format is taken from the file's bytes and not from its suffix. When reading fails, read()
  // returns a null QImage.
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

}  // namespace

Branding LoadBranding(const QString& customizationFile, const QString& programFolder) {
  Branding branding;
  if (customizationFile.isEmpty()) return branding;
  const std::optional<BrandingFileContents> file =
      ReadBrandingFile(BrandingFilePath(customizationFile, programFolder));
  // A file that cannot be parsed and a file whose version or check does not match are treated
  // alike: the default Branding, with BrandingActive false.
  if (!file || !IsAcceptedBranding(*file)) return branding;

  branding.BrandingActive = true;
  branding.BrandTitle = file->Texts.Title;
  branding.BrandWebsite = file->Texts.Website;
  // A picture that fails to load leaves a null image here, while the texts loaded beside it stay
  // in force.
  branding.BrandBanner = LoadPicture(file->Banner, programFolder);
  branding.BrandWelcome1 = file->Texts.Welcome1;
  branding.BrandWelcome2 = file->Texts.Welcome2;
  branding.BrandAboutBanner = LoadPicture(file->AboutBanner, programFolder);
  branding.BrandAboutText = file->Texts.AboutText;
  // Without an accepted file this keeps the struct's default of false. A file that has no
  // allowupdates line carries true into it.
  branding.BrandAllowUpdates = file->AllowUpdates;
  return branding;
}

QString ApplicationTitle(const Branding& branding) {
  if (branding.BrandingActive && !branding.BrandTitle.isEmpty()) return branding.BrandTitle;
  return QStringLiteral("VantrelCrossword");
}

MainWindowBranding BrandingOfMainWindow(const Branding& branding) {
  MainWindowBranding window;
  if (!branding.BrandingActive) return window;
  window.Caption = branding.BrandTitle;
  window.Banner = branding.BrandBanner;
  // Example: Welcome1 "Hi" with an empty Welcome2 gives true, and the second label is then set to
  // empty text. Two empty texts leave both of the window's own labels as they are.
  window.ReplaceWelcome = !branding.BrandWelcome1.isEmpty() || !branding.BrandWelcome2.isEmpty();
  if (window.ReplaceWelcome) {
    window.Welcome1 = branding.BrandWelcome1;
    window.Welcome2 = branding.BrandWelcome2;
  }
  return window;
}

}  // namespace vantrel
