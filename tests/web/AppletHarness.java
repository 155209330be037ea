// Runs the applet the program writes, as a browser with Java would: reads the <param> lines of
// applet pages written by the real builder in the character set each page declares, loads VantrelCrossword.class from the pages' folder,
// gives it the parameters through a stub of our own and calls its public methods. Needs a
// display (run under xvfb-run): an applet cannot be made without one.
//
// Usage: java AppletHarness PAGE_WRITER

import java.applet.Applet;
import java.applet.AppletContext;
import java.applet.AppletStub;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.event.MouseEvent;
import java.awt.image.BufferedImage;
import java.io.File;
import java.lang.reflect.Method;
import java.net.MalformedURLException;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.charset.Charset;
import java.nio.file.Files;
import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import javax.swing.DebugGraphics;

public class AppletHarness implements AppletStub {
  // FruitPuzzle and TravelPuzzle of WebPuzzles.h, solved, row by row over the used area.
  private static final String FRUIT_SOLVED = "PLUM##" + "#E####" + "#MELON" + "#O##A#" + "#N##K#";
  private static final String TRAVEL_SOLVED = "CAF\u00c9#####" + "###C#####" + "###O#####"
      + "###LA PAZ" + "###E##H##" + "######.##" + "######D##";
  private static final String DOWN_ONLY_SOLVED = "S" + "O" + "L" + "O";
  // GreekPuzzle, CyrillicPuzzle and ThaiPuzzle, pages written in code pages 1253, 1251 and 874.
  private static final String GREEK_SOLVED = "##\u0391##" + "\u0394\u0395\u039b\u03a4\u0391"
      + "##\u03a6##" + "##\u0391##";
  private static final String CYRILLIC_SOLVED = "\u041c\u041e\u0421\u041a\u0412\u0410"
      + "###\u041e##" + "###\u0422##";
  private static final String THAI_SOLVED = "\u0e44\u0e17\u0e22" + "##\u0e32" + "##\u0e22";

  private static final Map<String, String> NAMED_REFERENCES = new HashMap<String, String>();

  static {
    NAMED_REFERENCES.put("amp", "&");
    NAMED_REFERENCES.put("lt", "<");
    NAMED_REFERENCES.put("gt", ">");
    NAMED_REFERENCES.put("quot", "\"");
    NAMED_REFERENCES.put("apos", "'");
  }

  private static int failures;

  private final File folder;
  private final Map<String, String> parameters;

  private AppletHarness(File folder, Map<String, String> parameters) {
    this.folder = folder;
    this.parameters = parameters;
  }

  public static void main(String[] args) throws Exception {
    File folder = Files.createTempDirectory("vantrel-applet-").toFile();
    try {
      Process writer = new ProcessBuilder(args[0], folder.getPath()).inheritIO().start();
      Check(writer.waitFor() == 0, "the page writer succeeds");
      PlaysAndChecks(folder, "fruit-applet.html", "PLUM|MELON|LEMON|OAK", FRUIT_SOLVED, true);
      PlaysAndChecks(folder, "fruit-no-solving-applet.html", "PLUM|MELON|LEMON|OAK",
                     FRUIT_SOLVED, false);
      PlaysAndChecks(folder, "travel-applet.html", "CAF\u00c9|LA PAZ|\u00c9COLE|PH.D",
                     TRAVEL_SOLVED, true);
      PlaysAndChecks(folder, "down-only-applet.html", "SOLO", DOWN_ONLY_SOLVED, true);
      PlaysAndChecks(folder, "greek-applet.html",
                     "\u0394\u0395\u039b\u03a4\u0391|\u0391\u039b\u03a6\u0391", GREEK_SOLVED,
                     true);
      PlaysAndChecks(folder, "cyrillic-applet.html",
                     "\u041c\u041e\u0421\u041a\u0412\u0410|\u041a\u041e\u0422",
                     CYRILLIC_SOLVED, true);
      PlaysAndChecks(folder, "thai-applet.html", "\u0e44\u0e17\u0e22|\u0e22\u0e32\u0e22",
                     THAI_SOLVED, true);
      ShowsCluesAsThePageHoldsThem(folder);
      RefusesAChangedPage(folder);
    } finally {
      for (File file : folder.listFiles()) file.delete();
      folder.delete();
    }
    if (failures > 0) {
      System.err.println(failures + " check(s) failed");
      System.exit(1);
    }
    System.out.println("All applet checks passed");
  }

