/*
 * Opens TDlgSoils on a one-layer profile of a given criterion code. It checks which page and
 * labels show, how the method choice enables fields, and what accept writes into the layer's
 * table. Row 0 of that table holds the top of the layer and row 1 the bottom, and values the
 * dialog did not change stay at the Marker of their cell. Accept stores every field or, if any is
 * refused, none, and then keeps the dialog open with the bad field focused. The last test checks
 * the note marks in the page descriptions from SoilPages.
 */
#include "entry/soil_data_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <set>
#include <string>
#include <gtest/gtest.h>

#include "entry/data_edit.h"
#include "entry/soil_data_pages.h"
#include "common/user_message.h"
#include "gui_test_support.h"
#include "layer_layouts.h"
#include "soil_test_support.h"

namespace orvex::gui {
namespace {

using frontend::CellNumber;
using test::Marker;

class SoilData : public testing::Test {
 protected:
  // Opens "Data for Layer 1" for a layer of criterion `code`.
  TDlgSoils& Open(int code) {
    // Each call sets a new profile and replaces the previous dialog, destroying it.
    test::SetProfile(session, {code});
    dialog = std::make_unique<TDlgSoils>(session);
    dialog->SetLayer(1, code);
    dialog->show();
    dialog->activateWindow();
    // This is EXPECT rather than ASSERT because gtest's fatal assertions only compile in functions
    // returning void.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    return *dialog;
  }
  // Layer 1 in the dialog is table 0.
  frontend::TGridTable& Layer() { return *session.Tables().LayerTable(0); }

  TProjectSession session;
  // Declared after the session, so the dialog is destroyed before it.
  std::unique_ptr<TDlgSoils> dialog;
  QStringList messages;
  TMessageHandlerScope recordMessages{[this](const QString& text) { messages << text; }};
};

TEST_F(SoilData, EachCriterionShowsOnlyItsOwnPageWithItsTitle) {
  struct Case {
    int code;
    const char* tab;
    const char* title;
    const char* secondLabel;
  } cases[] = {
      {1, "Sand", "Sand (FHWA Spec.)", "2. Coefficient of Lateral Earth Pressure, Ko"},
      {2, "Clay", "Clay (FHWA Spec.)", "2. Cohesion (lbs/ft^2)"},
      {3, "Clay", "Shale (Reese and Aurora)", "2. Cohesion (lbs/ft^2)"},
      {4, "Rock", "Strong Rock (FHWA Spec. - use either side friction or end bearing)",
       "2. Concrete Compressive Strength (lbs/ft^2)"},
      {5, "Decomp. Rock", "Decomposed Rock/Gravel (FHWA Spec.)", "2. Blow Counts from SPT"},
      {6, "Weak Rock", "Weak Rock (FHWA Spec.)", "2. Rock Compressive Strength (lbs/ft^2)"},
      {7, "Rock", "Strong Rock (FHWA Spec. - side friction + end bearing)",
       "2. Concrete Compressive Strength (lbs/ft^2)"},
      {8, "Gravel", "Gravelly Sand (Rollins et al)", "2. Blow Counts from SPT"},
      {9, "Gravel", "Gravel (Rollins et al)", "2. Blow Counts from SPT"},
  };
  for (const Case& c : cases) {
    TDlgSoils& soils = Open(c.code);
    QTabWidget* pages = soils.Pages();
    int visible = 0;
    // Every page stays in the tab widget, but only the page for the code is visible.
    for (int p = 0; p < pages->count(); ++p) visible += pages->isTabVisible(p) ? 1 : 0;
    EXPECT_EQ(visible, 1) << c.code;
    EXPECT_EQ(pages->tabText(pages->currentIndex()), c.tab);
    EXPECT_EQ(soils.windowTitle(), "Data for Layer 1");
    const QList<QLabel*> labels = pages->currentWidget()->findChildren<QLabel*>();
    auto shows = [&](const QString& text) {
      return std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == text; });
    };
    EXPECT_TRUE(shows(c.title)) << c.code;
    EXPECT_TRUE(shows(c.secondLabel)) << c.code;
    // Values at the top and at the bottom of the layer, in their fields.
    const int field = c.code == 6 ? 1 : 0;
    // The table column of that field comes from the page description for the code.
    const int column = SoilPages()[static_cast<std::size_t>(SoilPageOf(c.code))].fields[field].column;
    EXPECT_EQ(soils.TopField(field)->Number(), Marker(column, 0)) << c.code;
    EXPECT_EQ(soils.BottomField(field)->Number(), Marker(column, 1)) << c.code;
    session.SetUnits(2);
    // After the switch to unit system 2, the first label shows metric units. For codes 4 and 7 the
    // first field is the rock compressive strength.
    EXPECT_EQ(soils.TopField(0) ? soils.TopField(0)->LabelText() : QString("1. Total Unit Weight (kN/m^3)"),
              c.code == 4 || c.code == 7 ? "1. Rock Compressive Strength (kN/m^2)" : "1. Total Unit Weight (kN/m^3)");
    // Switching back to system 1 means the next case starts with the same labels.
    session.SetUnits(1);
    dialog->accept();
  }
}

