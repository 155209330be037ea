/*
 * The user messages that tests expect from the file readers and writers. Each text starts with the
 * icon word that Shown() puts first. Tests compare these strings exactly, so each must match the
 * program's wording character for character, including the two spaces after each sentence.
 */
#pragma once

#include <QString>

// What the file readers and writers tell the user, as Shown() lists it: icon, then text.
namespace vantrel::testing::messages {

inline const QString WordListSaveFailed = QStringLiteral(
    "warning: There was a problem saving the word list.  You may not have enough free disk "
    "space, or you may not be allowed to save to that location.");
inline const QString WordListCannotOpen = QStringLiteral(
    "warning: There was a problem accessing the specified file, and the word list could not be "
    "opened.");
// The reader test that triggers this builds a file one line longer than MaximumFileSize; every
// other unreadable file gets WordListCannotOpen.
inline const QString FileTooLarge = QStringLiteral(
    "warning: This file is too large to open.  VantrelCrossword opens word lists and crossword "
    "files of up to 64 MB.");
inline const QString NoValidWords = QStringLiteral(
    "warning: This file did not contain any valid words.  Please select a valid word list, or "
    "create one from scratch.");
// An information, not a warning: a list with one valid word still loads, and the read reports
// success.
inline const QString OnlyOneWord = QStringLiteral(
    "information: This file contained only one valid word.  Please note that you will need to "
    "add at least one more word to make a crossword puzzle.");

// %1 becomes the number of words dropped for having no clue, so WordsWithoutClues(3) reads
// "contained 3 words that did not have clues".
inline QString WordsWithoutClues(int count) {
  return QStringLiteral(
             "information: This word list contained %1 words that did not have clues associated "
             "with them.  A word list must contain one clue for each word in the list.  The words "
             "without associated clues will not be included in the puzzle.")
      .arg(count);
}

// The only message a successful crossword save shows.
inline const QString CrosswordSaved = QStringLiteral("information: The crossword was saved.");
// Shown both when the target folder is missing and when no temporary file fits beside the target.
inline const QString CrosswordSaveFailed = QStringLiteral(
    "warning: There was a problem saving the crossword.  You may be out of disk space, or you may "
    "not have permission to save in that location.");
inline const QString LoadProblem = QStringLiteral(
    "warning: There was a problem loading the crossword.  This could be due to a corrupted file.");
inline const QString InvalidData = QStringLiteral(
    "warning: This crossword file contains invalid data, indicating that it was edited by hand.  "
    "VantrelCrossword cannot open malformed crosswords.");
inline const QString OpenedWordList = QStringLiteral(
    "information: The file you have opened is a word list, not a completed puzzle.  "
    "VantrelCrossword has started a new puzzle for you using this word list.");
inline const QString NotEnoughWords = QStringLiteral(
    "warning: This crossword file does not contain enough words to make a puzzle, indicating "
    "that it was edited by hand.  VantrelCrossword cannot open malformed crosswords.");
inline const QString OtherLanguageSettings = QStringLiteral(
    "information: This crossword was created on a system with different language settings than "
    "your computer, and may not display properly.");

}  // namespace vantrel::testing::messages