  private static void PlaysAndChecks(File folder, String page, String answers, String solved,
                                     boolean solvingAllowed) throws Exception {
    String blank = solved.replaceAll("[^#]", " ");
    Applet applet = Start(folder, ReadParameters(new File(folder, page)));
    Check(answers.equals(Call(applet, "getAnswers")), page + ": answers " + Call(applet, "getAnswers"));
    Check(blank.equals(Call(applet, "getLetters")), page + ": an empty grid at the start");
    Check(Boolean.FALSE.equals(Call(applet, "checkPuzzle")), page + ": an empty grid is not right");

    Call(applet, "solvePuzzle");
    Check((solvingAllowed ? solved : blank).equals(Call(applet, "getLetters")),
          page + (solvingAllowed ? ": solving fills the grid" : ": solving does nothing"));

    Call(applet, "setLetters", blank);
    Call(applet, "setLetters", solved.toLowerCase());
    Check(solved.equals(Call(applet, "getLetters")), page + ": letters set are read back");
    Check(Boolean.TRUE.equals(Call(applet, "checkPuzzle")), page + ": the answers are right");
    Paint(applet, page);

    int letter = 0;
    while (solved.charAt(letter) == '#') letter++;
    Call(applet, "setLetters", solved.substring(0, letter) + "X" + solved.substring(letter + 1));
    Check(Boolean.FALSE.equals(Call(applet, "checkPuzzle")), page + ": one wrong letter is found");
    Paint(applet, page);
    Stop(applet);
  }

  // The checksum ties the page's counts and solving option together: a page whose checksum, or
  // whose counts, were changed afterwards shows no puzzle.
  private static void RefusesAChangedPage(File folder) throws Exception {
    Map<String, String> changedChecksum = ReadParameters(new File(folder, "fruit-applet.html"));
    long checksum = Long.parseLong(changedChecksum.get("Checksum").substring(2), 16);
    changedChecksum.put("Checksum", "0x" + Long.toHexString((checksum + 1) & 0xFFFFFFFFL));
    Map<String, String> changedCount = ReadParameters(new File(folder, "fruit-applet.html"));
    changedCount.put("Words", "3");
    Map<String, String> noChecksum = ReadParameters(new File(folder, "fruit-applet.html"));
    noChecksum.remove("Checksum");
    for (Map<String, String> parameters : Arrays.asList(changedChecksum, changedCount, noChecksum)) {
      Applet applet = Start(folder, parameters);
      Check("".equals(Call(applet, "getAnswers")), "a changed page gives no answers");
      Check("".equals(Call(applet, "getLetters")), "a changed page has no grid");
      Check(Boolean.FALSE.equals(Call(applet, "checkPuzzle")), "a changed page is never right");
      Paint(applet, "a changed page");
      Stop(applet);
    }
  }

  // Clues reach the applet as the page holds them, markup-like text included, with their
  // character references decoded; the side column shows the selected word's clue.
  private static void ShowsCluesAsThePageHoldsThem(File folder) throws Exception {
    Object[][] cases = {
        {"fruit-applet.html", 0, 0, "A 'purple' fruit \\ <b>stone</b> inside"},
        {"fruit-applet.html", 1, 1, "Sour & yellow"},
        {"fruit-applet.html", 2, 2, "Summer fruit</script>"},
        {"fruit-applet.html", 4, 3, "Tree with acorns<!--"},
        {"compare-applet.html", 0, 0, "If a < b and c > d then a & c differ"},
        {"greek-applet.html", 0, 1, "\u03a4\u03ad\u03c4\u03b1\u03c1\u03c4\u03bf "
                                    + "\u03b3\u03c1\u03ac\u03bc\u03bc\u03b1"},
        {"cyrillic-applet.html", 0, 0, "\u0421\u0442\u043e\u043b\u0438\u0446\u0430 "
                                       + "\u0420\u043e\u0441\u0441\u0438\u0438"},
        {"thai-applet.html", 2, 2, "\u0e41\u0e21\u0e48\u0e02\u0e2d\u0e07\u0e41\u0e21\u0e48"},
    };
    for (Object[] c : cases) {
      String page = (String) c[0];
      Applet applet = Start(folder, ReadParameters(new File(folder, page)));
      Click(applet, (Integer) c[1], (Integer) c[2]);
      String shown = Paint(applet, page);
      Check(shown.contains((String) c[3]), page + ": the clue shown is \"" + c[3] + "\" in " + shown);
      Stop(applet);
    }
  }

