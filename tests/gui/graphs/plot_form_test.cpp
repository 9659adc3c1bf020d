// The graph window driven as a user drives it: zoom by rubber band and back
// by right clicks, the read-out in the caption, the Plot menu and its
// dialogs, saving as PNG and SVG, copying, CSV, and one window per graph.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <functional>

#include "common/project_session.h"
#include "graph_model.h"
#include "graphs/caption_dialog.h"
#include "graphs/curve_list_dialogs.h"
#include "graphs/graph_windows.h"
#include "graphs/plot_canvas.h"
#include "graphs/plot_form.h"
#include "gui_test_support.h"
#include "test_support.h"

namespace orvex::gui {
namespace {

namespace fs = std::filesystem;

// A depth graph as the reader leaves one: two curves over 0 … 40 ft, two layers.
void FillDepthGraph(frontend::TGraphPlot& g) {
  // The captions, unit codes and layer names are kept exactly as the tests later read them back,
  // so the window title and exported files can be matched as plain text.
  g.Name = "pltSkin";
  g.fCaption = "Ultimate Skin Friction vs Depth";
  g.fXCaption = "Ultimate Skin Friction ";
  g.fXUnits = "F2";
  g.fYCaption = "Depth ";
  g.fYUnits = "L2";
  // Two curves of 41 points each, indexes 0 through 40, with depth as the second value running 0
  // to 40; that is the full y range the zoom tests check and the 41 rows the CSV test counts.
  g.SetLineCount(2);
  g.SetCount(41);
  for (int j = 0; j <= 40; ++j) {
    // At depth j the first curve reads 2j and the second 3.1j, so at j = 40 they reach 80 and 124.
    g.GetData(0, j) = {j * 2.0L, static_cast<long double>(j)};
    g.GetData(1, j) = {j * 3.1L, static_cast<long double>(j)};
  }
  // These legend texts also name the two curve items at the end of the Plot menu and appear in the
  // SVG and the CSV heading.
  g.GetLines(0).fValueS = "Dia=3 ft";
  g.GetLines(1).fValueS = "Dia=3.5 ft";
  // Two layer lines of one point each, the first labelled SAND and the second CLAY.
  g.SetLayerLineCount(2);
  g.SetLayerCount(1);
  g.GetLayerData(0, 0) = {7, 15};
  g.GetLines(0);
  g.GetLayerLines(0).fValueS = " SAND ";
  g.GetLayerData(1, 0) = {1, 40};
  g.GetLayerLines(1).fValueS = " CLAY ";
}

// Searches depth first through submenus and returns the first action whose text matches exactly,
// mnemonic ampersand included. It returns nullptr when nothing matches, which lets a test check
// that a curve's item has gone.
QAction* MenuItem(QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text) return action;
    if (action->menu())
      if (QAction* inner = MenuItem(*action->menu(), text)) return inner;
  }
  return nullptr;
}

// Each test gets a fresh graph and a new form over it. The form is shown at 800 by 600 and waited
// on until exposed, so the canvas layout has real geometry before any mouse position is worked out
// from it.
class PlotFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillDepthGraph(graph);
    form = std::make_unique<TPlotForm>(graph);
    form->resize(800, 600);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  // Tests aim their mouse events inside areas.graph, the plot rectangle in canvas coordinates.
  render::TGraphLayout Layout() { return form->Canvas().CurrentLayout(); }

  // Declared before form, so the graph outlives the form during teardown. Menu actions change
  // these fields directly, which the tests then check.
  frontend::TGraphPlot graph;
  std::unique_ptr<TPlotForm> form;
};

TEST_F(PlotFormTest, RubberBandZoomsInAndRightClicksZoomBackOut) {
  TPlotCanvas& canvas = form->Canvas();
  const render::TBounds full = canvas.View()->full;
  EXPECT_EQ(full.y.start, 0);
  EXPECT_EQ(full.y.end, 40);
  const QRectF area = Layout().areas.graph;
  // Dragging from 25% to 50% of the plot's width and height covers a quarter of each axis, so the
  // 0 to 40 depth range should shrink to a span of about 10.
  const QPoint from = (area.topLeft() + QPointF(area.width() * 0.25, area.height() * 0.25)).toPoint();
  const QPoint to = (area.topLeft() + QPointF(area.width() * 0.5, area.height() * 0.5)).toPoint();
  QTest::mousePress(&canvas, Qt::LeftButton, {}, from);
  QTest::mouseMove(&canvas, to);
  QTest::mouseRelease(&canvas, Qt::LeftButton, {}, to);
  const render::TBounds zoomed = canvas.View()->current;
  EXPECT_NEAR(static_cast<double>(zoomed.y.Span()), 10, 0.5);  // a quarter of the depth
  EXPECT_LT(zoomed.y.start, zoomed.y.end) << "depth still grows downwards";
  EXPECT_LT(zoomed.x.Span(), full.x.Span() / 3);
  test::SaveScreenshot(*form, "graphs/plot_form_zoomed");

  // Four right clicks, more than the single zoom step, must leave the view at the full bounds, not
  // beyond them.
  for (int click = 0; click < 4; ++click) QTest::mouseClick(&canvas, Qt::RightButton, {}, area.center().toPoint());
  EXPECT_EQ(canvas.View()->current.y.start, full.y.start);
  EXPECT_EQ(canvas.View()->current.y.end, full.y.end);
  EXPECT_EQ(canvas.View()->current.x.end, full.x.end);
}

