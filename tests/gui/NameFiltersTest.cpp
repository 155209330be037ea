/*
 * Checks QtNameFilters, which turns a filter text of alternating description and pattern parts,
 * separated by '|', into Qt name filters. In each filter the description is followed by its
 * patterns in brackets. A bracket group at the end of the description is replaced by the pattern
 * part, split at ';', trimmed and with repeats dropped in first-seen order. '*.*' becomes '*'.
 */
#include <gtest/gtest.h>

#include "platform/gui/NameFilters.h"

namespace vantrel {
namespace {

// A filter text and the name filters expected from it, in order.
struct FilterCase {
  QString Filter;
  QStringList Expected;
};

TEST(QtNameFiltersTest, ShowsThePatternsThatApply) {
  const std::vector<FilterCase> cases = {
      {QStringLiteral("Crossword puzzles (*.vcw)|*.vcw|All files (*.*)|*.*"),
       {QStringLiteral("Crossword puzzles (*.vcw)"), QStringLiteral("All files (*)")}},
      {QStringLiteral("Word lists (*.vwl)|*.vwl;*.vcw;*.txt|All files (*.*)|*.*"),
       {QStringLiteral("Word lists (*.vwl *.vcw *.txt)"), QStringLiteral("All files (*)")}},
      {QStringLiteral("Across Lite TEXT puzzles (*.txt)|*.txt;*.puz|All files (*.*)|*.*"),
       {QStringLiteral("Across Lite TEXT puzzles (*.txt *.puz)"), QStringLiteral("All files (*)")}},
      // The web-page filter names its extension twice when it is "html".
      {QStringLiteral("Web pages (*.html)|*.html;*.html;*.htm|All files (*.*)|*.*"),
       {QStringLiteral("Web pages (*.html *.htm)"), QStringLiteral("All files (*)")}},
      {QStringLiteral("Web pages (*.htm)|*.htm;*.html;*.htm"),
       {QStringLiteral("Web pages (*.htm *.html)")}},
  };
  for (const FilterCase& c : cases) {
    EXPECT_EQ(QtNameFilters(c.Filter), c.Expected) << c.Filter.toStdString();
  }
}

TEST(QtNameFiltersTest, CopesWithUnusualFilterTexts) {
  // An empty description leaves only the bracketed patterns. A bracket group that is not at the
  // end stays part of the description. Spaces around parts are trimmed. A trailing description
  // without a pattern part is dropped, and an empty text gives no filters.
  const std::vector<FilterCase> cases = {
      {QStringLiteral("Text|*.txt"), {QStringLiteral("Text (*.txt)")}},
      {QStringLiteral("Puzzles (old) and new|*.vcw"),
       {QStringLiteral("Puzzles (old) and new (*.vcw)")}},
      {QStringLiteral("Spaced (*.a) | *.a ; *.b "), {QStringLiteral("Spaced (*.a *.b)")}},
      {QStringLiteral("|*.vcw"), {QStringLiteral("(*.vcw)")}},
      {QStringLiteral("Text|*.txt|Orphan"), {QStringLiteral("Text (*.txt)")}},
      {QString(), {}},
  };
  for (const FilterCase& c : cases) {
    EXPECT_EQ(QtNameFilters(c.Filter), c.Expected) << c.Filter.toStdString();
  }
}

}  // namespace
}  // namespace vantrel
