// vantrelcrossword-brand: writes a branding file that VantrelCrossword accepts, with its check
// line computed from the texts given on the command line.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <optional>

#include "platform/AnsiCodePage.h"
#include "platform/AtomicFile.h"
#include "shell/branding/BrandingFile.h"

namespace vantrel {
namespace {

// The same object serves both to register the option and to look up its value later, so the two
// names cannot differ.
struct TextOption {
  QString Name;
  QString Description;
};

const TextOption kTitle{QStringLiteral("title"),
                        QStringLiteral("Program title, shown in the window captions.")};
const TextOption kWebsite{QStringLiteral("website"),
                          QStringLiteral("Web site address shown and opened by the About window.")};
const TextOption kBanner{
    QStringLiteral("banner"),
    QStringLiteral("Picture behind the main window's caption (relative to the program folder).")};
const TextOption kWelcome1{QStringLiteral("welcome1"),
                           QStringLiteral("First introduction text of the welcome page.")};
const TextOption kWelcome2{QStringLiteral("welcome2"),
                           QStringLiteral("Second introduction text of the welcome page.")};
const TextOption kAboutBanner{
    QStringLiteral("about-banner"),
    QStringLiteral("Background picture of the About window (relative to the program folder).")};
const TextOption kAboutText{QStringLiteral("about-text"),
                            QStringLiteral("Information text of the About window.")};

// Only the options in this list are registered as taking a text value. A text that Run reads must
// be listed here, or parser.value finds nothing for it.
const TextOption* const kTextOptions[] = {&kTitle,    &kWebsite,     &kBanner,   &kWelcome1,
                                          &kWelcome2, &kAboutBanner, &kAboutText};

// A flag without a value. Setting it turns updates off in the written file.
const QString kNoUpdates = QStringLiteral("no-updates");

void AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Writes a VantrelCrossword %1 branding file, including its check line.\n"
                     "To use it, name it in the \"Customization\" value of the settings key\n"
                     "HKEY_LOCAL_MACHINE\\Software\\Morvane\\VantrelCrossword.")
          .arg(BrandingVersion()));
  parser.addHelpOption();
  // In the help output, each text option shows its value as "text".
  for (const TextOption* option : kTextOptions) {
    parser.addOption(QCommandLineOption(option->Name, option->Description, QStringLiteral("text")));
  }
  parser.addOption(QCommandLineOption(
      kNoUpdates, QStringLiteral("Hide the \"Check for updates\" link of the About window.")));
  parser.addPositionalArgument(QStringLiteral("file"),
                               QStringLiteral("The branding file to write."));
}

// The option's value, trimmed as the program reads it; nothing when it spans several lines,
// which a one-line-per-entry file cannot hold.
std::optional<QString> SingleLine(const QCommandLineParser& parser, const TextOption& option) {
  // The value is trimmed the way the reader trims, so the check is computed from exactly what the
  // program will later see.
  const QString value = parser.value(option.Name).trimmed();
  // A CR or an LF would split the entry across file lines, because the reader breaks lines at CR
  // LF, LF and CR alike.
  if (value.contains(u'\n') || value.contains(u'\r')) return std::nullopt;
  return value;
}

// Prints to standard error with the tool's name in front, and returns exit status 1 for Run to
// pass on.
int Fail(const QString& message) {
  QTextStream(stderr) << "vantrelcrossword-brand: " << message << Qt::endl;
  return 1;
}

int Run(const QCoreApplication& application) {
  QCommandLineParser parser;
  AddOptions(parser);
  // process answers --help itself and ends the program on an unknown option, before anything below
  // runs.
  parser.process(application);
  const QStringList files = parser.positionalArguments();
  // Zero file names and several file names are both refused.
  if (files.size() != 1)
    return Fail(QStringLiteral("name one branding file to write (see --help)."));

  // The lambda records an unfit option here instead of failing at once, so the whole BrandingTexts
  // can be built in one expression.
  QString unfitOption;
  const auto text = [&](const TextOption& option) {
    const std::optional<QString> value = SingleLine(parser, option);
    if (!value) unfitOption = option.Name;
    return value.value_or(QString());
  };
  // A braced initializer evaluates left to right. When several options are unfit, the one reported
  // is the last to fail in the order title, website, welcome1, welcome2, about-text, banner,
  // about-banner.
  const BrandingTexts texts{text(kTitle), text(kWebsite), text(kWelcome1), text(kWelcome2),
                            text(kAboutText)};
  const QString banner = text(kBanner);
  const QString aboutBanner = text(kAboutBanner);
  if (!unfitOption.isEmpty()) {
    return Fail(QStringLiteral("--%1 must be a single line.").arg(unfitOption));
  }
  // The update flag is the opposite of --no-updates. MakeBrandingFile computes the check from the
  // texts and this flag.
  const BrandingFileContents contents =
      MakeBrandingFile(texts, banner, aboutBanner, !parser.isSet(kNoUpdates));

  // The program reads the file in the code page of the machine it runs on, so a text that does
  // not survive the trip through that code page would leave a file whose check never matches.
  const int codePage = LocaleAnsiCodePage();
  // Lines are joined with CR LF, and one more CR LF ends the last line.
  const QByteArray bytes = EncodeAnsi(
      BrandingFileLines(contents).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), codePage);
  // The bytes are decoded and parsed back, then compared field by field through the defaulted
  // operator==. A lost character or a value read back differently makes the comparison fail, and
  // nothing is written.
  if (ParseBrandingFile(DecodeAnsi(bytes, codePage)) != contents) {
    return Fail(QStringLiteral("the texts cannot be written in code page %1.").arg(codePage));
  }
  // The exact bytes that passed the round trip are the ones written.
  if (!WriteFileAtomically(files.front(), bytes)) {
    return Fail(QStringLiteral("cannot write %1.").arg(files.front()));
  }
  return 0;
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("vantrelcrossword-brand"));
  // Run returns 0 after writing the file and 1 after any failure it reports.
  return vantrel::Run(application);
}