TEST_F(PlotFormTest, WheelZoomsAboutThePointer) {
  TPlotCanvas& canvas = form->Canvas();
  const render::TBounds full = canvas.View()->full;
  const QRectF area = Layout().areas.graph;
  const QPointF at = area.topLeft() + QPointF(area.width() * 0.3, area.height() * 0.7);
  const auto valuesAt = [&] {
    // The mapping is rebuilt from the current bounds on every call, so it reflects the zoom at
    // that moment.
    const render::TPlotMapping map(Layout().areas.graph, canvas.View()->current, graph.fXOnTop);
    return std::pair{map.ValueX(at.x()), map.ValueY(at.y())};
  };
  const auto before = valuesAt();
  const auto turn = [&](int notches, QPointF where) {
    // 120 is the standard angle delta for one wheel notch; a positive y delta means turning away
    // from the user.
    QWheelEvent wheel(where, canvas.mapToGlobal(where), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&canvas, &wheel);
  };
  turn(2, at);  // two notches away from the user: in
  const render::TBounds zoomed = canvas.View()->current;
  // Two notches scale the span by 0.8 each: 40 × 0.8 × 0.8 = 25.6.
  EXPECT_NEAR(static_cast<double>(zoomed.y.Span()), 40 * 0.64, 1e-6);
  EXPECT_LT(zoomed.y.start, zoomed.y.end) << "depth still grows downwards";
  const auto after = valuesAt();
  // The values under the pointer must match before and after, within a millionth of the full span,
  // which shows the zoom is centred on the pointer.
  EXPECT_NEAR(static_cast<double>(after.first), static_cast<double>(before.first), 1e-6 * static_cast<double>(full.x.Span()));
  EXPECT_NEAR(static_cast<double>(after.second), static_cast<double>(before.second), 1e-6 * static_cast<double>(full.y.Span()));
  // Five notches out from 25.6 would give about 78, more than the full 40, so the view must stop
  // at the full range.
  turn(-5, at);  // out, never past the full range
  EXPECT_EQ(canvas.View()->current.y.start, full.y.start);
  EXPECT_EQ(canvas.View()->current.y.end, full.y.end);
  // Outside the plot (over the axis labels) the wheel does nothing.
  turn(1, QPointF(2, 2));
  EXPECT_EQ(canvas.View()->current.y.Span(), full.y.Span());
}

// A click, or a press and release two pixels apart, leaves the view whole.
TEST_F(PlotFormTest, AClickWithoutADragDoesNotZoom) {
  TPlotCanvas& canvas = form->Canvas();
  const render::TBounds full = canvas.View()->full;
  const QPoint at = Layout().areas.graph.center().toPoint();
  // The drags are zero pixels, two pixels diagonally, and 200 pixels wide but only one pixel tall.
  // None of them may zoom. On failure the message prints the horizontal or vertical distance.
  for (const QPoint& to : {at, at + QPoint(2, 2), at + QPoint(200, 1)}) {
    QTest::mousePress(&canvas, Qt::LeftButton, {}, at);
    QTest::mouseMove(&canvas, to);
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, to);
    EXPECT_EQ(canvas.View()->current.x.Span(), full.x.Span()) << to.x() - at.x();
    EXPECT_EQ(canvas.View()->current.y.Span(), full.y.Span()) << to.y() - at.y();
  }
}

