// The applet of the applet web page. It takes the puzzle from the page's parameters, recovers
// the answers with the key the program enciphered them with, and accepts the page only when
// its checksum matches one of the two solving states, which also says whether "solve" is
// offered. It must stay one class without nested or anonymous classes: the program writes
// this single class file beside the page.

import java.applet.Applet;
import java.awt.Button;
import java.awt.Color;
import java.awt.Font;
import java.awt.FontMetrics;
import java.awt.Graphics;
import java.awt.Rectangle;
import java.awt.TextField;
import java.awt.event.ActionEvent;
import java.awt.event.ActionListener;
import java.awt.event.MouseEvent;
import java.awt.event.MouseListener;
import java.net.MalformedURLException;
import java.net.URL;
import java.util.Arrays;

public class VantrelCrossword extends Applet implements ActionListener, MouseListener {
  private static final long serialVersionUID = 1L;

  // Shared with the program and the page's fallback script; all three change together.
  private static final String ANSWER_KEY = "mVqTzRbKcXnWpLfHsJdYgUeAoIiQkMwBvNtZrCxSyDlEhFjGaPuOn";
  private static final int CHECKSUM_WORDS_FACTOR = 0x9E3779B1;
  private static final int CHECKSUM_WIDTH_FACTOR = 0x85EBCA77;
  private static final int CHECKSUM_HEIGHT_FACTOR = 0xC2B2AE3D;
  private static final int CHECKSUM_SOLVING_FACTOR = 0x27D4EB2F;
  private static final int CHECKSUM_ADDEND = 0x165667B1;

  private static final int MARGIN = 10;
  private static final int LARGEST_SIDE = 999;
  private static final char EMPTY = 0;
  private static final char NOT_A_LETTER_CELL = '#';
  private static final int STYLE_NORMAL = 0;
  private static final int STYLE_ERROR = 1;
  private static final int STYLE_CHEATED = 2;

  private static final Color SQUARE = Color.white;
  private static final Color SQUARE_SELECTED = new Color(0xFFF1D7);
  private static final Color BORDER = new Color(0x606060);
  private static final Color BORDER_SELECTED = new Color(0xC00000);
  private static final Color LETTER_ERROR = new Color(0xBF0000);
  private static final Color LETTER_CHEATED = new Color(0x2080D0);
  private static final Color HEADING = new Color(0x5D6A86);
  private static final Color LINK = new Color(0x2080D0);

  private static final String CLOSE_TEXT = "[ close ]";
  private static final String HELP_TEXT =
      "Click a square to choose a word; click a square where two words cross again to switch "
          + "between them. Type the word in the box below and press Enter. \"check puzzle\" "
          + "marks the words that are wrong.";

  private int gridWidth;
  private int gridHeight;
  private int wordCount;
  private int lastAcrossWord;
  private String[] answers = new String[0];
  private String[] clues = new String[0];
  private int[] wordX = new int[0];
  private int[] wordY = new int[0];
  private boolean accepted;
  private boolean solvingAllowed;

  private char[] solution = new char[0];
  private char[] letters = new char[0];
  private int[] cellStyle = new int[0];
  private int[] acrossWordAt = new int[0];
  private int[] downWordAt = new int[0];
  private int[] numberAt = new int[0];

  private int squareSize = 16;
  private Font letterFont;
  private Font numberFont;
  private Font clueFont;
  private Font clueBoldFont;
  private String helpUrl;

  private int currentWord = -1;
  private boolean previousWordAcross;
  private String entryError;
  private String message;
  private boolean messageIsCongratulation;
  private Rectangle closeArea;

  private Button checkButton;
  private Button solveButton;
  private Button helpButton;
  private TextField entryBox;

