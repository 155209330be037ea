/*
 * Tests UpdateFont, which gives controls marked with MarkCodePageControl the puzzle font's face
 * and the character set in force, and leaves unmarked controls alone. Also tests the font dialog
 * helpers: MakeFontDialog's starting font and hidden effect boxes, AdoptChosenFont copying a
 * chosen QFont into a FontChoice, and FontChoiceOf with ToFont round-tripping a font.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>

#include "shell/Settings.h"
#include "shell/language/ChooseFontDialog.h"
#include "shell/language/CodePageControls.h"
#include "shell/language/CodePageState.h"
#include "shell/language/UpdateFont.h"
#include "tests/support/ForcedCodePage.h"

namespace vantrel {
namespace {

// A window with two boxes for puzzle text, one of them bold and large, and a box for other text.
struct MarkedWindow {
  // NewWordBox is made bold at 14 points before marking, so the tests can see that only the face
  // changes. WidthBox is deliberately left unmarked.
  MarkedWindow() {
    QFont bold = NewWordBox->font();
    bold.setBold(true);
    bold.setPointSize(14);
    NewWordBox->setFont(bold);
    MarkCodePageControl(NewWordBox);
    MarkCodePageControl(NewClueBox);
  }

  // Window is declared before the boxes, so it exists when their initializers pass &Window; it
  // owns them and deletes them.
  QWidget Window;
  QLineEdit* NewWordBox = new QLineEdit(&Window);
  QLineEdit* NewClueBox = new QLineEdit(&Window);
  QLineEdit* WidthBox = new QLineEdit(&Window);
};

TEST(UpdateFont, GivesTheMarkedControlsThePuzzleFaceAndTheCharacterSetInForce) {
  testing::ForcedCodePage cyrillic("1251");
  struct Case {
    int Charset;
    int Setting;
    int Shown;
    int Active;
  };
  // Charset is the loaded puzzle's set, Setting is the user's choice, Shown is what the boxes get,
  // and Active is the set in force. In the last case the boxes show 177 while Active stays at the
  // detected 204.
  for (const Case& c : {Case{-1, -1, 204, 204}, Case{-1, 161, 161, 161}, Case{-1, 0, 0, 0},
                        Case{177, -1, 177, 204}}) {
    MarkedWindow w;
    const QFont plain = w.WidthBox->font();
    Settings settings;
    settings.PuzzleFontName = QStringLiteral("DejaVu Serif");
    settings.CodePageSetting = c.Setting;
    CodePageState state;
    // Running Update first makes ActiveCodePage 204 under 1251 before UpdateFont runs.
    state.Update(-1, -1);

    UpdateFont(&w.Window, c.Charset, settings, state);

    for (QLineEdit* box : {w.NewWordBox, w.NewClueBox}) {
      EXPECT_EQ(box->font().family(), QStringLiteral("DejaVu Serif"));
      EXPECT_EQ(CodePageCharsetOf(box), c.Shown) << c.Charset << " " << c.Setting;
    }
    EXPECT_EQ(state.FontCharset, c.Shown);
    EXPECT_EQ(state.ActiveCodePage, c.Active);
    // Only the face changes: size and style stay as designed.
    EXPECT_TRUE(w.NewWordBox->font().bold());
    EXPECT_EQ(w.NewWordBox->font().pointSize(), 14);
    // The unmarked box keeps its font and has no character set (-1).
    EXPECT_EQ(w.WidthBox->font(), plain);
    EXPECT_EQ(CodePageCharsetOf(w.WidthBox), -1);
  }
}

TEST(UpdateFont, ShowsAReadPuzzlesScriptUntilThePreferenceIsAppliedAgain) {
  testing::ForcedCodePage western("1252");
  MarkedWindow w;
  Settings settings;
  CodePageState state;
  // With default settings on a Western code page, the marked boxes get 0.
  UpdateFont(&w.Window, -1, settings, state);
  EXPECT_EQ(CodePageCharsetOf(w.NewWordBox), 0);
  UpdateFont(&w.Window, 204, settings, state);
  EXPECT_EQ(CodePageCharsetOf(w.NewWordBox), 204);
  EXPECT_EQ(state.ActiveCodePage, 0);
  // Passing -1 again brings back 0, so a puzzle's set lasts only until the next update that has
  // none.
  UpdateFont(&w.Window, -1, settings, state);
  EXPECT_EQ(CodePageCharsetOf(w.NewWordBox), 0);
}

TEST(ChooseFontDialog, StartsAtTheGivenFont) {
  FontChoice choice{QStringLiteral("DejaVu Sans"), 12, true, true, false, false, QFont::Bold, 204};
  const std::unique_ptr<QFontDialog> dialog = MakeFontDialog(nullptr, choice);
  const QFont current = dialog->currentFont();
  EXPECT_EQ(current.family(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(current.pointSizeF(), 12);
  // The bold and italic flags in the choice must appear in the dialog's current font.
  EXPECT_TRUE(current.bold());
  EXPECT_TRUE(current.italic());
}

TEST(ChooseFontDialog, OffersFaceStyleAndSizeButNoEffects) {
  const FontChoice choice{
      QStringLiteral("DejaVu Sans"), 12, false, false, false, false, QFont::Normal, 0};
  const std::unique_ptr<QFontDialog> dialog = MakeFontDialog(nullptr, choice);
  dialog->show();
  // The Qt-drawn dialog is required so that its child widgets exist and can be inspected.
  EXPECT_TRUE(dialog->testOption(QFontDialog::DontUseNativeDialog));
  const QList<QCheckBox*> effects = dialog->findChildren<QCheckBox*>();
  // Requiring check boxes keeps the hiding loop from passing with nothing to check.
  ASSERT_FALSE(effects.isEmpty());
  for (const QCheckBox* effect : effects)
    EXPECT_FALSE(effect->isVisible()) << effect->text().toStdString();
  EXPECT_TRUE(dialog->findChild<QLineEdit*>()->isVisible());
  dialog->close();
}

TEST(ChooseFontDialog, TakesTheConfirmedFontFractionalSizesAndAllButKeepsTheCharacterSet) {
  FontChoice choice{QStringLiteral("Arial"), 12, false, false, false, false, QFont::Normal, 161};
  QFont chosen(QStringLiteral("DejaVu Serif"));
  chosen.setPointSizeF(10.5);
  chosen.setWeight(QFont::DemiBold);
  chosen.setItalic(true);
  chosen.setUnderline(true);
  chosen.setStrikeOut(true);

  // Face, the fractional 10.5 size, DemiBold weight (which counts as bold), italic, underline and
  // strikeout are all copied, but Charset must stay 161.
  AdoptChosenFont(choice, chosen);

  EXPECT_EQ(choice.Name, QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(choice.Size, 10.5);
  EXPECT_TRUE(choice.Bold);
  EXPECT_EQ(choice.Weight, QFont::DemiBold);
  EXPECT_TRUE(choice.Italic);
  EXPECT_TRUE(choice.Underline);
  EXPECT_TRUE(choice.Strikethrough);
  EXPECT_EQ(choice.Charset, 161);
}

TEST(ChooseFontDialog, AFontAndItsChoiceDescribeTheSameFont) {
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setPointSizeF(11.5);
  font.setBold(true);
  font.setUnderline(true);
  // Converting a font to a choice and back must keep family, fractional size, weight and style
  // flags.
  const QFont back = ToFont(FontChoiceOf(font));
  EXPECT_EQ(back.family(), font.family());
  EXPECT_EQ(back.pointSizeF(), 11.5);
  EXPECT_EQ(back.weight(), font.weight());
  EXPECT_EQ(back.italic(), font.italic());
  EXPECT_EQ(back.underline(), font.underline());
  EXPECT_EQ(back.strikeOut(), font.strikeOut());
}

}  // namespace
}  // namespace vantrel