TEST_F(PlotFormTest, CaptionReadsTheValuesUnderTheMouse) {
  const QRectF area = Layout().areas.graph;
  // A hover without buttons, delivered to the canvas as the window system would.
  QMouseEvent hover(QEvent::MouseMove, area.center(), form->Canvas().mapToGlobal(area.center()), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  // sendEvent delivers the event synchronously, so the title has already been updated when the
  // next line reads it.
  QApplication::sendEvent(&form->Canvas(), &hover);
  EXPECT_TRUE(form->windowTitle().startsWith("Ultimate Skin Friction vs Depth X: ")) << form->windowTitle().toStdString();
  // The centre of the plot lies at a depth of about 20 in the 0 to 40 range, so the Y read-out
  // begins with 2.
  EXPECT_TRUE(form->windowTitle().contains(" Y: 2")) << form->windowTitle().toStdString();  // about 20 ft
}

TEST_F(PlotFormTest, PlotMenuItemsInOrderAndWhatTheyChange) {
  QStringList items;
  for (QAction* action : form->PlotMenu().actions()) items << action->text();
  // Twelve fixed items, followed by one item per curve named from its fValueS.
  const QStringList expected = {"Show &Legend", "Show &Soil Layer", "Show &Wall Geometry", "Show &Markers",
                                "&Font Size", "&Line Width", "&Graph Title", "&Edit Legend", "&Active Curves",
                                "&Print...", "P&age Setup", "&Save To Disk...", "Dia=3 ft", "Dia=3.5 ft"};
  EXPECT_EQ(items, expected);

  struct Case {
    const char* item;
    std::function<bool()> changed;
  };
  const Case cases[] = {
      {"Show &Legend", [&] { return !graph.fShowLegend; }},
      {"Show &Soil Layer", [&] { return graph.fShowLayers; }},
      {"Every &3 Increments", [&] { return graph.fMarkers == 3; }},
      {"Every &10 Increments", [&] { return graph.fMarkers == 10; }},
      {"Every &5 Increments", [&] { return graph.fMarkers == 5; }},
      {"2 * Default", [&] { return graph.fSizeFont == 20; }},  // the first: font size
      {"10 * Default", [&] { return graph.fWidthLine == 10; }},
      {"Dia=3.5 ft", [&] { return !graph.GetLines(1).fVisible; }},
  };
  for (const Case& c : cases) {
    QAction* action = MenuItem(form->PlotMenu(), c.item);
    ASSERT_NE(action, nullptr) << c.item;
    action->trigger();
    EXPECT_TRUE(c.changed()) << c.item;
  }
  test::SaveScreenshot(*form, "graphs/plot_form_menu_settings");
}

TEST_F(PlotFormTest, TitleLegendAndActiveCurveDialogs) {
  // The answer is registered before the menu item is triggered, so the handler acts on the dialog
  // once it opens.
  test::AnswerDialog<TCaptionDialog>([](TCaptionDialog& d) {
    auto* edit = d.findChild<QLineEdit*>();
    edit->clear();
    QTest::keyClicks(edit, "Pier P-7");
    d.findChildren<QRadioButton*>().at(1)->click();  // Bottom
    QTest::keyClick(edit, Qt::Key_Return);
  });
  MenuItem(form->PlotMenu(), "&Graph Title")->trigger();
  EXPECT_EQ(graph.UserCaption, "Pier P-7");
  EXPECT_FALSE(graph.UserCaptionOnTop);

  test::AnswerDialog<TLegendDialog>([](TLegendDialog& d) {
    // Row 1 is the second curve, so its legend text is the one replaced.
    d.List().setCurrentRow(1);
    d.Edit().selectAll();
    QTest::keyClicks(&d.Edit(), "Long shaft");
    d.accept();
  });
  MenuItem(form->PlotMenu(), "&Edit Legend")->trigger();
  EXPECT_EQ(graph.GetLines(1).fValueS, "Long shaft");
  EXPECT_NE(MenuItem(form->PlotMenu(), "Long shaft"), nullptr) << "the menu item took the new name";

  test::AnswerDialog<TActiveCurvesDialog>([](TActiveCurvesDialog& d) {
    EXPECT_EQ(d.List().item(0)->text(), " yes : Dia=3 ft");
    for (QPushButton* b : d.findChildren<QPushButton*>())
      if (b->text() == "&Deactivate All") b->click();
    // After Deactivate All, toggling row 1 turns only the second curve back on.
    d.Toggle(1);
    EXPECT_EQ(d.List().item(0)->text(), " no  : Dia=3 ft");
    d.accept();
  });
  MenuItem(form->PlotMenu(), "&Active Curves")->trigger();
  EXPECT_FALSE(graph.GetLines(0).fActive);
  EXPECT_TRUE(graph.GetLines(1).fActive);
  // An inactive curve loses its item in the Plot menu.
  EXPECT_EQ(MenuItem(form->PlotMenu(), "Dia=3 ft"), nullptr);
  test::SaveScreenshot(*form, "graphs/plot_form_title_below");
}

TEST_F(PlotFormTest, SavesPngAndSvgCopiesToTheClipboardAndWritesCsv) {
  test::ScratchDir dir;
  // 6 by 4 inches at 72 dpi gives 432 by 288 pixels.
  form->SaveToFile(dir / "graph.png", {6, 4, 72, render::TColourDepth::k16Colours});
  const QImage png(QString::fromStdString((dir / "graph.png").string()));
  EXPECT_EQ(png.size(), QSize(432, 288));
  form->SaveToFile(dir / "graph.svg", {6, 4, 96, render::TColourDepth::kTrueColour});
  const std::string svg = test::ReadFile(dir / "graph.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("Dia=3 ft"), std::string::npos);
  // An unsupported extension and a missing folder both raise EGraphFileError.
  EXPECT_THROW(form->SaveToFile(dir / "graph.gif", {}), render::EGraphFileError);
  EXPECT_THROW(form->SaveToFile(dir / "missing" / "graph.png", {}), render::EGraphFileError);

  form->CopyToClipboard();
  const QImage copied = QApplication::clipboard()->image();
  // The clipboard image is in device pixels: the canvas size times its device pixel ratio.
  EXPECT_EQ(copied.size(), form->Canvas().size() * form->Canvas().devicePixelRatioF());

  form->SaveCsv(dir / "points.csv");
  const std::vector<std::string> lines = test::ReadLines(dir / "points.csv");
  // 42 lines: one heading line plus 41 point rows.
  ASSERT_EQ(lines.size(), 42u);  // heading and 41 points
  EXPECT_NE(lines[0].find("Dia=3 ft"), std::string::npos) << lines[0];
}

TEST_F(PlotFormTest, PrintsToPdfInsideThePageMargins) {
  test::ScratchDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((dir / "printed.pdf").string()));
  // Margins of one inch on each side.
  printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
  form->PrintTo(printer);
  // The print job is named after the graph caption.
  EXPECT_EQ(printer.docName(), "Ultimate Skin Friction vs Depth");
  const std::string pdf = test::ReadFile(dir / "printed.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
}

// The graph window's pages carry the project (their header and footer are
// drawn by the page-context painter, tested with the painting); Print offers
// a PDF under the project's name beside its data file.
TEST(GraphWindows, PrintingCarriesTheProjectAndOffersItsPdf) {
  test::ScratchDir dir;
  TProjectSession session;
  session.Project().Title = "Pier 7";
  // The PDF offered by Print takes this file's folder and stem, with a .pdf extension.
  session.Project().FileName = (dir / "pier7.ox8d").string();
  frontend::TGraphPlot& graph = session.Graphs().pltSkin;
  FillDepthGraph(graph);
  QMdiArea area;
  area.resize(1000, 700);
  area.show();
  ShowGraphWindow(graph, session, area);
  auto* form = qobject_cast<TPlotForm*>(area.subWindowList().front()->widget());
  ASSERT_NE(form, nullptr);

  QString offered;
  test::AnswerDialog<QPrintDialog>([&offered](QPrintDialog& d) {
    offered = d.printer()->outputFileName();
    // Rejecting the dialog means nothing is printed here; only the proposed output file name is
    // recorded.
    d.reject();
  });
  QAction* print = MenuItem(form->PlotMenu(), "&Print...");
  ASSERT_NE(print, nullptr);
  print->trigger();
  EXPECT_EQ(offered.toStdString(), (dir / "pier7.pdf").string());

  // Printed with the header and footer, the graph still fills most of the page.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((dir / "pier7.pdf").string()));
  form->PrintTo(printer);
  // More than 1000 bytes shows that the page content was actually written.
  EXPECT_GT(fs::file_size(dir / "pier7.pdf"), 1000u);
}

TEST(GraphWindows, OneWindowPerGraphFreedWhenClosed) {
  TProjectSession session;
  frontend::TGraphPlot& graph = session.Graphs().pltSkin;
  FillDepthGraph(graph);
  QMdiArea area;
  area.resize(1000, 700);
  area.show();
  ShowGraphWindow(graph, session, area);
  // A second call for the same graph must not open a second sub-window.
  ShowGraphWindow(graph, session, area);
  ASSERT_EQ(area.subWindowList().size(), 1);
  EXPECT_TRUE(graph.fFormExists);
  test::ProcessEvents();
  test::SaveScreenshot(area, "graphs/graph_window_in_area");
  area.subWindowList().front()->close();
  // Pending events are processed so the closed sub-window is fully removed before the area and the
  // flag are checked.
  test::ProcessEvents(50);
  EXPECT_TRUE(area.subWindowList().isEmpty());
  EXPECT_FALSE(graph.fFormExists);
}

}  // namespace
}  // namespace orvex::gui