  @Override
  public void init() {
    setLayout(null);
    setBackground(new Color(HexParameter("Background", 0xFFFFFF)));
    squareSize = Math.max(8, IntParameter("GridSize", 16));
    letterFont = new Font("SansSerif", Font.BOLD, IntParameter("FontSize", 10));
    numberFont = new Font("SansSerif", Font.PLAIN, Math.max(6, squareSize * 6 / 16));
    clueFont = new Font("SansSerif", Font.PLAIN, IntParameter("ClueFontSize", 11));
    clueBoldFont = clueFont.deriveFont(Font.BOLD);
    helpUrl = getParameter("HelpURL");
    accepted = ReadPuzzle() && BuildGrid();
    if (!accepted) {
      Refuse();
      return;
    }
    AddControls();
    String startLetters = getParameter("Letters");
    if (startLetters != null) setLetters(startLetters);
  }

  @Override
  public String getAppletInfo() {
    return "VantrelCrossword, an interactive crossword puzzle";
  }

  // The solver's letters of the grid, row by row: a space for an empty letter square and "#"
  // for a square that is not part of the puzzle.
  public String getLetters() {
    StringBuilder text = new StringBuilder(letters.length);
    for (int cell = 0; cell < letters.length; cell++) {
      if (solution[cell] == EMPTY) {
        text.append(NOT_A_LETTER_CELL);
      } else {
        text.append(letters[cell] == EMPTY ? ' ' : letters[cell]);
      }
    }
    return text.toString();
  }

  // Takes letters in the form getLetters gives; squares that are not part of the puzzle keep
  // nothing whatever the text holds there, and a shorter text leaves the rest as it is.
  public void setLetters(String text) {
    if (text == null) return;
    for (int cell = 0; cell < letters.length && cell < text.length(); cell++) {
      if (solution[cell] != EMPTY) letters[cell] = LetterFromText(text.charAt(cell));
    }
    repaint();
  }

  // True when every letter is right; shows the result as the "check puzzle" button does.
  public boolean checkPuzzle() {
    if (!accepted) return false;
    Deselect();
    int errors = 0;
    int incomplete = 0;
    for (int cell = 0; cell < cellStyle.length; cell++) {
      if (cellStyle[cell] == STYLE_ERROR) cellStyle[cell] = STYLE_NORMAL;
    }
    for (int word = 0; word < wordCount; word++) {
      if (!IsComplete(word)) {
        incomplete++;
      } else if (!IsRight(word)) {
        errors++;
        SetWordStyle(word, STYLE_ERROR);
      }
    }
    ShowMessage(CheckMessage(errors, incomplete), errors + incomplete == 0);
    return errors + incomplete == 0;
  }

  // Reveals every answer; does nothing when the page does not allow solving.
  public void solvePuzzle() {
    if (!accepted || !solvingAllowed) return;
    Deselect();
    for (int word = 0; word < wordCount; word++) RevealWord(word);
    repaint();
  }

  // The recovered answers in word-index order, joined by "|"; empty for a refused page.
  public String getAnswers() {
    StringBuilder joined = new StringBuilder();
    for (int word = 0; word < answers.length; word++) {
      if (word > 0) joined.append('|');
      joined.append(answers[word]);
    }
    return joined.toString();
  }

  @Override
  public void actionPerformed(ActionEvent event) {
    Object source = event.getSource();
    if (source == checkButton) {
      checkPuzzle();
    } else if (source == solveButton) {
      SolveClicked();
    } else if (source == helpButton) {
      HelpClicked();
    } else if (source == entryBox) {
      EnterWord();
    }
  }

  @Override
  public void mousePressed(MouseEvent event) {
    if (!accepted) return;
    if (message != null && closeArea != null && closeArea.contains(event.getX(), event.getY())) {
      message = null;
      repaint();
      return;
    }
    int x = (event.getX() - MARGIN) / squareSize;
    int y = (event.getY() - MARGIN) / squareSize;
    if (event.getX() < MARGIN || event.getY() < MARGIN || x >= gridWidth || y >= gridHeight) {
      return;
    }
    SelectWordAt(x, y);
  }

  @Override
  public void mouseClicked(MouseEvent event) {}

  @Override
  public void mouseReleased(MouseEvent event) {}

  @Override
  public void mouseEntered(MouseEvent event) {}

  @Override
  public void mouseExited(MouseEvent event) {}

  // The whole applet is drawn at once, so clearing first only makes it flicker.
  @Override
  public void update(Graphics g) {
    paint(g);
  }

