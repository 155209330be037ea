#include "cli/CliOptions.h"

#include <QCommandLineParser>
#include <algorithm>

#include "Version.h"

namespace vantrel {

namespace {

constexpr int kLowestPngDpi = 72;
constexpr int kHighestPngDpi = 1200;

const QString kDescription = QStringLiteral(
    "Lays out a crossword puzzle from a word list and prints it, or prints a saved crossword.\n"
    "\n"
    "FILE is a word list (.vwl or .txt: one \"WORD: clue\" per line) or a saved crossword\n"
    "(.vcw, or an .ipuz or .puz puzzle), which is used as saved and not laid out again.\n"
    "Without --size the size is the one the program would suggest for the list. The time\n"
    "limit and the layout options \"Favor loose\" and \"Random primary\" come from the\n"
    "program's settings unless given here.\n"
    "\n"
    "The output is the used area of the grid (\".\" an unused square, \"_\" a space inside an\n"
    "answer), the numbered clues, the size and number of words, and the words not used.\n"
    "Exit status: 0 on success (with --verify, when the answers are correct), 1 when a file,\n"
    "an option or an export is refused or fails, 2 on a usage error.");

// Options that name a file the maker writes or reads.
struct FileOption {
  const char* Name;
  const char* ValueName;
  const char* Description;
  QString CliOptions::*Field;
};

const FileOption kFileOptions[] = {
    {"save", "PUZZLE.vcw", "Saves the crossword (.vcw).", &CliOptions::SavePath},
    {"save-words", "LIST.vwl", "Saves the word list (.vwl).", &CliOptions::SaveWordsPath},
    {"html", "FILE", "Saves a printable web page: the empty grid and the clues.",
     &CliOptions::HtmlPath},
    {"html-key", "FILE", "Saves a printable web page with the answers.", &CliOptions::HtmlKeyPath},
    {"web", "FILE", "Saves an interactive web page that solvers fill in and check in the browser.",
     &CliOptions::WebPath},
    {"applet", "FILE",
     "Saves a web page that hosts the Java applet, and the applet VantrelCrossword.class beside "
     "it when the folder has none.",
     &CliOptions::AppletPath},
    {"rtf", "FILE",
     "Saves the clues as an RTF document, and the answer key beside it as \"FILE (key).rtf\".",
     &CliOptions::RtfPath},
    {"eps", "FILE",
     "Saves the empty grid as an EPS picture, and the answer grid beside it as "
     "\"FILE (key).eps\".",
     &CliOptions::EpsPath},
    {"wmf", "FILE",
     "Saves the empty grid as a Windows metafile, and the answer grid beside it as "
     "\"FILE (key).wmf\".",
     &CliOptions::WmfPath},
    {"svg", "FILE",
     "Saves the empty grid as an SVG picture, and the answer grid beside it as "
     "\"FILE (key).svg\".",
     &CliOptions::SvgPath},
    {"png", "FILE",
     "Saves the empty grid as a PNG picture, and the answer grid beside it as "
     "\"FILE (key).png\".",
     &CliOptions::PngPath},
    {"across-lite", "FILE", "Saves the puzzle as Across Lite text.", &CliOptions::AcrossLitePath},
    {"puz", "FILE", "Saves the puzzle as an Across Lite puzzle (.puz).", &CliOptions::PuzPath},
    {"ipuz", "FILE", "Saves the puzzle as an ipuz puzzle (.ipuz).", &CliOptions::IpuzPath},
    {"pdf", "FILE",
     "Saves the printed puzzle as a PDF document, and its answer key beside it as "
     "\"FILE (key).pdf\".",
     &CliOptions::PdfPath},
    {"verify", "FILE",
     "Compares the answers in FILE with the puzzle's; the exit status is 0 when they are correct.",
     &CliOptions::VerifyPath},
};

// Texts of the puzzle that replace what the file or the defaults give.
struct TextOption {
  const char* Name;
  const char* ValueName;
  const char* Description;
  std::optional<QString> CliOptions::*Field;
};

const TextOption kTextOptions[] = {
    {"title", "T", "Puzzle name.", &CliOptions::Title},
    {"author", "A", "Author.", &CliOptions::Author},
    {"copyright", "C", "Copyright text (default: \u00a9 and the current year).",
     &CliOptions::Copyright},
};

QCommandLineOption ValueOption(const char* name, const char* description, const char* valueName) {
  return QCommandLineOption(QString::fromUtf8(name), QString::fromUtf8(description),
                            QString::fromUtf8(valueName));
}

// The names --print-parts takes, and the part each one checks.
struct PrintPartName {
  const char* Name;
  bool PrintRequest::*Part;
};

const PrintPartName kPrintParts[] = {
    {"key-grid", &PrintRequest::KeyGrid}, {"key-clues", &PrintRequest::KeyClues},
    {"grid", &PrintRequest::EmptyGrid},   {"word-bank", &PrintRequest::WordBank},
    {"clues", &PrintRequest::Clues},
};

// Checks exactly the parts listed; nothing for an unknown name or an empty list.
std::optional<PrintRequest> ParsePrintParts(const QString& list) {
  PrintRequest request;
  for (const PrintPartName& part : kPrintParts) request.*part.Part = false;
  const QStringList names = list.split(u',', Qt::SkipEmptyParts);
  if (names.isEmpty()) return std::nullopt;
  for (const QString& name : names) {
    const auto known = std::find_if(
        std::begin(kPrintParts), std::end(kPrintParts),
        [&](const PrintPartName& part) { return name.trimmed() == QLatin1String(part.Name); });
    if (known == std::end(kPrintParts)) return std::nullopt;
    request.*known->Part = true;
  }
  return request;
}

std::optional<quint64> ParseSeed(const QString& text) {
  bool ok = false;
  const quint64 seed = text.toULongLong(&ok);
  if (!ok) return std::nullopt;
  return seed;
}

}  // namespace

bool AsksForPrinting(const QStringList& arguments) {
  const QLatin1String fontOptions[] = {QLatin1String("--print"), QLatin1String("--pdf"),
                                       QLatin1String("--svg"), QLatin1String("--png")};
  return std::any_of(arguments.begin(), arguments.end(), [&](const QString& argument) {
    return std::any_of(std::begin(fontOptions), std::end(fontOptions), [&](QLatin1String name) {
      return argument == name || argument.startsWith(QString(name) + u'=');
    });
  });
}

std::optional<CliOptions> ParseCliOptions(const QStringList& arguments, QString& error,
                                          QString& output) {
  QCommandLineParser parser;
  parser.setApplicationDescription(kDescription);
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Word list or crossword."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Shows this help."));
  const QCommandLineOption version(QStringLiteral("version"),
                                   QStringLiteral("Shows the program's version."));
  const QCommandLineOption size(QStringLiteral("size"),
                                QStringLiteral("Grid size, width x height (for example 15x15), "
                                               "from the longest word to 120."),
                                QStringLiteral("WxH"));
  const QCommandLineOption primary(QStringLiteral("primary"),
                                   QStringLiteral("The word laid down first; others cross it."),
                                   QStringLiteral("WORD"));
  const QCommandLineOption seconds(QStringLiteral("seconds"),
                                   QStringLiteral("Time limit for trying layouts (1 or less "
                                                  "means 15, at most 3600)."),
                                   QStringLiteral("N"));
  const QCommandLineOption seed(QStringLiteral("seed"),
                                QStringLiteral("Seeds the random layouts, so that a run with the "
                                               "same seed and the same attempts repeats."),
                                QStringLiteral("N"));
  const QCommandLineOption pack(QStringLiteral("pack"),
                                QStringLiteral("Packs in more words: tries layouts of its own "
                                               "beside the random ones until the time limit."));
  const QCommandLineOption answers(QStringLiteral("answers"),
                                   QStringLiteral("Prints the answers in one line, as they are "
                                                  "copied to the clipboard, instead of the "
                                                  "puzzle."));
  const QCommandLineOption print(QStringLiteral("print"),
                                 QStringLiteral("Prints the answer key and the puzzle on the "
                                                "default printer."));
  const QCommandLineOption printParts(
      QStringLiteral("print-parts"),
      QStringLiteral("What --print and --pdf print, separated by commas: key-grid, key-clues "
                     "(the answer key), grid, word-bank, clues (the puzzle). Default: "
                     "key-grid,grid,clues."),
      QStringLiteral("LIST"));
  const QCommandLineOption pngDpi(
      QStringLiteral("png-dpi"),
      QStringLiteral("Resolution of the --png pictures, from 72 to 1200 (default 300)."),
      QStringLiteral("N"));
  parser.addOptions(
      {help, version, size, primary, seconds, seed, pack, answers, print, printParts, pngDpi});
  for (const TextOption& option : kTextOptions) {
    parser.addOption(ValueOption(option.Name, option.Description, option.ValueName));
  }
  for (const FileOption& option : kFileOptions) {
    parser.addOption(ValueOption(option.Name, option.Description, option.ValueName));
  }

  if (!parser.parse(QStringList{QStringLiteral("vantrelcrossword-cli")} + arguments)) {
    error = parser.errorText();
    return std::nullopt;
  }
  if (parser.isSet(help)) {
    output = parser.helpText();
    return std::nullopt;
  }
  if (parser.isSet(version)) {
    output = QStringLiteral("vantrelcrossword-cli %1\n").arg(QLatin1String(VersionText));
    return std::nullopt;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() != 1) {
    error = files.isEmpty() ? QStringLiteral("Name one word list or crossword file.")
                            : QStringLiteral("Name only one word list or crossword file.");
    return std::nullopt;
  }

  CliOptions options;
  options.InputPath = files.front();
  if (parser.isSet(size)) {
    const QStringList parts =
        parser.value(size).split(QLatin1Char('x'), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    if (parts.size() != 2) {
      error = QStringLiteral("Give the size as width x height, for example --size 15x15.");
      return std::nullopt;
    }
    options.HasSize = true;
    options.WidthText = parts[0].trimmed();
    options.HeightText = parts[1].trimmed();
  }
  options.PrimaryWord = parser.value(primary);
  if (parser.isSet(seconds)) {
    bool ok = false;
    options.Seconds = parser.value(seconds).toInt(&ok);
    if (!ok) {
      error = QStringLiteral("--seconds needs a whole number.");
      return std::nullopt;
    }
  }
  if (parser.isSet(seed)) {
    options.Seed = ParseSeed(parser.value(seed));
    if (!options.Seed) {
      error = QStringLiteral("--seed needs a whole number from 0 up.");
      return std::nullopt;
    }
  }
  for (const TextOption& option : kTextOptions) {
    const QString name = QString::fromUtf8(option.Name);
    if (parser.isSet(name)) options.*option.Field = parser.value(name);
  }
  for (const FileOption& option : kFileOptions) {
    options.*option.Field = parser.value(QString::fromUtf8(option.Name));
  }
  options.Pack = parser.isSet(pack);
  if (parser.isSet(pngDpi)) {
    bool ok = false;
    options.PngDotsPerInch = parser.value(pngDpi).toInt(&ok);
    if (!ok || options.PngDotsPerInch < kLowestPngDpi || options.PngDotsPerInch > kHighestPngDpi) {
      error = QStringLiteral("--png-dpi needs a whole number from 72 to 1200.");
      return std::nullopt;
    }
  }
  options.PrintAnswers = parser.isSet(answers);
  options.Print = parser.isSet(print);
  if (parser.isSet(printParts)) {
    const std::optional<PrintRequest> parts = ParsePrintParts(parser.value(printParts));
    if (!parts) {
      error = QStringLiteral(
          "--print-parts takes key-grid, key-clues, grid, word-bank and clues, separated by "
          "commas.");
      return std::nullopt;
    }
    options.PrintParts = *parts;
  }
  return options;
}

}  // namespace vantrel
