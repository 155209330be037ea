/*
 * Defines the command line of the maker and turns arguments into CliOptions. The options are
 * described by four tables: checked values, flags, puzzle texts and file names. Each row carries a
 * member pointer or a reader, so DescribeOptions registers every row with QCommandLineParser and
 * ReadOptionValues fills the fields from the same rows. ParseCliOptions parses, answers --help and
 * --version, and then reads the input file and the option values. It also refuses layout options
 * for a saved crossword, stopping at the first error. Value checks that need the word list, such
 * as the size range, are left to the maker's later steps.
 */
#include "cli/CliOptions.h"

#include <QCommandLineParser>
#include <algorithm>

#include "Version.h"
#include "files/InterchangeFileReader.h"

namespace vantrel {

namespace {

// Inclusive bounds for --png-dpi; the refusal text in ReadPngDpi repeats these numbers and must
// change with them.
constexpr int kLowestPngDpi = 72;
constexpr int kHighestPngDpi = 1200;
// Prepended as the program name in ParseCliOptions and used in the version and usage lines.
const char kProgramName[] = "vantrelcrossword-cli";

// The help text's description; the exit statuses it lists match kExitSuccess, kExitRefused and
// kExitUsage.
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
  // Filled for every row whether or not the option was given; an empty path means that file is not
  // written or read.
  QString CliOptions::*Field;
};

// Adding a row here is enough to register the option and fill its field; RunCliExports still needs
// its own entry to act on a new export path.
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
  // An optional, so an option left out stays empty while an option given as an empty string still
  // replaces the file's text.
  std::optional<QString> CliOptions::*Field;
};

// Each text option is trimmed by the maker before it replaces the puzzle's text.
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
  // Member pointer into PrintRequest, set through request.*Part.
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
  // Every part is cleared first, so only the listed parts end up checked, whatever PrintRequest's
  // defaults are.
  for (const PrintPartName& part : kPrintParts) request.*part.Part = false;
  // Empty pieces are dropped, so "grid,,clues" lists two names and "," lists none.
  const QStringList names = list.split(u',', Qt::SkipEmptyParts);
  if (names.isEmpty()) return std::nullopt;
  for (const QString& name : names) {
    const auto known = std::find_if(
        std::begin(kPrintParts), std::end(kPrintParts),
        [&](const PrintPartName& part) { return name.trimmed() == QLatin1String(part.Name); });
    // A single unknown name refuses the whole list.
    if (known == std::end(kPrintParts)) return std::nullopt;
    request.*known->Part = true;
  }
  return request;
}

// Whether the size is a width and a height; whether they are numbers in range is the size
// step's question, answered with its own messages once the word list is read.
QString ReadSize(const QString& value, CliOptions& options) {
  // The split ignores case, so "15X15" works; "15x" or "15x15x15" fails the checks below. "ax b"
  // passes here and is refused later by the size step.
  const QStringList parts = value.split(QLatin1Char('x'), Qt::KeepEmptyParts, Qt::CaseInsensitive);
  if (parts.size() != 2 || parts[0].trimmed().isEmpty() || parts[1].trimmed().isEmpty()) {
    return QStringLiteral("Give the size as width x height, for example --size 15x15.");
  }
  options.HasSize = true;
  options.WidthText = parts[0].trimmed();
  options.HeightText = parts[1].trimmed();
  return QString();
}

QString ReadPrimary(const QString& value, CliOptions& options) {
  options.PrimaryWord = value;
  return QString();
}

QString ReadSeconds(const QString& value, CliOptions& options) {
  bool ok = false;
  const int seconds = value.toInt(&ok);
  // 0 is accepted here.
  if (!ok || seconds < 0) return QStringLiteral("--seconds needs a whole number from 0 up.");
  options.Seconds = seconds;
  return QString();
}

QString ReadSeed(const QString& value, CliOptions& options) {
  bool ok = false;
  // The whole 64-bit range is allowed; any text that does not convert is refused.
  const quint64 seed = value.toULongLong(&ok);
  if (!ok) return QStringLiteral("--seed needs a whole number from 0 up.");
  options.Seed = seed;
  return QString();
}