  // Reads the page as a browser does: in the character set it declares, every character
  // reference in a value decoded.
  private static Map<String, String> ReadParameters(File page) throws Exception {
    byte[] bytes = Files.readAllBytes(page.toPath());
    Matcher declared = Pattern.compile("charset=([A-Za-z0-9_-]+)")
                           .matcher(new String(bytes, Charset.forName("US-ASCII")));
    Check(declared.find(), page.getName() + ": the page declares its character set");
    String text = new String(bytes, Charset.forName(declared.group(1)));
    Map<String, String> parameters = new HashMap<String, String>();
    Matcher param = Pattern.compile("<param name=\"([^\"]*)\" value=\"([^\"]*)\"/>").matcher(text);
    while (param.find()) parameters.put(param.group(1), DecodeReferences(param.group(2)));
    Matcher size = Pattern.compile("<applet [^>]*width=\"(\\d+)\" height=\"(\\d+)\"").matcher(text);
    Check(size.find(), page.getName() + ": the applet element has a size");
    parameters.put(" width", size.group(1));
    parameters.put(" height", size.group(2));
    return parameters;
  }

  private static String DecodeReferences(String value) {
    Matcher reference = Pattern.compile("&(#[0-9]+|#[xX][0-9A-Fa-f]+|amp|lt|gt|quot|apos);")
                            .matcher(value);
    StringBuffer decoded = new StringBuffer();
    while (reference.find()) {
      String name = reference.group(1);
      String character;
      if (name.startsWith("#x") || name.startsWith("#X")) {
        character = new String(Character.toChars(Integer.parseInt(name.substring(2), 16)));
      } else if (name.startsWith("#")) {
        character = new String(Character.toChars(Integer.parseInt(name.substring(1))));
      } else {
        character = NAMED_REFERENCES.get(name);
      }
      reference.appendReplacement(decoded, Matcher.quoteReplacement(character));
    }
    reference.appendTail(decoded);
    return decoded.toString();
  }

  // Loads the class from the page's folder alone, as a browser does from the web server.
  private static Applet Start(File folder, Map<String, String> parameters) throws Exception {
    URLClassLoader loader = new URLClassLoader(new URL[] {folder.toURI().toURL()}, null);
    Applet applet = (Applet) loader.loadClass("VantrelCrossword").getDeclaredConstructor().newInstance();
    applet.setStub(new AppletHarness(folder, parameters));
    applet.setSize(Integer.parseInt(parameters.get(" width")),
                   Integer.parseInt(parameters.get(" height")));
    applet.init();
    applet.start();
    return applet;
  }

  private static void Stop(Applet applet) {
    applet.stop();
    applet.destroy();
  }

  // A click on the square in column x and row y of the grid, which the applet draws 16 pixels
  // to a square, 10 pixels in from its corner.
  private static void Click(Applet applet, int x, int y) {
    applet.dispatchEvent(new MouseEvent(applet, MouseEvent.MOUSE_PRESSED,
                                        System.currentTimeMillis(), 0, 10 + 16 * x + 8,
                                        10 + 16 * y + 8, 1, false));
  }

  // Paints the applet into an image, failing the check when painting throws; returns every text
  // it drew, in order, separated by spaces.
  private static String Paint(Applet applet, String page) {
    BufferedImage image =
        new BufferedImage(applet.getWidth(), applet.getHeight(), BufferedImage.TYPE_INT_RGB);
    final StringBuilder drawn = new StringBuilder();
    Graphics recording = new DebugGraphics(image.createGraphics()) {
      @Override
      public void drawString(String text, int x, int y) {
        drawn.append(text).append(' ');
        super.drawString(text, x, y);
      }
    };
    try {
      applet.paint(recording);
    } catch (RuntimeException error) {
      Check(false, page + ": painting throws " + error);
    } finally {
      recording.dispose();
    }
    return drawn.toString();
  }

  private static Object Call(Applet applet, String name, Object... arguments) throws Exception {
    for (Method method : applet.getClass().getMethods()) {
      if (method.getName().equals(name) && method.getParameterCount() == arguments.length) {
        return method.invoke(applet, arguments);
      }
    }
    throw new NoSuchMethodException(name);
  }

  private static void Check(boolean passed, String what) {
    if (passed) return;
    failures++;
    System.err.println("FAILED: " + what);
  }

  @Override
  public boolean isActive() {
    return true;
  }

  @Override
  public URL getDocumentBase() {
    try {
      return new File(folder, "page.html").toURI().toURL();
    } catch (MalformedURLException error) {
      throw new IllegalStateException(error);
    }
  }

  @Override
  public URL getCodeBase() {
    return getDocumentBase();
  }

  @Override
  public String getParameter(String name) {
    return parameters.get(name);
  }

  @Override
  public AppletContext getAppletContext() {
    return null;
  }

  @Override
  public void appletResize(int width, int height) {}
}
