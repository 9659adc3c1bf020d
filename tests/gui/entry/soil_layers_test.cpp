/*
 * Drives the soil layers window with real mouse, key and wheel events, then checks the session's
 * layer table D and each layer's own parameter table. Every test opens the window over a profile
 * built by test::SetProfile. In that profile each layer's parameter cells hold Marker(col, row),
 * so a test can tell which values moved, stayed or were cleared. Modal questions are answered by
 * callbacks armed with test::WhenModalShows before the key or click that raises them. The
 * fixture's message handler catches each user message in `messages`.
 */
#include "entry/soil_layers_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "entry/data_edit.h"
#include "entry/input_windows.h"
#include "entry/soil_data_dialog.h"
#include "entry/soil_layers_model.h"
#include "common/user_message.h"
#include "gui_test_support.h"
#include "layer_layouts.h"
#include "soil_test_support.h"

namespace orvex::gui {
namespace {

using frontend::CellNumber;
using test::Marker;
using Model = TSoilLayersModel;

class SoilLayers : public testing::Test {
 protected:
  // The profile is written before the window is built, so the window shows it from its first
  // paint. An ASSERT here only returns from Open, so a test calling it keeps running after a
  // failed wait. Key clicks need the active window.
  void Open(std::initializer_list<int> codes) {
    test::SetProfile(session, codes);
    window = std::make_unique<TDlgSoilLayers>(session);
    window->resize(window->sizeHint());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // D holds one row per layer, with columns such as kSoilType and kBottomDepth. Layer(row) is that
  // layer's parameter table, where row 0 holds the top value and row 1 the bottom value.
  frontend::TGridTable& D() { return session.Tables().D; }
  frontend::TGridTable& Layer(int row) { return *session.Tables().LayerTable(row); }

  // Types `text` into a cell field and presses Enter, as a user does.
  void Type(int row, int column, const QString& text) {
    // The click gives the field focus. selectAll makes the typed text replace the old entry
    // instead of adding to it, and Return commits it.
    TDataEdit* field = window->ValueField(row, column);
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }

  // Members are destroyed in reverse order, so the window goes before the session it was built
  // from.
  TProjectSession session;
  std::unique_ptr<TDlgSoilLayers> window;
  QStringList messages;
  // It is declared after `messages`, so the list exists before the lambda can append to it.
  TMessageHandlerScope recordMessages{[this](const QString& text) { messages << text; }};
};

// Layer 1 goes from clay (2) down to shale (3) with no question, and every Marker survives. Layer
// 2 goes from clay up to sand (1) and asks first. Unit weight (Marker(0,0)=11, Marker(0,1)=12) and
// blow count (31, 32) carry over. Cohesion, Ko and beta become 0, and the sand method becomes 1.
TEST_F(SoilLayers, ChangingACriterionCarriesValuesLikeToLike) {
  Open({2, 2});
  QComboBox* first = window->CriterionList(0);
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Down);  // clay -> shale
  ASSERT_EQ(D().GetIntValue(frontend::kSoilType, 0), 3);
  for (int col = 0; col < 5; ++col)
    for (int row = 0; row < 2; ++row) EXPECT_EQ(CellNumber(Layer(0), col, row), Marker(col, row)) << col;