QString ReadPngDpi(const QString& value, CliOptions& options) {
  bool ok = false;
  const int dotsPerInch = value.toInt(&ok);
  // Both ends are allowed, so 72 and 1200 pass and 71 fails.
  if (!ok || dotsPerInch < kLowestPngDpi || dotsPerInch > kHighestPngDpi) {
    return QStringLiteral("--png-dpi needs a whole number from 72 to 1200.");
  }
  options.PngDotsPerInch = dotsPerInch;
  return QString();
}

QString ReadPrintParts(const QString& value, CliOptions& options) {
  const std::optional<PrintRequest> parts = ParsePrintParts(value);
  if (!parts) {
    return QStringLiteral(
        "--print-parts takes key-grid, key-clues, grid, word-bank and clues, separated by "
        "commas.");
  }
  options.PrintParts = *parts;
  return QString();
}

// Options whose value is checked before anything is read or written; Read stores the value, or
// returns why it is refused.
struct CheckedOption {
  const char* Name;
  const char* ValueName;
  const char* Description;
  // Returns an empty string when the value is taken, or the refusal to show as a usage error.
  QString (*Read)(const QString& value, CliOptions& options);
};

// Only options that were given are read, in this order, and reading stops at the first refusal.
const CheckedOption kCheckedOptions[] = {
    {"size", "WxH", "Grid size, width x height (for example 15x15), from the longest word to 120.",
     &ReadSize},
    {"primary", "WORD", "The word laid down first; others cross it.", &ReadPrimary},
    {"seconds", "N", "Time limit for trying layouts (1 or less means 15, at most 3600).",
     &ReadSeconds},
    {"seed", "N",
     "Seeds the random layouts, so that a run with the same seed and the same attempts repeats.",
     &ReadSeed},
    {"print-parts", "LIST",
     "What --print and --pdf print, separated by commas: key-grid, key-clues (the answer key), "
     "grid, word-bank, clues (the puzzle). Default: key-grid,grid,clues.",
     &ReadPrintParts},
    {"png-dpi", "N", "Resolution of the --png pictures, from 72 to 1200 (default 300).",
     &ReadPngDpi},
};

// Options without a value.
struct FlagOption {
  const char* Name;
  const char* Description;
  bool CliOptions::*Field;
};

const FlagOption kFlagOptions[] = {
    {"answers",
     "Prints the answers in one line, as they are copied to the clipboard, instead of the puzzle.",
     &CliOptions::PrintAnswers},
    {"print", "Prints the answer key and the puzzle on the default printer.", &CliOptions::Print},
    {"pack",
     "Packs in more words: tries layouts of its own beside the random ones until the time "
     "limit.",
     &CliOptions::Pack},
    {"quiet",
     "Shows no progress while the layout is searched (shown only when standard error is a "
     "terminal).",
     &CliOptions::Quiet},
};

// Both -h and --help show the help text.
const QCommandLineOption kHelpOption({QStringLiteral("h"), QStringLiteral("help")},
                                     QStringLiteral("Shows this help."));
const QCommandLineOption kVersionOption(QStringLiteral("version"),
                                        QStringLiteral("Shows the program's version."));

// Options are added table by table in this order, which is the order the help text lists them in.
void DescribeOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(kDescription);
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Word list or crossword."));
  parser.addOptions({kHelpOption, kVersionOption});
  for (const CheckedOption& option : kCheckedOptions) {
    parser.addOption(ValueOption(option.Name, option.Description, option.ValueName));
  }
  for (const FlagOption& option : kFlagOptions) {
    parser.addOption(
        QCommandLineOption(QString::fromUtf8(option.Name), QString::fromUtf8(option.Description)));
  }
  for (const TextOption& option : kTextOptions) {
    parser.addOption(ValueOption(option.Name, option.Description, option.ValueName));
  }
  for (const FileOption& option : kFileOptions) {
    parser.addOption(ValueOption(option.Name, option.Description, option.ValueName));
  }
}

QString ReadInputPath(const QCommandLineParser& parser, CliOptions& options) {
  const QStringList files = parser.positionalArguments();
  if (files.isEmpty()) return QStringLiteral("Name one word list or crossword file.");
  if (files.size() > 1) return QStringLiteral("Name only one word list or crossword file.");
  options.InputPath = files.front();
  return QString();
}

