// A new project described from scratch the way an engineer does it, saved
// and analysed: the soil profile through the layer windows, the other fields
// through the session.
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "entry/data_edit.h"
#include "entry/soil_data_dialog.h"
#include "entry/soil_layers_dialog.h"
#include "entry/soil_layers_model.h"
#include "entry/user_message.h"
#include "run_pipeline.h"
#include "soil_test_support.h"
#include "test_support.h"

namespace orvex::gui {
namespace {

using Model = TSoilLayersModel;

void TypeInto(QWidget* field, const QString& text) {
  QTest::mouseClick(field, Qt::LeftButton);
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
  QTest::keyClicks(field, text);
  QTest::keyClick(field, Qt::Key_Return);
}

// Top and bottom values of the page's fields, by field index.
using TPairs = std::vector<std::tuple<int, QString, QString>>;

void EditLayer(TDlgSoilLayers& window, int row, const std::function<void(TDlgSoils&)>& fill) {
  test::WhenModalShows([fill](QWidget& modal) {
    auto& soils = dynamic_cast<TDlgSoils&>(modal);
    fill(soils);
    QPushButton* close = nullptr;
    for (QPushButton* b : soils.findChildren<QPushButton*>())
      if (b->text().remove('&') == "Close") close = b;
    QTest::mouseClick(close, Qt::LeftButton);
  });
  QTest::mouseClick(window.EditButton(row), Qt::LeftButton);
}

void FillPairs(TDlgSoils& soils, const TPairs& pairs) {
  for (const auto& [field, top, bottom] : pairs) {
    if (!top.isEmpty()) TypeInto(soils.TopField(field), top);
    if (!bottom.isEmpty()) TypeInto(soils.BottomField(field), bottom);
  }
}

void ChooseCriterion(TDlgSoilLayers& window, int row, int steps) {
  QComboBox* list = window.CriterionList(row);
  list->setFocus();
  for (int i = 0; i < steps; ++i) QTest::keyClick(list, Qt::Key_Down);
}

TEST(NewProject, DescribedInTheDialogsSavedAndAnalysed) {
  QStringList messages;
  TMessageHandlerScope record([&](const QString& text) { messages << text; });
  TProjectSession session;
  frontend::TProgramData& project = session.Project();
  // The fields of the other dialogs.
  project.Title = "Clay over sand over decomposed rock";
  project.DSTART = 3;
  project.EPILE = 3600000;
  project.WTD = 15;
  project.LPD = 150;
  project.PD = 0;

  auto window = std::make_unique<TDlgSoilLayers>(session);
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ASSERT_EQ(session.Tables().D.RowCount(), 1);

  ChooseCriterion(*window, 0, 1);  // clay
  TypeInto(window->ValueField(0, Model::kDepth), "10");
  EditLayer(*window, 0, [](TDlgSoils& soils) { FillPairs(soils, {{0, "120", "122"}, {1, "1200", "1600"}}); });

  QTest::mouseClick(window->AddButton(), Qt::LeftButton);
  TypeInto(window->ValueField(1, Model::kDepth), "30");
  EditLayer(*window, 1, [](TDlgSoils& soils) {
    test::ClickRadio(soils.MethodButton(2));
    FillPairs(soils, {{0, "115", "118"}, {5, "32", "34"}, {4, "20", "25"}, {2, "0.6", "0.5"}});
  });

  QTest::mouseClick(window->AddButton(), Qt::LeftButton);
  ChooseCriterion(*window, 2, 4);  // decomposed rock/gravel
  TypeInto(window->ValueField(2, Model::kDepth), "60");
  EditLayer(*window, 2, [](TDlgSoils& soils) {
    FillPairs(soils, {{0, "125", ""}, {1, "40", ""}, {2, "0.3", ""}, {3, "3", ""}});
    for (QPushButton* b : soils.findChildren<QPushButton*>())
      if (b->text().remove('&').startsWith("Copy")) QTest::mouseClick(b, Qt::LeftButton);
    FillPairs(soils, {{0, "", "130"}, {1, "", "50"}});
  });
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

  test::ScratchDir dir("new_project");
  project.FileName = (dir / "new_project.ox8d").string();
  project.Save();
  EXPECT_EQ(test::ReadFile(dir / "new_project.ox8d"),
            test::ReadFile(std::filesystem::path(ORVEX_TEST_DATA_DIR) / "new_project_from_dialogs.ox8d"));

  const TRunResult result = RunDataFile(dir / "new_project.ox8d");
  EXPECT_EQ(result.status, 0) << result.message;
  EXPECT_TRUE(result.report.has_value());
}

}  // namespace
}  // namespace orvex::gui