TEST_F(SoilData, SandMethodsEnableTheirFieldsAndClearTheOthersOnClose) {
  TDlgSoils& soils = Open(1);
  // Fields 1, 2, 3: Ko, beta, exponent m.
  EXPECT_TRUE(soils.TopField(1)->isEnabled());
  EXPECT_FALSE(soils.TopField(2)->isEnabled());
  EXPECT_FALSE(soils.BottomField(3)->isEnabled());
  // Method 2 disables Ko and m and enables beta.
  test::ClickRadio(soils.MethodButton(2));
  EXPECT_FALSE(soils.TopField(1)->isEnabled());
  EXPECT_TRUE(soils.BottomField(2)->isEnabled());
  EXPECT_FALSE(soils.TopField(3)->isEnabled());
  EXPECT_TRUE(soils.Pages()->currentWidget()->findChild<QLabel*>() != nullptr);

  soils.accept();
  EXPECT_FALSE(soils.isVisible());
  for (int row = 0; row < 2; ++row) {
    // Accept stores method 2 and zeroes the Ko, exponent and interface angle columns in both rows,
    // while beta and column 0 keep their values.
    EXPECT_EQ(CellNumber(Layer(), frontend::kSandMethodColumn, row), 2);
    EXPECT_EQ(CellNumber(Layer(), frontend::kSandKoColumn, row), 0);
    EXPECT_EQ(CellNumber(Layer(), frontend::kSandExponentColumn, row), 0);
    EXPECT_EQ(CellNumber(Layer(), frontend::kSandInterfaceAngleColumn, row), 0);
    EXPECT_EQ(CellNumber(Layer(), frontend::kSandBetaColumn, row), Marker(frontend::kSandBetaColumn, row));
    EXPECT_EQ(CellNumber(Layer(), 0, row), Marker(0, row));
  }
  EXPECT_TRUE(session.Project().Changed());
}

TEST_F(SoilData, CopyTopToBottomThenStoreRoundsBlowCounts) {
  TDlgSoils& soils = Open(6);
  // Condition index 3 is stored as 4 in column 1, read here from the bottom row after the copy.
  soils.TopCondition()->setCurrentIndex(3);
  QTest::mouseClick(soils.TopField(2), Qt::LeftButton);
  soils.TopField(2)->selectAll();
  QTest::keyClicks(soils.TopField(2), "4*2");  // concrete slump
  // Enter evaluates 4*2 to 8 before the copy.
  QTest::keyClick(soils.TopField(2), Qt::Key_Return);
  QPushButton* copy = nullptr;
  for (QPushButton* button : soils.findChildren<QPushButton*>())
    if (button->text().remove('&') == "Copy Values From Top To Bottom") copy = button;
  ASSERT_NE(copy, nullptr);
  QTest::mouseClick(copy, Qt::LeftButton);
  soils.accept();
  EXPECT_EQ(CellNumber(Layer(), 1, 1), 4);  // interface condition, bottom
  EXPECT_EQ(CellNumber(Layer(), 2, 1), 8);
  // The bottom of column 0 now holds what the top held.
  EXPECT_EQ(CellNumber(Layer(), 0, 1), Marker(0, 0));

  TDlgSoils& clay = Open(2);
  // The text is set without Enter, so 7.6 is evaluated on accept and stored as 8.
  clay.TopField(2)->setText("7.6");  // blow counts
  clay.accept();
  EXPECT_EQ(CellNumber(Layer(), 2, 0), 8);
}