  QComboBox* second = window->CriterionList(1);
  second->setFocus();
  QString question;
  // It is armed before the key press because the question box is modal. It runs inside the
  // keyClick, and only the polling timer, firing from the box's own event loop, can answer it.
  test::WhenModalShows([&](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    ASSERT_NE(box, nullptr);
    question = box->text();
    box->button(QMessageBox::Yes)->click();
  });
  QTest::keyClick(second, Qt::Key_Up);  // clay -> sand, which has no cohesion, alpha or Nc
  EXPECT_EQ(question.toStdString(),
            "Changing layer 2 from clay (FHWA Spec.) to sand (FHWA Spec.) clears its cohesion, alpha factor, "
            "bearing capacity coefficient Nc.\n\nChange the soil type?");
  ASSERT_EQ(D().GetIntValue(frontend::kSoilType, 1), 1);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(CellNumber(Layer(1), 0, row), Marker(0, row));  // unit weight
    EXPECT_EQ(CellNumber(Layer(1), 2, row), Marker(2, row));  // blow count
    for (int col : {1, frontend::kSandKoColumn, frontend::kSandBetaColumn}) EXPECT_EQ(CellNumber(Layer(1), col, row), 0);
    EXPECT_EQ(CellNumber(Layer(1), frontend::kSandMethodColumn, row), 1);
  }
  EXPECT_TRUE(session.Project().Changed());
}

// Wheeling over the soil types to scroll the grid changes no layer; a change
// that would clear typed values is made only when the user answers Yes.
TEST_F(SoilLayers, TheWheelNeverChangesASoilTypeAndNoKeepsTheValues) {
  Open({2, 2});
  // The spy counts TProjectSession::Changed. Zero at the end shows that neither the wheel nor a
  // refused change marked the project changed.
  QSignalSpy changes(&session, &TProjectSession::Changed);
  QComboBox* list = window->CriterionList(1);
  const QPointF at(list->width() / 2.0, list->height() / 2.0);
  for (const int notches : {-120, 120, 240}) {
    QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
  }
  EXPECT_EQ(list->currentIndex(), 1);
  EXPECT_EQ(D().GetIntValue(frontend::kSoilType, 1), 2);
  EXPECT_EQ(changes.count(), 0);

  // Answering No must leave the index, the code and every Marker value of layer 2 as they were.
  test::WhenModalShows([](QWidget& modal) { qobject_cast<QMessageBox*>(&modal)->button(QMessageBox::No)->click(); });
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Up);  // clay -> sand, answered No
  EXPECT_EQ(list->currentIndex(), 1);
  EXPECT_EQ(D().GetIntValue(frontend::kSoilType, 1), 2);
  for (int col = 0; col < 5; ++col)
    for (int row = 0; row < 2; ++row) EXPECT_EQ(CellNumber(Layer(1), col, row), Marker(col, row)) << col;
  EXPECT_EQ(changes.count(), 0);
}

// The profile is clay, sand, sand with bottoms 10, 20 and 30 ft. Inserting at focus row 1 puts a
// new sand layer with bottom 0 there. The old layers 2 and 3 shift to rows 2 and 3 with bottoms 20
// = 10*2 and 30 = 10*3, and their bottom-row Markers stay intact.
TEST_F(SoilLayers, InsertingAboveLayerTwoOfThreeKeepsEveryValueBelow) {
  Open({2, 1, 1});
  QTest::mouseClick(window->ValueField(1, Model::kDepth), Qt::LeftButton);  // layer 2 becomes the focus row
  QTest::mouseClick(window->InsertButton(), Qt::LeftButton);
  ASSERT_EQ(D().RowCount(), 4);
  EXPECT_EQ(D().GetIntValue(frontend::kSoilType, 1), 1);
  EXPECT_EQ(D().GetFloatValue(frontend::kBottomDepth, 1), 0);
  EXPECT_EQ(CellNumber(Layer(1), frontend::kSandExponentColumn, 0), 0);
  for (int moved : {2, 3}) {
    EXPECT_EQ(D().GetFloatValue(frontend::kBottomDepth, moved), 10.0L * moved);
    for (int col = 0; col < Layer(moved).ColCount(); ++col)
      EXPECT_EQ(CellNumber(Layer(moved), col, 1), Marker(col, 1)) << "layer " << moved + 1 << " col " << col;
  }
  // The grid shows the new rows.
  EXPECT_EQ(window->EditButton(3)->text(), "Edit Layer 4");
  EXPECT_EQ(window->ValueField(3, Model::kDepth)->text(), "30");
}

