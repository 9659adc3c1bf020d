/*
 * Drives a TDataEdit with real key presses and focus changes. It checks range and integer
 * refusals, expression evaluation on Enter, and the caption and unit its buddy label shows.
 * Refusals land in the recorded message list, and a refused field keeps the focus.
 */
#include "entry/data_edit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "common/user_message.h"
#include "gui_test_support.h"

namespace orvex::gui {
namespace {

// A window with the field under test, its label and a second field to move
// the focus to; messages are recorded instead of shown.
class DataEditTest : public ::testing::Test {
 protected:
  // The layout reparents the label and both fields into the window, which then owns them. The
  // window must be active before focus changes, and the leave checks rely on those changes.
  void SetUp() override {
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(other);
    edit->SetLabel(label);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    test::ProcessEvents();
  }

  // Selecting all first makes the typed text replace the field's content.
  void Type(const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  // Moving the focus away makes the field check its entry. Events are processed so the check and
  // any refusal happen before the test looks.
  void Leave() {
    other->setFocus(Qt::TabFocusReason);
    test::ProcessEvents();
  }

  QWidget window;
  QLabel* label = new QLabel;
  TDataEdit* edit = new TDataEdit;
  TDataEdit* other = new TDataEdit;
  QStringList messages;
  TMessageHandlerScope scope{[this](const QString& text) { messages << text; }};
};

TEST_F(DataEditTest, ValueAboveMaximumIsMovedOntoItAndKeepsTheFocus) {
  edit->SetMinVal(2);
  edit->SetMaxVal(10);
  Type("12");
  Leave();
  EXPECT_EQ(messages, QStringList{"Entry must be less than or equal to 10; the field now holds 10"});
  EXPECT_EQ(edit->text(), "10");
  EXPECT_TRUE(edit->hasFocus());
  // OK stays false after a refusal, even though the field now holds a value in range.
  EXPECT_FALSE(edit->OK());
  // The window asking before it stores gets the same refusal.
  Type("1");
  // 1 is below the minimum 2, so CloseQuery moves the value up to 2 and answers false.
  EXPECT_FALSE(edit->CloseQuery());
  EXPECT_EQ(messages.last(), "Entry must be greater than or equal to 2; the field now holds 2");
  EXPECT_EQ(edit->text(), "2");
}

TEST_F(DataEditTest, IntegerOnlyRefusesFractionsAndText) {
  edit->SetIntegerOnly(true);
  Type("2.5");
  Leave();
  Type("abc");
  Leave();
  EXPECT_EQ(messages, (QStringList{"Entry must be an integer.", "Entry must be a valid integer."}));
  EXPECT_TRUE(edit->hasFocus());
  Type("5");
  Leave();
  EXPECT_TRUE(edit->OK());
  EXPECT_TRUE(other->hasFocus());
}

TEST_F(DataEditTest, EnterEvaluatesToNormalFormAndSelectsTheValue) {
  Type("12*3.28");
  QTest::keyClick(edit, Qt::Key_Return);
  // 12 * 3.28 = 39.36, written without trailing zeros. Further down, sqrt(2)/2 is shown with eight
  // decimals.
  EXPECT_EQ(edit->text(), "39.36");
  EXPECT_TRUE(edit->OK());
  EXPECT_EQ(edit->selectedText(), "39.36");
  Type("sqrt(2)/2");
  QTest::keyClick(edit, Qt::Key_Enter);
  EXPECT_EQ(edit->text(), "0.70710678");
  Type("1/0");
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("Entry could not be evaluated:"));
  EXPECT_FALSE(edit->OK());
}

TEST_F(DataEditTest, OperatorKeyExtendsASelectedValueOtherKeysReplaceIt) {
  edit->SetNumber(5);
  edit->selectAll();
  QTest::keyClicks(edit, "*2");
  EXPECT_EQ(edit->text(), "5*2");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(edit->text(), "10");
  QTest::keyClicks(edit, "7");  // the value is selected after Enter
  EXPECT_EQ(edit->text(), "7");
}

TEST_F(DataEditTest, LabelShowsTheUnitOfTheSystemAndFollowsTheEnabledState) {
  edit->SetCaption("Diameter");
  edit->SetUnitsString("L2");
  EXPECT_EQ(label->text(), "Diameter (ft)");
  // Unit system 2 shows the metric unit. An unknown system, 7, shows the unit string as given.
  edit->SetUnits(2);
  EXPECT_EQ(label->text(), "Diameter (m)");
  edit->SetUnits(7);
  EXPECT_EQ(label->text(), "Diameter (L2)");
  edit->setEnabled(false);
  EXPECT_FALSE(label->isEnabled());
  EXPECT_EQ(label->buddy(), edit);
}

TEST_F(DataEditTest, RaisingTheMinimumRaisesTheValue) {
  edit->SetNumber(1);
  edit->SetMinVal(3);
  EXPECT_EQ(edit->text(), "3");
  // A stored value shown as it stands is left for the user to mend.
  edit->ShowValue(1);
  EXPECT_EQ(edit->text(), "1");
}

}  // namespace
}  // namespace orvex::gui
