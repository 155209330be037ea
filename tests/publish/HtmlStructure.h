#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace vantrel::testing {

// What a real HTML parser (Python's html.parser) found in a page: tags that do not nest, and the
// class and text of every table cell in document order.
struct HtmlStructure {
  struct Cell {
    QString Class;
    QString Text;
  };
  QStringList Errors;
  std::vector<Cell> Cells;

  std::vector<QString> TextsOfClass(const QString& cellClass) const;
};

// Parses a Windows-1252 page; a parser that cannot be run is reported in Errors.
HtmlStructure ParseHtml(const QByteArray& page);

}  // namespace vantrel::testing