// There are three cases. With confirmation checked, No keeps 3 layers and Yes leaves 2. With it
// unchecked, the layer is deleted without a question. After a deletion, row 1 holds the old layer
// 3 (code 3); otherwise it still holds code 2.
TEST_F(SoilLayers, DeletingAsksWhenConfirmationIsChecked) {
  struct Case {
    bool confirm;
    QMessageBox::StandardButton answer;
    int layersLeft;
  } cases[] = {{true, QMessageBox::No, 3}, {true, QMessageBox::Yes, 2}, {false, QMessageBox::NoButton, 2}};
  for (const Case& c : cases) {
    // Each pass replaces the window, and with it the previous window, over a fresh three-layer
    // profile.
    Open({1, 2, 3});
    QTest::mouseClick(window->ValueField(1, Model::kDepth), Qt::LeftButton);
    // Confirmation starts checked, so one click turns it off. No modal is armed in that case, so
    // `question` stays empty.
    if (!c.confirm) QTest::mouseClick(window->ConfirmDeletion(), Qt::LeftButton);
    QString question;
    if (c.confirm) {
      test::WhenModalShows([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        question = box->text();
        box->button(c.answer)->click();
      });
    }
    QTest::mouseClick(window->DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(question, c.confirm ? "Do you want to delete soil layer in row 2" : "");
    ASSERT_EQ(D().RowCount(), c.layersLeft);
    EXPECT_EQ(D().GetIntValue(frontend::kSoilType, 1), c.layersLeft == 3 ? 2 : 3);
  }
}

// D is filled to kMaxSoilLayers rows, 29 here. Reload lets the window show them. Add and Insert
// are each refused with a message, so two messages arrive and the count stays 29.
TEST_F(SoilLayers, TheThirtiethLayerIsRefusedWithAMessage) {
  Open({1});
  D().SetRowCount(frontend::kMaxSoilLayers);
  window->Reload();
  QTest::mouseClick(window->AddButton(), Qt::LeftButton);
  QTest::mouseClick(window->InsertButton(), Qt::LeftButton);
  EXPECT_EQ(D().RowCount(), 29);
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[0], "A soil profile holds at most 29 layers, the most the analysis takes.");
}

// With no layer there is no row to insert above or delete. The first Add creates a layer whose
// side resistance factor starts at 1.
TEST_F(SoilLayers, AnEmptyProfileOffersOnlyAdd) {
  Open({});
  EXPECT_FALSE(window->InsertButton()->isEnabled());
  EXPECT_FALSE(window->DeleteButton()->isEnabled());
  QTest::mouseClick(window->AddButton(), Qt::LeftButton);
  ASSERT_EQ(D().RowCount(), 1);
  EXPECT_EQ(D().GetFloatValue(frontend::kSideResistanceFactor, 0), 1);
  EXPECT_TRUE(window->InsertButton()->isEnabled());
  EXPECT_TRUE(window->DeleteButton()->isEnabled());
}

// Bottoms are 10 and 20 ft. Typing 5 for layer 2 is refused, the stored 20 stays, and focus stays
// in the field. "12*2" is evaluated to 24. Once NLRFD columns show, 1.5 is outside 0..1 and the
// factor keeps 1. "abc" cannot be evaluated, and the side friction keeps 0.
TEST_F(SoilLayers, ABottomAboveTheLayerAboveIsRefusedNamingTheField) {
  Open({1, 2});
  Type(1, Model::kDepth, "5");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0], "Depth at Bottom of layer 2 must be greater than 10 ft, the bottom of layer 1.");
  EXPECT_EQ(D().GetFloatValue(frontend::kBottomDepth, 1), 20);
  EXPECT_TRUE(window->ValueField(1, Model::kDepth)->hasFocus());
  // Closing is refused while the entry stands; mending it stores it.
  EXPECT_FALSE(window->close());
  Type(1, Model::kDepth, "12*2");
  EXPECT_EQ(D().GetFloatValue(frontend::kBottomDepth, 1), 24);
  // NLRFD is set directly, and MarkChanged makes the window take up the LRFD columns that the next
  // Type lines use.
  session.Project().NLRFD = 1;
  session.MarkChanged();
  Type(0, Model::kSideFactor, "1.5");
  EXPECT_EQ(messages.last(), "LRFD Res. Factor of layer 1: expected from 0 to 1 (a resistance factor never increases the resistance)")
      << messages.last().toStdString();
  EXPECT_EQ(D().GetFloatValue(frontend::kSideResistanceFactor, 0), 1);
  Type(0, Model::kSideFactor, "0.5");
  Type(0, Model::kSideLimit, "abc");
  EXPECT_TRUE(messages.last().startsWith("Entry could not be evaluated:")) << messages.last().toStdString();
  EXPECT_EQ(D().GetFloatValue(frontend::kMaxSideFriction, 0), 0);
}