QString ReadOptionValues(const QCommandLineParser& parser, CliOptions& options) {
  for (const CheckedOption& option : kCheckedOptions) {
    const QString name = QString::fromUtf8(option.Name);
    if (!parser.isSet(name)) continue;
    const QString refusal = option.Read(parser.value(name), options);
    if (!refusal.isEmpty()) return refusal;
  }
  for (const FlagOption& option : kFlagOptions) {
    // Every flag is set on each parse, true only when given.
    options.*option.Field = parser.isSet(QString::fromUtf8(option.Name));
  }
  for (const TextOption& option : kTextOptions) {
    const QString name = QString::fromUtf8(option.Name);
    if (parser.isSet(name)) options.*option.Field = parser.value(name);
  }
  for (const FileOption& option : kFileOptions) {
    // The parser's value is an empty string for an option not given, which leaves the path empty.
    options.*option.Field = parser.value(QString::fromUtf8(option.Name));
  }
  return QString();
}

// A saved crossword is printed and published as it was saved, never laid out again.
QString CheckLayoutOptions(const CliOptions& options) {
  if (!IsCrosswordPath(options.InputPath)) return QString();
  // --pack and the text options are not in this list, so they are still accepted with a saved
  // crossword.
  if (!options.HasSize && options.PrimaryWord.isEmpty() && !options.Seconds && !options.Seed) {
    return QString();
  }
  return QStringLiteral(
      "A saved crossword is used as saved: --size, --primary, --seconds and --seed apply only "
      "to word lists.");
}

}  // namespace

// Scans the raw arguments for options that print or render pictures. A match is either the exact
// name, as in "--pdf out.pdf", or the name with "=" and a value. "--print-parts" is not a match,
// since it neither equals "--print" nor begins with "--print=".
bool AsksForPrinting(const QStringList& arguments) {
  const QLatin1String fontOptions[] = {QLatin1String("--print"), QLatin1String("--pdf"),
                                       QLatin1String("--svg"), QLatin1String("--png")};
  return std::any_of(arguments.begin(), arguments.end(), [&](const QString& argument) {
    return std::any_of(std::begin(fontOptions), std::end(fontOptions), [&](QLatin1String name) {
      return argument == name || argument.startsWith(QString(name) + u'=');
    });
  });
}

bool IsCrosswordPath(const QString& path) {
  // Only the last four characters are compared, ignoring case, so "PUZZLE.VCW" counts; interchange
  // puzzles are decided by IsInterchangeFile.
  return path.right(4).compare(QStringLiteral(".vcw"), Qt::CaseInsensitive) == 0 ||
         IsInterchangeFile(path);
}

std::optional<CliOptions> ParseCliOptions(const QStringList& arguments, QString& error,
                                          QString& output) {
  QCommandLineParser parser;
  DescribeOptions(parser);
  // The parser takes the first entry as the program name, so one is put in front of the user's
  // arguments.
  if (!parser.parse(QStringList{QString::fromLatin1(kProgramName)} + arguments)) {
    error = parser.errorText();
    return std::nullopt;
  }
  // Help and version end with no options and the text in output, leaving error untouched.
  if (parser.isSet(kHelpOption)) {
    output = parser.helpText();
    return std::nullopt;
  }
  if (parser.isSet(kVersionOption)) {
    output = QStringLiteral("%1 %2\n").arg(QLatin1String(kProgramName), QLatin1String(VersionText));
    return std::nullopt;
  }
  CliOptions options;
  // Each later check runs only while error is still empty, so the first refusal is the one
  // reported.
  error = ReadInputPath(parser, options);
  if (error.isEmpty()) error = ReadOptionValues(parser, options);
  if (error.isEmpty()) error = CheckLayoutOptions(options);
  if (!error.isEmpty()) return std::nullopt;
  return options;
}

QString UsageErrorLine(const QString& error) {
  // For example, "vantrelcrossword-cli: Name one word list or crossword file.  Try --help."
  return QStringLiteral("%1: %2  Try --help.").arg(QLatin1String(kProgramName), error);
}

}  // namespace vantrel
