// Runs the applet the program writes, as a browser with Java would: reads the <param> lines of
// applet pages written by the real builder, loads VantrelCrossword.class from the pages' folder,
// gives it the parameters through a stub of our own and calls its public methods. Needs a
// display (run under xvfb-run): an applet cannot be made without one.
//
// Usage: java AppletHarness PAGE_WRITER

import java.applet.Applet;
import java.applet.AppletContext;
import java.applet.AppletStub;
import java.awt.Graphics2D;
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

public class AppletHarness implements AppletStub {
  // FruitPuzzle and TravelPuzzle of WebPuzzles.h, solved, row by row over the used area.
  private static final String FRUIT_SOLVED = "PLUM##" + "#E####" + "#MELON" + "#O##A#" + "#N##K#";
  private static final String TRAVEL_SOLVED = "CAF\u00c9#####" + "###C#####" + "###O#####"
      + "###LA PAZ" + "###E##H##" + "######.##" + "######D##";
  private static final String DOWN_ONLY_SOLVED = "S" + "O" + "L" + "O";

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
    Paints(applet, page);

    int letter = solved.indexOf('O') >= 0 ? solved.indexOf('O') : solved.indexOf('A');
    Call(applet, "setLetters", solved.substring(0, letter) + "X" + solved.substring(letter + 1));
    Check(Boolean.FALSE.equals(Call(applet, "checkPuzzle")), page + ": one wrong letter is found");
    Paints(applet, page);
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
      Paints(applet, "a changed page");
      Stop(applet);
    }
  }

  private static Map<String, String> ReadParameters(File page) throws Exception {
    String text = new String(Files.readAllBytes(page.toPath()), Charset.forName("windows-1252"));
    Map<String, String> parameters = new HashMap<String, String>();
    Matcher param = Pattern.compile("<param name=\"([^\"]*)\" value=\"([^\"]*)\"/>").matcher(text);
    while (param.find()) parameters.put(param.group(1), param.group(2).replace("&amp;", "&"));
    Matcher size = Pattern.compile("<applet [^>]*width=\"(\\d+)\" height=\"(\\d+)\"").matcher(text);
    Check(size.find(), page.getName() + ": the applet element has a size");
    parameters.put(" width", size.group(1));
    parameters.put(" height", size.group(2));
    return parameters;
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

  private static void Paints(Applet applet, String page) {
    BufferedImage image =
        new BufferedImage(applet.getWidth(), applet.getHeight(), BufferedImage.TYPE_INT_RGB);
    Graphics2D graphics = image.createGraphics();
    try {
      applet.paint(graphics);
    } catch (RuntimeException error) {
      Check(false, page + ": painting throws " + error);
    } finally {
      graphics.dispose();
    }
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