// The grid has 5 columns, and NLRFD with MarkChanged brings it to 7. Units 2 switch the headings
// to metric. The 20 ft bottom of layer 2 then shows as 6.096 m, since 20 × 0.3048 = 6.096.
TEST_F(SoilLayers, HeadingsAndValuesFollowTheUnitSystemAndTheDesignMethod) {
  Open({1, 2});
  auto heading = [this](int column) {
    return window->Grid()->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  };
  EXPECT_EQ(heading(Model::kDepth), "Depth at Bottom *\nof each layer (ft)");
  EXPECT_EQ(window->Grid()->model()->columnCount(), 5);

  session.Project().NLRFD = 1;  // as Control Options does it
  session.MarkChanged();
  EXPECT_EQ(window->Grid()->model()->columnCount(), 7);
  session.SetUnits(2);
  EXPECT_EQ(heading(Model::kDepth), "Depth at Bottom *\nof each layer (m)");
  EXPECT_EQ(heading(Model::kSideLimit), "Max. Side Friction **\n(kN/m^2)");
  ASSERT_EQ(window->Grid()->model()->columnCount(), 7);
  EXPECT_EQ(heading(Model::kEndFactor), "LRFD Res. Factor\n(End Bearing)");
  EXPECT_EQ(window->ValueField(1, Model::kDepth)->text(), "6.096");
  EXPECT_EQ(window->ValueField(0, Model::kSideFactor)->text(), "1");
}

// The Edit button of layer 2 runs TDlgSoils modally. The value accepted there lands in row 0,
// column 0 of that layer's table, and the grid's focus row moves to the edited layer.
TEST_F(SoilLayers, EditButtonOpensTheLayerDataAndTheGridFollowsIt) {
  Open({1, 6});
  QString caption;
  test::WhenModalShows([&](QWidget& modal) {
    auto* soils = qobject_cast<TDlgSoils*>(&modal);
    ASSERT_NE(soils, nullptr);
    caption = soils->windowTitle();
    soils->TopField(1)->setText("2500");  // rock compressive strength
    soils->accept();
  });
  QTest::mouseClick(window->EditButton(1), Qt::LeftButton);
  EXPECT_EQ(caption, "Data for Layer 2");
  EXPECT_EQ(CellNumber(Layer(1), 0, 0), 2500);
  EXPECT_EQ(window->FocusRow(), 1);
}

// Opening the same input window twice leaves a single sub-window. QPointer turns null once the
// frame is deleted, which is how the close is observed.
TEST_F(SoilLayers, OneWindowInTheMainAreaWhoseCloseIsRefusedWhileAnEntryIsWrong) {
  test::SetProfile(session, {1, 2});
  QMdiArea area;
  area.resize(1000, 500);
  area.show();
  ShowInputWindow(TInputWindow::SoilLayers, session, area);
  ShowInputWindow(TInputWindow::SoilLayers, session, area);
  ASSERT_EQ(area.subWindowList().size(), 1);
  QPointer<QMdiSubWindow> frame = area.subWindowList().front();
  auto* layers = qobject_cast<TDlgSoilLayers*>(frame->widget());
  ASSERT_NE(layers, nullptr);
  EXPECT_EQ(frame->windowTitle(), "Soil Layers");
  area.setActiveSubWindow(frame);

  TDataEdit* depth = layers->ValueField(1, Model::kDepth);
  QTest::mouseClick(depth, Qt::LeftButton);
  depth->selectAll();
  // No Return is pressed, so "7" is still uncommitted when CommitActiveInputWindow tries it. The
  // refusal both blocks the commit and keeps the frame open through CloseWindow.
  QTest::keyClicks(depth, "7");
  EXPECT_FALSE(CommitActiveInputWindow(area));
  EXPECT_EQ(messages.last(), "Depth at Bottom of layer 2 must be greater than 10 ft, the bottom of layer 1.");
  layers->CloseWindow();
  test::ProcessEvents();
  ASSERT_FALSE(frame.isNull());

  // The field still has focus with "7" in it, so this key makes it "70". 70 is deeper than layer
  // 1's bottom of 10 ft, so the commit and the close both go through.
  QTest::keyClicks(depth, "0");  // 70
  EXPECT_TRUE(CommitActiveInputWindow(area));
  EXPECT_EQ(D().GetFloatValue(frontend::kBottomDepth, 1), 70);
  layers->CloseWindow();
  test::ProcessEvents();
  EXPECT_TRUE(frame.isNull());
}

// Reload, not MarkChanged, brings in the LRFD columns here. The window is resized again because
// those columns widen its size hint.
TEST_F(SoilLayers, Screenshot) {
  Open({2, 1, 5, 6, 7});
  session.Project().NLRFD = 1;
  window->Reload();
  window->resize(window->sizeHint());
  test::SaveScreenshot(*window, "soil_layers_five_layers");
}

}  // namespace
}  // namespace orvex::gui