  @Override
  public void paint(Graphics g) {
    g.setColor(getBackground());
    g.fillRect(0, 0, getWidth(), getHeight());
    for (int y = 0; y < gridHeight; y++) {
      for (int x = 0; x < gridWidth; x++) PaintSquare(g, x, y);
    }
    int left = SideColumnLeft();
    int width = getWidth() - left - MARGIN;
    int top = MARGIN + (accepted ? 34 : 0);
    int bottom = entryBox != null ? entryBox.getY() - 4 : getHeight() - MARGIN;
    closeArea = null;
    if (message != null) {
      PaintMessage(g, left, top, width, bottom);
    } else if (currentWord >= 0) {
      PaintWord(g, left, top, width, bottom);
    }
  }

  private boolean ReadPuzzle() {
    gridWidth = IntParameter("CrosswordWidth", -1);
    gridHeight = IntParameter("CrosswordHeight", -1);
    wordCount = IntParameter("Words", -1);
    lastAcrossWord = IntParameter("LastHorizontalWord", -2);
    if (gridWidth < 1 || gridWidth > LARGEST_SIDE || gridHeight < 1 || gridHeight > LARGEST_SIDE
        || wordCount < 0 || lastAcrossWord < -1 || lastAcrossWord >= wordCount) {
      return false;
    }
    Long pageChecksum = ChecksumParameter();
    if (pageChecksum == null) return false;
    solvingAllowed = pageChecksum.intValue() == Checksum(true);
    if (!solvingAllowed && pageChecksum.intValue() != Checksum(false)) return false;

    String[] recovered = new String[wordCount];
    clues = new String[wordCount];
    wordX = new int[wordCount];
    wordY = new int[wordCount];
    for (int word = 0; word < wordCount; word++) {
      String enciphered = getParameter("Word" + word);
      if (enciphered == null || enciphered.isEmpty()) return false;
      recovered[word] = RecoverAnswer(enciphered);
      // Shown as the page holds it, character references decoded by the browser: text that
      // looks like markup ("a < b and c > d") is part of the clue.
      String clue = getParameter("Clue" + word);
      clues[word] = clue == null ? "" : clue;
      wordX[word] = IntParameter("WordX" + word, -1);
      wordY[word] = IntParameter("WordY" + word, -1);
    }
    answers = recovered;
    return true;
  }

  // False when a word leaves the grid or two words disagree on a shared square.
  private boolean BuildGridCells() {
    int cells = gridWidth * gridHeight;
    solution = new char[cells];
    letters = new char[cells];
    cellStyle = new int[cells];
    acrossWordAt = Filled(cells, -1);
    downWordAt = Filled(cells, -1);
    numberAt = new int[cells];
    for (int word = 0; word < wordCount; word++) {
      for (int i = 0; i < answers[word].length(); i++) {
        int x = wordX[word] + (IsAcross(word) ? i : 0);
        int y = wordY[word] + (IsAcross(word) ? 0 : i);
        if (wordX[word] < 0 || wordY[word] < 0 || x >= gridWidth || y >= gridHeight) return false;
        int cell = y * gridWidth + x;
        char answer = answers[word].charAt(i);
        if (solution[cell] != EMPTY && solution[cell] != answer) return false;
        solution[cell] = answer;
        if (IsAcross(word)) {
          acrossWordAt[cell] = word;
        } else {
          downWordAt[cell] = word;
        }
      }
    }
    return true;
  }

  private boolean BuildGrid() {
    if (!BuildGridCells()) return false;
    // Clue numbers run in reading order over the squares where a word starts.
    for (int word = 0; word < wordCount; word++) numberAt[CellOf(word, 0)] = 1;
    int number = 0;
    for (int cell = 0; cell < numberAt.length; cell++) {
      if (numberAt[cell] != 0) numberAt[cell] = ++number;
    }
    return true;
  }

  // A page that fails its checksum or does not hold a whole puzzle shows only why.
  private void Refuse() {
    answers = new String[0];
    gridWidth = 0;
    gridHeight = 0;
    solution = new char[0];
    letters = new char[0];
    message = "This crossword puzzle cannot be shown because its web page has been changed or "
              + "damaged.";
  }

