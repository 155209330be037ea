#pragma once

namespace vantrel {

// The character sets a window works in. Both are -1 until the first update.
struct CodePageState {
  // The one new puzzles are made in: the user's choice, or the locale's when the choice is
  // automatic.
  int ActiveCodePage = -1;
  // The one the window shows puzzle text in: ActiveCodePage, or that of a puzzle read from a
  // file until the next update with -1.
  int FontCharset = -1;

  // charset -1 takes codePageSetting (the stored choice, itself -1 for automatic) into force;
  // any other number is a loaded puzzle's character set, shown without changing the one in
  // force.
  void Update(int charset, int codePageSetting);
};

}  // namespace vantrel