TEST_F(SoilData, AnInvalidFieldKeepsTheDialogOpenAndStoresNothing) {
  TDlgSoils& soils = Open(2);
  QTest::mouseClick(soils.TopField(1), Qt::LeftButton);
  soils.TopField(1)->selectAll();
  // An unbalanced parenthesis cannot be evaluated.
  QTest::keyClicks(soils.TopField(1), "12/(3");
  // This valid value in another field is not stored either, because accept stores nothing while
  // any field is refused.
  soils.TopField(0)->setText("999");
  soils.accept();
  EXPECT_TRUE(soils.isVisible());
  ASSERT_FALSE(messages.isEmpty());
  EXPECT_TRUE(messages.last().startsWith("Entry could not be evaluated:"));
  EXPECT_EQ(CellNumber(Layer(), 0, 0), Marker(0, 0));
  EXPECT_TRUE(soils.TopField(1)->hasFocus());
}

TEST_F(SoilData, ATypedValueARunWouldRefuseIsRefusedNamingTheField) {
  TDlgSoils& soils = Open(5);  // Poisson's ratio holds 31 and 32: stored, not typed
  // Stored values that were never touched pass accept without a message.
  soils.accept();
  EXPECT_FALSE(soils.isVisible());
  EXPECT_TRUE(messages.isEmpty());

  Open(5);
  TDataEdit* poisson = dialog->BottomField(2);
  QTest::mouseClick(poisson, Qt::LeftButton);
  poisson->selectAll();
  // 0.6 is above the 0.5 limit. The message names the field, the bottom of the layer and the layer
  // number.
  QTest::keyClicks(poisson, "0.6");
  dialog->accept();
  EXPECT_TRUE(dialog->isVisible());
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0], "3. Poisson Ratio at the bottom of layer 1: expected from 0 to 0.5 (0.5 is an incompressible material)");
  EXPECT_TRUE(poisson->hasFocus());
  EXPECT_EQ(CellNumber(Layer(), 2, 1), Marker(2, 1));
  poisson->selectAll();
  QTest::keyClicks(poisson, "0.45");
  dialog->accept();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(CellNumber(Layer(), 2, 1), 0.45L);
}

TEST_F(SoilData, Screenshots) {
  for (int code : {1, 2, 4, 5, 6, 8}) {
    TDlgSoils& soils = Open(code);
    soils.resize(soils.sizeHint());
    QString page = soils.Pages()->tabText(soils.Pages()->currentIndex());
    // The page name becomes part of the file name, so "Decomp. Rock" gives
    // soil_data_page_Decomp_Rock.
    test::SaveScreenshot(soils, QStringLiteral("soil_data_page_") + page.replace(QLatin1String(". "), QLatin1String("_")).replace(' ', '_'));
    soils.accept();
  }
}

}  // namespace
}  // namespace orvex::gui

namespace orvex::gui {

// A note's mark "(**)" points at the fields that carry it: two notes with one
// mark would leave the reader guessing which field each explains.
TEST(SoilDataPages, EachNoteHasAMarkOfItsOwnThatAFieldCarries) {
  // Marks are collected per page, so two pages may share a mark.
  for (const TSoilPage& page : SoilPages()) {
    std::set<std::string> marks;
    for (const TSoilNote& note : page.notes) {
      const std::string text = note.text;
      if (!text.starts_with("(")) continue;
      // The mark is the note's text up to and including its first ')'. Notes that do not start
      // with '(' carry no mark.
      const std::string mark = text.substr(0, text.find(')') + 1);
      EXPECT_TRUE(marks.insert(mark).second) << page.tab << ": " << mark;
      // Counts the fields on the page whose caption contains the mark.
      const int fields = static_cast<int>(std::count_if(page.fields.begin(), page.fields.end(), [&](const TSoilField& f) {
        return std::string(f.caption).find(mark) != std::string::npos;
      }));
      EXPECT_GE(fields, 1) << page.tab << ": " << mark;
    }
  }
}

}  // namespace orvex::gui