  private void AddControls() {
    addMouseListener(this);
    int left = SideColumnLeft();
    checkButton = AddButton("check puzzle", left, 90);
    solveButton = AddButton("solve", left + 94, 56);
    solveButton.setVisible(solvingAllowed);
    helpButton = AddButton("help", left + (solvingAllowed ? 154 : 94), 56);
    int entryWidth = IntParameter("EntryBoxWidth", getWidth() - left - MARGIN);
    int entryHeight = IntParameter("EntryBoxHeight", 24);
    entryBox = new TextField();
    entryBox.setBounds(left, getHeight() - MARGIN - entryHeight, entryWidth, entryHeight);
    entryBox.addActionListener(this);
    entryBox.setVisible(false);
    add(entryBox);
  }

  private Button AddButton(String label, int left, int width) {
    Button button = new Button(label);
    button.setBounds(left, MARGIN, width, 24);
    button.addActionListener(this);
    add(button);
    return button;
  }

  private int SideColumnLeft() {
    return MARGIN + squareSize * Math.max(gridWidth, 5) + MARGIN;
  }

  private void SelectWordAt(int x, int y) {
    int cell = y * gridWidth + x;
    int across = acrossWordAt[cell];
    int down = downWordAt[cell];
    if (across < 0 && down < 0) return;
    int word;
    if (across >= 0 && down >= 0) {
      word = previousWordAcross ? down : across;
    } else {
      word = across >= 0 ? across : down;
    }
    currentWord = word;
    previousWordAcross = IsAcross(word);
    entryError = null;
    message = null;
    entryBox.setText(IsComplete(word) ? WordLetters(word) : "");
    entryBox.setVisible(true);
    entryBox.requestFocus();
    entryBox.selectAll();
    repaint();
  }

  private void Deselect() {
    currentWord = -1;
    entryError = null;
    if (entryBox != null) entryBox.setVisible(false);
    repaint();
  }

  private void EnterWord() {
    if (currentWord < 0) return;
    String text = entryBox.getText().toUpperCase();
    int length = answers[currentWord].length();
    if (text.isEmpty()) {
      Deselect();
      return;
    }
    if (text.length() != length) {
      entryError = (text.length() < length ? "You did not type enough letters." :
                                              "You typed too many letters.")
                   + "  This word has " + length + " letters.";
      repaint();
      return;
    }
    for (int i = 0; i < length; i++) letters[CellOf(currentWord, i)] = LetterFromText(text.charAt(i));
    Deselect();
  }

  // With a word chosen, reveals that word; otherwise the whole puzzle.
  private void SolveClicked() {
    if (currentWord < 0) {
      solvePuzzle();
      return;
    }
    int word = currentWord;
    Deselect();
    RevealWord(word);
  }

  private void HelpClicked() {
    if (helpUrl != null && !helpUrl.isEmpty()) {
      try {
        getAppletContext().showDocument(new URL(getDocumentBase(), helpUrl), "_blank");
        return;
      } catch (MalformedURLException badAddress) {
        // Shows the built-in help instead.
      }
    }
    Deselect();
    ShowMessage(HELP_TEXT, false);
  }

  private void RevealWord(int word) {
    if (!solvingAllowed) return;
    for (int i = 0; i < answers[word].length(); i++) {
      int cell = CellOf(word, i);
      letters[cell] = solution[cell] == ' ' ? EMPTY : solution[cell];
    }
    SetWordStyle(word, STYLE_CHEATED);
    repaint();
  }

  private void ShowMessage(String text, boolean congratulation) {
    message = text;
    messageIsCongratulation = congratulation;
    repaint();
  }

  private static String CheckMessage(int errors, int incomplete) {
    if (errors == 0 && incomplete == 0) return "You have completed this crossword puzzle.";
    if (errors > 0 && incomplete > 0) {
      return Plural(errors, " error", " errors") + " and "
          + Plural(incomplete, " incomplete word was", " incomplete words were") + " found.";
    }
    if (errors > 0) return Plural(errors, " error was", " errors were") + " found.";
    return "No errors were found, but "
        + Plural(incomplete, " incomplete word was", " incomplete words were") + " found.";
  }

