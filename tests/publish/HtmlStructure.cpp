/*
 * Runs a Python script in a python3 child process, sends the page bytes to its stdin, and turns
 * the JSON it prints into an HtmlStructure. The script decodes the page as cp1252 and keeps a
 * stack of open tags, skipping void elements. It records end tags that do not close the innermost
 * open tag and any tags left open at the end. It also collects the class and text of each td.
 * TextsOfClass then picks out the texts of cells whose class matches.
 */
#include "HtmlStructure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace vantrel::testing {
namespace {

// convert_charrefs turns entities into characters, so the cell texts are compared as they display.
// A td without a class gets the class ''.
const char kParserScript[] = R"PY(
import json, sys
from html.parser import HTMLParser

VOID = {'area', 'base', 'br', 'col', 'hr', 'img', 'input', 'link', 'meta', 'param'}

class Page(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open, self.errors, self.cells, self.cell = [], [], [], None

    def handle_starttag(self, tag, attrs):
        if tag not in VOID:
            self.open.append(tag)
        if tag == 'td':
            self.cell = {'class': dict(attrs).get('class') or '', 'text': ''}
            self.cells.append(self.cell)

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if not self.open or self.open[-1] != tag:
            self.errors.append('</%s> inside %s' % (tag, '/'.join(self.open)))
        else:
            self.open.pop()
        if tag == 'td':
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell['text'] += data

page = Page()
page.feed(sys.stdin.buffer.read().decode('cp1252'))
page.close()
if page.open:
    page.errors.append('not closed: ' + '/'.join(page.open))
json.dump({'errors': page.errors, 'cells': page.cells}, sys.stdout)
)PY";

}  // namespace

std::vector<QString> HtmlStructure::TextsOfClass(const QString& cellClass) const {
  std::vector<QString> texts;
  for (const Cell& cell : Cells) {
    // An exact match; cells without a class match only an empty cellClass.
    if (cell.Class == cellClass) texts.push_back(cell.Text);
  }
  return texts;
}

HtmlStructure ParseHtml(const QByteArray& page) {
  HtmlStructure structure;
  QProcess python;
  python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(kParserScript)});
  if (!python.waitForStarted()) {
    structure.Errors << QStringLiteral("python3 could not be started: ") + python.errorString();
    return structure;
  }
  python.write(page);
  // Closing the write channel gives the script end of file, which lets its read() return.
  python.closeWriteChannel();
  // A timeout of -1 waits with no limit.
  python.waitForFinished(-1);
  const QByteArray output = python.readAllStandardOutput();
  // A nonzero exit gives only the stderr text as an error, and no cells.
  if (python.exitCode() != 0) {
    structure.Errors << QStringLiteral("python3 failed: ") +
                            QString::fromUtf8(python.readAllStandardError());
    return structure;
  }
  // Output that is not a JSON object becomes an empty object, so nothing is added to Errors or
  // Cells.
  const QJsonObject result = QJsonDocument::fromJson(output).object();
  for (const QJsonValue& error : result[QStringLiteral("errors")].toArray()) {
    structure.Errors << error.toString();
  }
  for (const QJsonValue& cell : result[QStringLiteral("cells")].toArray()) {
    const QJsonObject object = cell.toObject();
    structure.Cells.push_back(
        {object[QStringLiteral("class")].toString(), object[QStringLiteral("text")].toString()});
  }
  return structure;
}

}  // namespace vantrel::testing
