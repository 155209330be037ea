#pragma once

namespace vantrel {

// The character set of the user's locale, from its ANSI code page (1251 gives 204, 1253 gives
// 161, 932 gives 128, ...; Western and every other code page give 0).
int DetectCharset();

// The character set in force for new puzzles: the stored choice, or the detected one when the
// choice is automatic (-1).
int ResolveActiveCharset(int codePageSetting);

}  // namespace vantrel