  private static String Plural(int count, String singular, String plural) {
    return count + (count == 1 ? singular : plural);
  }

  private boolean IsAcross(int word) {
    return word <= lastAcrossWord;
  }

  private int CellOf(int word, int i) {
    return IsAcross(word) ? wordY[word] * gridWidth + wordX[word] + i
                          : (wordY[word] + i) * gridWidth + wordX[word];
  }

  // A square whose answer is a space counts as filled when left empty.
  private boolean IsComplete(int word) {
    for (int i = 0; i < answers[word].length(); i++) {
      int cell = CellOf(word, i);
      if (letters[cell] == EMPTY && solution[cell] != ' ') return false;
    }
    return true;
  }

  private boolean IsRight(int word) {
    for (int i = 0; i < answers[word].length(); i++) {
      int cell = CellOf(word, i);
      char typed = letters[cell] == EMPTY ? ' ' : letters[cell];
      if (typed != solution[cell]) return false;
    }
    return true;
  }

  private String WordLetters(int word) {
    StringBuilder text = new StringBuilder();
    for (int i = 0; i < answers[word].length(); i++) {
      char letter = letters[CellOf(word, i)];
      text.append(letter == EMPTY ? ' ' : letter);
    }
    return text.toString();
  }

  private void SetWordStyle(int word, int style) {
    for (int i = 0; i < answers[word].length(); i++) cellStyle[CellOf(word, i)] = style;
  }

  private int Checksum(boolean solving) {
    return wordCount * CHECKSUM_WORDS_FACTOR + gridWidth * CHECKSUM_WIDTH_FACTOR
        + gridHeight * CHECKSUM_HEIGHT_FACTOR + (solving ? CHECKSUM_SOLVING_FACTOR : 0)
        + CHECKSUM_ADDEND;
  }

  private static String RecoverAnswer(String enciphered) {
    StringBuilder answer = new StringBuilder(enciphered.length());
    for (int i = 0; i < enciphered.length(); i++) {
      char c = enciphered.charAt(i);
      if (c < 'A' || c > 'Z') {
        answer.append(c);
        continue;
      }
      int shift = ((ANSWER_KEY.charAt(i % ANSWER_KEY.length()) - 'A') % 26 + 26) % 26;
      answer.append((char) ('A' + (c - 'A' + 26 - shift) % 26));
    }
    return answer.toString();
  }

  // Upper case, as the solver's letters are compared; a space is an empty square.
  private static char LetterFromText(char c) {
    return c == ' ' ? EMPTY : Character.toUpperCase(c);
  }

  private static int[] Filled(int length, int value) {
    int[] array = new int[length];
    Arrays.fill(array, value);
    return array;
  }

  private int IntParameter(String name, int missing) {
    String text = getParameter(name);
    if (text == null) return missing;
    try {
      return Integer.parseInt(text.trim());
    } catch (NumberFormatException notANumber) {
      return missing;
    }
  }

  private int HexParameter(String name, int missing) {
    String text = getParameter(name);
    if (text == null || !text.trim().matches("[0-9A-Fa-f]{6}")) return missing;
    return Integer.parseInt(text.trim(), 16);
  }

  // The page's checksum as written: "0x" and up to eight hexadecimal digits.
  private Long ChecksumParameter() {
    String text = getParameter("Checksum");
    if (text == null || !text.trim().matches("0[xX][0-9A-Fa-f]{1,8}")) return null;
    return Long.valueOf(Long.parseLong(text.trim().substring(2), 16));
  }

