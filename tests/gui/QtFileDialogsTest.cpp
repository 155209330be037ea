/*
 * Tests QtFileDialogs, which builds Qt file dialogs from a '|'-separated filter text and shows
 * them modally, returning the chosen path or an empty string. The Make methods return a dialog
 * unshown, so its settings can be read. The Show methods run the dialog, and a ModalDriver built
 * before the call answers each modal window in turn: the file dialog, any message box it raises,
 * then the file dialog again if it stays open. Each test works in its own temporary folder, and
 * Finished confirms that every scripted step ran.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ModalDriver.h"
#include "platform/gui/QtFileDialogs.h"

namespace vantrel {
namespace {

using testing::ModalDriver;

// A single description with its pattern, plus an all-files entry.
const QString WordListFilter = QStringLiteral("Word lists (*.vwl)|*.vwl|All files (*.*)|*.*");

class QtFileDialogsTest : public ::testing::Test {
 protected:
  // Every path used is inside this folder, so a test cannot go on without it.
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  QString PathOf(const QString& name) const { return folder_.filePath(name); }

  // Creates an empty file so the dialogs see it as existing; it closes when file goes out of
  // scope.
  void CreateFile(const QString& name) const {
    QFile file(PathOf(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  // A step that types the name into the file dialog on top, in the test's folder, and presses
  // Enter.
  ModalDriver::Step Type(const QString& name) const {
    // The folder path and name are copied into the step, which runs later from the driver's timer.
    const QString folder = folder_.path();
    return [folder, name](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      dialog->setDirectory(folder);
      // The name box is found by its object name among the dialog's children; the step fails if it
      // is not there.
      auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(nameBox, nullptr);
      QTest::keyClicks(nameBox, name);
      QTest::keyClick(nameBox, Qt::Key_Return);
    };
  }

  static ModalDriver::Step Cancel() {
    return [](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      dialog->reject();
    };
  }

  // A step that answers the message box on top, remembering its text.
  static ModalDriver::Step Answer(QMessageBox::StandardButton button, QString* text) {
    // The text is read before the click answers the box.
    return [button, text](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      *text = box->text();
      ASSERT_NE(box->button(button), nullptr);
      box->button(button)->click();
    };
  }

  // Built without an owner, so its dialogs have no parent widget.
  QtFileDialogs dialogs_{nullptr};

 private:
  QTemporaryDir folder_;
};

TEST_F(QtFileDialogsTest, DialogsBelongToTheOwnerOnceOneIsSetAndUntilItIsGone) {
  using Owners = std::pair<QWidget*, QWidget*>;
  QtFileDialogs dialogs(nullptr);
  // Makes one dialog of each kind and returns their parents. The returned dialogs are destroyed at
  // the end of the expression.
  const auto owners = [&dialogs] {
    return Owners{
        dialogs.MakeOpenDialog(WordListFilter, QStringLiteral("Open"))->parentWidget(),
        dialogs.MakeSaveDialog(WordListFilter, QStringLiteral("Save"), QStringLiteral("vwl"))
            ->parentWidget()};
  };
  EXPECT_EQ(owners(), Owners(nullptr, nullptr));
  auto owner = std::make_unique<QWidget>();
  dialogs.SetOwner(owner.get());
  EXPECT_EQ(owners(), Owners(owner.get(), owner.get()));
  // Once the owner is deleted, new dialogs must be parentless again rather than left with a
  // dangling parent.
  owner.reset();
  EXPECT_EQ(owners(), Owners(nullptr, nullptr));
}

TEST_F(QtFileDialogsTest, OpenDialogAcceptsOnlyExistingFiles) {
  const std::unique_ptr<QFileDialog> dialog =
      dialogs_.MakeOpenDialog(QStringLiteral("Crossword puzzles (*.vcw)|*.vcw|All files (*.*)|*.*"),
                              QStringLiteral("Open crossword..."));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open crossword..."));
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
  // '*.*' becomes '*', and the first filter starts selected.
  EXPECT_EQ(dialog->nameFilters(), QStringList({QStringLiteral("Crossword puzzles (*.vcw)"),
                                                QStringLiteral("All files (*)")}));
  EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("Crossword puzzles (*.vcw)"));
}

TEST_F(QtFileDialogsTest, SaveDialogAppendsTheDefaultExtensionAndConfirmsReplacing) {
  const std::unique_ptr<QFileDialog> dialog = dialogs_.MakeSaveDialog(
      WordListFilter, QStringLiteral("Save word list..."), QStringLiteral("vwl"));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save word list..."));
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("vwl"));
  // The question before replacing a file is left on.
  EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("Word lists (*.vwl)"));
}

TEST_F(QtFileDialogsTest, TypedNameGetsTheDefaultExtensionOnlyWithoutOne) {
  const std::vector<std::pair<QString, QString>> cases = {
      {QStringLiteral("animals"), QStringLiteral("animals.vwl")},
      {QStringLiteral("animals.vwl"), QStringLiteral("animals.vwl")},
      {QStringLiteral("animals.txt"), QStringLiteral("animals.txt")},
      {QStringLiteral("farm.animals"), QStringLiteral("farm.animals")},
  };
  for (const auto& [typed, expected] : cases) {
    const std::unique_ptr<QFileDialog> dialog = dialogs_.MakeSaveDialog(
        WordListFilter, QStringLiteral("Save word list..."), QStringLiteral("vwl"));
    // Selecting a full path lets the dialog apply its default suffix without being shown. A name
    // that already has an extension keeps it, even one outside the filter.
    dialog->selectFile(PathOf(typed));
    EXPECT_EQ(dialog->selectedFiles(), QStringList(PathOf(expected))) << typed.toStdString();
  }
}

TEST_F(QtFileDialogsTest, SavingUnderANewNameWithoutExtensionGivesTheExtendedPath) {
  // The single step types a name without an extension. The dialog adds .vwl, and since no such
  // file exists, no question follows.
  ModalDriver driver({Type(QStringLiteral("animals"))});
  EXPECT_EQ(dialogs_.ShowSaveDialog(WordListFilter, QStringLiteral("Save word list..."),
                                    QStringLiteral("vwl")),
            PathOf(QStringLiteral("animals.vwl")));
  EXPECT_TRUE(driver.Finished());
}

TEST_F(QtFileDialogsTest, ReplacingAnExistingFileIsConfirmed) {
  CreateFile(QStringLiteral("animals.vwl"));
  QString question;
  // Typing animals still finds the existing animals.vwl because the extension is added before the
  // check, and the question names the extended file.
  ModalDriver driver({Type(QStringLiteral("animals")), Answer(QMessageBox::Yes, &question)});
  EXPECT_EQ(dialogs_.ShowSaveDialog(WordListFilter, QStringLiteral("Save word list..."),
                                    QStringLiteral("vwl")),
            PathOf(QStringLiteral("animals.vwl")));
  EXPECT_TRUE(question.contains(QStringLiteral("animals.vwl")));
  EXPECT_TRUE(driver.Finished());
}

TEST_F(QtFileDialogsTest, DecliningToReplaceKeepsTheDialogOpen) {
  CreateFile(QStringLiteral("animals.vwl"));
  QString question;
  // After No the file dialog stays open, so a third step cancels it and the result is empty.
  ModalDriver driver(
      {Type(QStringLiteral("animals.vwl")), Answer(QMessageBox::No, &question), Cancel()});
  EXPECT_EQ(dialogs_.ShowSaveDialog(WordListFilter, QStringLiteral("Save word list..."),
                                    QStringLiteral("vwl")),
            QString());
  EXPECT_FALSE(question.isEmpty());
  EXPECT_TRUE(driver.Finished());
}

TEST_F(QtFileDialogsTest, OpeningAMissingFileIsRefused) {
  QString complaint;
  // A missing name brings up a message answered with OK. The dialog then stays open and is
  // cancelled.
  ModalDriver driver(
      {Type(QStringLiteral("missing.vcw")), Answer(QMessageBox::Ok, &complaint), Cancel()});
  EXPECT_EQ(dialogs_.ShowOpenDialog(QStringLiteral("Crossword puzzles (*.vcw)|*.vcw"),
                                    QStringLiteral("Open crossword...")),
            QString());
  EXPECT_FALSE(complaint.isEmpty());
  EXPECT_TRUE(driver.Finished());
}

TEST_F(QtFileDialogsTest, OpeningAnExistingFileGivesItsPath) {
  CreateFile(QStringLiteral("puzzle.vcw"));
  ModalDriver driver({Type(QStringLiteral("puzzle.vcw"))});
  EXPECT_EQ(dialogs_.ShowOpenDialog(QStringLiteral("Crossword puzzles (*.vcw)|*.vcw"),
                                    QStringLiteral("Open crossword...")),
            PathOf(QStringLiteral("puzzle.vcw")));
  EXPECT_TRUE(driver.Finished());
}

TEST_F(QtFileDialogsTest, CancellingGivesTheEmptyPath) {
  // One Cancel for each dialog, used in the order the dialogs open.
  ModalDriver driver({Cancel(), Cancel()});
  EXPECT_EQ(dialogs_.ShowOpenDialog(WordListFilter, QStringLiteral("Open word list...")),
            QString());
  EXPECT_EQ(dialogs_.ShowSaveDialog(WordListFilter, QStringLiteral("Save word list..."),
                                    QStringLiteral("vwl")),
            QString());
  EXPECT_TRUE(driver.Finished());
}

}  // namespace
}  // namespace vantrel