  private void PaintSquare(Graphics g, int x, int y) {
    int cell = y * gridWidth + x;
    if (solution[cell] == EMPTY) return;
    boolean selected = currentWord >= 0 && (acrossWordAt[cell] == currentWord
                                            || downWordAt[cell] == currentWord);
    int left = MARGIN + x * squareSize;
    int top = MARGIN + y * squareSize;
    g.setColor(selected ? SQUARE_SELECTED : SQUARE);
    g.fillRect(left, top, squareSize, squareSize);
    g.setColor(BORDER);
    g.drawRect(left, top, squareSize, squareSize);
    if (numberAt[cell] > 0) {
      g.setFont(numberFont);
      g.drawString(Integer.toString(numberAt[cell]), left + 2, top + numberFont.getSize());
    }
    if (letters[cell] != EMPTY) {
      g.setColor(cellStyle[cell] == STYLE_ERROR     ? LETTER_ERROR
                 : cellStyle[cell] == STYLE_CHEATED ? LETTER_CHEATED
                                                    : Color.black);
      g.setFont(letterFont);
      FontMetrics metrics = g.getFontMetrics();
      String letter = String.valueOf(letters[cell]);
      g.drawString(letter, left + (squareSize - metrics.stringWidth(letter)) / 2 + 2,
                   top + squareSize - 2);
    }
  }

  private void PaintSelectedBorders(Graphics g) {
    g.setColor(BORDER_SELECTED);
    for (int i = 0; i < answers[currentWord].length(); i++) {
      int cell = CellOf(currentWord, i);
      g.drawRect(MARGIN + (cell % gridWidth) * squareSize, MARGIN + (cell / gridWidth) * squareSize,
                 squareSize, squareSize);
    }
  }

  private void PaintWord(Graphics g, int left, int top, int width, int bottom) {
    PaintSelectedBorders(g);
    g.setFont(clueBoldFont);
    g.setColor(HEADING);
    int number = numberAt[CellOf(currentWord, 0)];
    int y = top + g.getFontMetrics().getAscent();
    g.drawString(number + (IsAcross(currentWord) ? " across, " : " down, ")
                 + answers[currentWord].length() + " letters", left, y);
    g.setColor(Color.black);
    g.setFont(clueFont);
    y = PaintWrapped(g, clues[currentWord], left, y + 6, width, bottom);
    if (entryError != null) {
      g.setColor(LETTER_ERROR);
      PaintWrapped(g, entryError, left, y + 4, width, bottom);
    }
  }

  private void PaintMessage(Graphics g, int left, int top, int width, int bottom) {
    int y = top;
    if (messageIsCongratulation) {
      g.setFont(clueBoldFont);
      g.setColor(HEADING);
      y += g.getFontMetrics().getAscent();
      g.drawString("Congratulations!", left, y);
      y += 6;
    }
    g.setFont(clueFont);
    g.setColor(accepted ? Color.black : LETTER_ERROR);
    y = PaintWrapped(g, message, left, y, width, bottom);
    if (!accepted) return;
    FontMetrics metrics = g.getFontMetrics();
    int closeLeft = left + width - metrics.stringWidth(CLOSE_TEXT);
    int closeBaseline = Math.min(y + metrics.getHeight(), bottom);
    g.setColor(LINK);
    g.drawString(CLOSE_TEXT, closeLeft, closeBaseline);
    closeArea = new Rectangle(closeLeft, closeBaseline - metrics.getAscent(),
                              metrics.stringWidth(CLOSE_TEXT), metrics.getHeight());
  }

  // Draws the text word-wrapped from the line below y; returns the last baseline drawn.
  private static int PaintWrapped(Graphics g, String text, int left, int y, int width,
                                  int bottom) {
    FontMetrics metrics = g.getFontMetrics();
    String[] words = text.split(" ");
    StringBuilder line = new StringBuilder();
    for (int i = 0; i <= words.length; i++) {
      boolean last = i == words.length;
      String candidate = last ? "" : (line.length() == 0 ? words[i] : line + " " + words[i]);
      if (!last && (line.length() == 0 || metrics.stringWidth(candidate) <= width)) {
        line.setLength(0);
        line.append(candidate);
        continue;
      }
      if (y + metrics.getHeight() > bottom) break;
      y += metrics.getHeight();
      g.drawString(line.toString(), left, y);
      line.setLength(0);
      if (!last) line.append(words[i]);
    }
    return y;
  }
}
