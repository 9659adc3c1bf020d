// The model view windows on a real run: a belled shaft in four layers with
// the water table at 12 ft, analysed by the engine so that the capacity
// profiles are there. The pictures land in the screenshot folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <memory>

#include "common/project_session.h"
#include "gui_test_support.h"
#include "page_context.h"
#include "plot_project_of.h"
#include "run_pipeline.h"
#include "test_support.h"
#include "views/three_d_view.h"
#include "views/combined_plots.h"
#include "views/elevation_view.h"
#include "views/gl_window.h"
#include "views/model_views.h"
#include "views/side_view_geometry.h"

namespace orvex::gui {
namespace {

namespace fs = std::filesystem;

// Test data sits in the data folder beside this source file, found through __FILE__.
fs::path Fixture(const char* name) { return fs::path(__FILE__).parent_path() / "data" / name; }

// A pixel that is plainly coloured (not white, not grey) with `channel` leading.
bool Leads(QRgb pixel, int channel) {
  // Channels 0, 1 and 2 are red, green and blue; the leader must beat both others by more than 40,
  // so (40, 60, 200) leads with blue and (120, 120, 150) with none.
  const int c[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
  return c[channel] > c[(channel + 1) % 3] + 40 && c[channel] > c[(channel + 2) % 3] + 40;
}

// Clicks a check box or radio button on its indicator (its middle may lie past its text).
void Click(QAbstractButton* button) {
  // Eight pixels from the left edge at half height, where the indicator is drawn before the text.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Red within 25 of green and green within 25 of blue, with red under 200: mid grey (128, 128, 128)
// passes, while white and strong colours fail.
bool Greyish(QRgb pixel) {
  return std::abs(qRed(pixel) - qGreen(pixel)) < 25 && std::abs(qGreen(pixel) - qBlue(pixel)) < 25 &&
         qRed(pixel) < 200;
}

// One engine run serves the whole suite: the scratch folder and the analysed session are made once
// in SetUpTestSuite and shared by every test through the static pointers.
class ModelViews : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch_ = new test::ScratchDir("views");
    // The data file is copied into the scratch folder, so files placed beside it, such as the PDF
    // that Print offers, land there.
    const fs::path data = scratch_->path() / "belled.ox8d";
    fs::copy_file(Fixture("belled_shaft_four_layers_water_at_12_ft.ox8d"), data);
    session_ = new TProjectSession;
    auto read = frontend::TProgramData::CreateFromFile(session_->Tables(), data, 1);
    ASSERT_FALSE(read.error) << *read.error;
    session_->ReplaceProject(std::move(read.project));
    // The run follows the read; its plot output is read into the session's graphs, and only then
    // is SetResultsShown set so the views draw the capacity profiles.
    const TRunResult run = RunDataFile(data);
    ASSERT_EQ(run.status, 0) << run.message;
    ASSERT_TRUE(run.plot);
    ASSERT_TRUE(frontend::ReadPlotData(*run.plot, false, session_->Project(), session_->Graphs()))
        << session_->Graphs().LastReadError;
    session_->SetResultsShown(true);
  }
  static void TearDownTestSuite() {
    delete session_;
    delete scratch_;
  }

  // A shown 3-D view of 600 x 700 pixels.
  std::unique_ptr<TDlgBlock> OpenView(bool openGL = true) {
    // With openGL false the window is made without OpenGL, as WithoutOpenGLTheWindowSaysSo needs.
    auto view = std::make_unique<TDlgBlock>(*session_, openGL);
    view->resize(600, 700);
    view->show();
    // Waits for exposure and then 50 ms of events so the GL window has its size before any pixel
    // is read.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    test::ProcessEvents(50);
    return view;
  }

  // Turns off the four parts a default TViewFlags shows and turns one back on through the member
  // pointer; every other flag keeps its default.
  static TViewFlags Only(bool TViewFlags::*shown) {
    TViewFlags flags;
    flags.ShowShaft = flags.ShowWaterLevel = flags.ShowSoilLayers = flags.ShowLocalAxes = false;
    flags.*shown = true;
    return flags;
  }

  static inline test::ScratchDir* scratch_ = nullptr;
  static inline TProjectSession* session_ = nullptr;
};

TEST_F(ModelViews, ThreeDViewDrawsTheShaftTheWaterTableAndDistinctLayers) {
  // Skips rather than fails on displays without an OpenGL context.
  if (!OpenGLAvailable()) GTEST_SKIP() << "no OpenGL context on this display";
  auto view = OpenView();
  const TModelScene& scene = view->Scene();
  ASSERT_EQ(scene.layers.size(), 4u);
  ASSERT_TRUE(scene.shaft.Belled());
  const double w = view->GlWindow()->width(), h = view->GlWindow()->height();
  // Projects a model point to window coordinates and scales by the image-to-window width ratio,
  // since the width of RenderImage's picture may differ from the window's.
  auto pixel = [&](const QImage& image, const TVec3& at) {
    const TPoint2 p = ProjectToWindow(view->View(), at, w, h);
    const double ratio = image.width() / w;
    return image.pixel(static_cast<int>(p.x * ratio), static_cast<int>(p.y * ratio));
  };

  // The shaft alone, face on: grey on its axis, white beside it.
  view->SetPresetView(1);
  view->SetFlags(Only(&TViewFlags::ShowShaft));
  QImage image = view->RenderImage();
  // Points are (depth, y, z): 20 ft down on the axis is shaft, and 0.3 of the plan width to the
  // side is background.
  EXPECT_TRUE(Greyish(pixel(image, {20, 0, 0})));
  EXPECT_EQ(pixel(image, {20, scene.planWidth * 0.3, 0}), qRgb(255, 255, 255));

  // The water table alone, seen from above at a slant: a blue plane at 12 ft.
  view->SetFlags(Only(&TViewFlags::ShowWaterLevel));
  // A downward drag turns the view, and the assert makes sure some angle moved so the plane is not
  // seen edge on.
  QTest::mousePress(view->GlWindow(), Qt::LeftButton, {}, QPoint(300, 300));
  QTest::mouseMove(view->GlWindow(), QPoint(300, 500));
  QTest::mouseRelease(view->GlWindow(), Qt::LeftButton, {}, QPoint(300, 500));
  ASSERT_NE(view->View().angleX + view->View().angleY + view->View().angleZ, 0);
  image = view->RenderImage();
  // Channel 2 is blue: a point at the water depth, off the axis.
  EXPECT_TRUE(Leads(pixel(image, {12, scene.planWidth * 0.1, scene.planWidth * 0.3}), 2));
  EXPECT_EQ(pixel(image, {45, scene.planWidth * 0.3, 0}), qRgb(255, 255, 255));  // nothing below it

  // Everything, with the capacity profiles and labels, for a person to look at;
  // neighbouring layers differ in colour away from the shaft.
  TViewFlags all;
  all.ShowUltimateEffects = all.ShowUltimateEffectsValues = true;
  all.ShowSoilLayerLabels = all.ShowSoilLayerDepthLabels = true;
  view->SetFlags(all);
  // Restart View drops the earlier drag and zoom before preset 1 faces the model again.
  view->RestartView();
  view->SetPresetView(1);
  image = view->RenderImage();
  // Pairs of depths in different layers, at the same spot on the negative side of the axis, must
  // differ in colour.
  EXPECT_NE(pixel(image, {5, -scene.planWidth * 0.4, 0}), pixel(image, {15, -scene.planWidth * 0.4, 0}));
  EXPECT_NE(pixel(image, {27, -scene.planWidth * 0.4, 0}), pixel(image, {42, -scene.planWidth * 0.4, 0}));
  test::SaveScreenshot(*view, "views_3d_front");
  // A second picture after preset 2 and a short drag, for a person to look at.
  view->SetPresetView(2);
  QTest::mousePress(view->GlWindow(), Qt::LeftButton, {}, QPoint(300, 300));
  QTest::mouseMove(view->GlWindow(), QPoint(360, 260));
  QTest::mouseRelease(view->GlWindow(), Qt::LeftButton, {}, QPoint(360, 260));
  test::SaveScreenshot(*view, "views_3d_turned");
}

// The window opens looking a little from above and from the side, with the
// whole of the turned model in it; Restart View returns there from any turn.
TEST_F(ModelViews, OpensTurnedToShowTheDepthAndRestartsThere) {
  if (!OpenGLAvailable()) GTEST_SKIP() << "no OpenGL context on this display";
  auto view = OpenView();
  QWidget* gl = view->GlWindow();
  // The when text names the moment in any failure message, as the same check runs on opening and
  // after Restart View.
  const auto expectOpeningView = [&view](const char* when) {
    EXPECT_EQ(view->View().angleZ, 0) << when;
    EXPECT_EQ(view->View().angleY, kOpeningTilt) << when;
    EXPECT_EQ(view->View().angleX, kOpeningTurn) << when;
    EXPECT_EQ(view->View().zoom, 1) << when;
  };
  expectOpeningView("on opening");
  const double half = view->Scene().planWidth / 2;
  // The eight corners of the model's box, from depth 0 to depthRange and half the plan width each
  // way, must all project inside the window.
  for (double depth : {0.0, view->Scene().depthRange})
    for (double y : {-half, half})
      for (double z : {-half, half}) {
        const TPoint2 p = ProjectToWindow(view->View(), {depth, y, z}, gl->width(), gl->height());
        EXPECT_TRUE(p.x >= 0 && p.x <= gl->width() && p.y >= 0 && p.y <= gl->height())
            << "corner at depth " << depth << " lies at " << p.x << ", " << p.y;
      }
  TViewFlags labelled;
  labelled.ShowSoilLayerLabels = labelled.ShowSoilLayerDepthLabels = true;
  view->SetFlags(labelled);
  test::SaveScreenshot(*view, "views_3d_opening");

  // Drag, zoom and preset each move the view away from the opening one before the restart.
  QTest::mousePress(gl, Qt::LeftButton, {}, QPoint(300, 300));
  QTest::mouseMove(gl, QPoint(380, 200));
  QTest::mouseRelease(gl, Qt::LeftButton, {}, QPoint(380, 200));
  view->ZoomIn();
  view->SetPresetView(3);
  QAction* restart = nullptr;
  // The command is found by its menu text, mnemonic ampersand included.
  for (QAction* action : view->CommandMenu()->actions())
    if (action->text() == "R&estart View") restart = action;
  ASSERT_NE(restart, nullptr);
  restart->trigger();
  expectOpeningView("after Restart View");
}

// The wheel zooms about the pointer, as the graphs do: the model point under
// it stays under it.
TEST_F(ModelViews, WheelZoomsAboutThePointer) {
  if (!OpenGLAvailable()) GTEST_SKIP() << "no OpenGL context on this display";
  auto view = OpenView();
  QWidget* gl = view->GlWindow();
  const TModelScene& scene = view->Scene();
  // The bottom of the second layer, off the axis in both plan directions, so that a zoom about the
  // window centre would move it.
  const TVec3 point{scene.layers[1].bottom, scene.planWidth * 0.3, scene.planWidth * 0.3};
  const auto at = [&] { return ProjectToWindow(view->View(), point, gl->width(), gl->height()); };
  const TPoint2 start = at();
  const QPointF pointer(start.x, start.y);
  const auto turn = [&](int notches) {
    // Each notch is an angleDelta of 120, positive away from the user.
    QWheelEvent wheel(pointer, gl->mapToGlobal(pointer), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(gl, &wheel);
  };
  turn(2);  // two notches away from the user: in
  // Two notches in give 1 / 0.8 / 0.8 = 1 / 0.64, so one notch divides the zoom by 0.8.
  EXPECT_NEAR(view->View().zoom, 1 / 0.64, 1e-9);
  EXPECT_NEAR(at().x, start.x, 1e-6);
  EXPECT_NEAR(at().y, start.y, 1e-6);
  test::SaveScreenshot(*view, "views_3d_wheel_zoomed");
  turn(-3);  // and out past where it began
  // Three notches out from 1 / 0.64 give 0.8^3 / 0.64 = 0.8.
  EXPECT_NEAR(view->View().zoom, 0.8, 1e-9);
  EXPECT_NEAR(at().x, start.x, 1e-6);
  EXPECT_NEAR(at().y, start.y, 1e-6);
}

TEST_F(ModelViews, MouseZoomPastTheWindowHeightThenPanFollowsTheMouse) {
  if (!OpenGLAvailable()) GTEST_SKIP() << "no OpenGL context on this display";
  auto view = OpenView();
  QWidget* gl = view->GlWindow();
  view->SetMouseOption(TMouseMode::Zoom);
  // A zoom-mode drag longer than the window is tall must leave the zoom at or above kMinZoom.
  QTest::mousePress(gl, Qt::LeftButton, {}, QPoint(300, 10));
  QTest::mouseMove(gl, QPoint(300, gl->height() + 100));
  QTest::mouseRelease(gl, Qt::LeftButton, {}, QPoint(300, gl->height() + 100));
  EXPECT_GE(view->View().zoom, kMinZoom);

  view->ZoomIn();
  view->ZoomIn();
  view->SetMouseOption(TMouseMode::Pan);
  // After zooming in twice, a pan drag of +60, -30 pixels must move a projected point by exactly
  // that, whatever the zoom.
  const TPoint2 before = ProjectToWindow(view->View(), {10, 0, 0}, gl->width(), gl->height());
  QTest::mousePress(gl, Qt::LeftButton, {}, QPoint(200, 200));
  QTest::mouseMove(gl, QPoint(260, 170));
  QTest::mouseRelease(gl, Qt::LeftButton, {}, QPoint(260, 170));
  const TPoint2 after = ProjectToWindow(view->View(), {10, 0, 0}, gl->width(), gl->height());
  EXPECT_NEAR(after.x - before.x, 60, 1e-6);
  EXPECT_NEAR(after.y - before.y, -30, 1e-6);

  // A zoom box of zero width changes nothing; the keyboard zooms and restarts.
  view->SetMouseOption(TMouseMode::ZoomBox);
  const double zoom = view->View().zoom;
  // The box runs from (100, 100) to (100, 300): zero width.
  QTest::mousePress(gl, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::mouseMove(gl, QPoint(100, 300));
  QTest::mouseRelease(gl, Qt::LeftButton, {}, QPoint(100, 300));
  EXPECT_EQ(view->View().zoom, zoom);
  gl->setFocus();
  // Home goes back to zoom 1, so one Plus then gives exactly kZoomStep.
  QTest::keyClick(gl, Qt::Key_Home);
  EXPECT_EQ(view->View().zoom, 1);
  QTest::keyClick(gl, Qt::Key_Plus);
  EXPECT_DOUBLE_EQ(view->View().zoom, kZoomStep);
}

TEST_F(ModelViews, SavedPicturesAndAFailedSave) {
  if (!OpenGLAvailable()) GTEST_SKIP() << "no OpenGL context on this display";
  auto view = OpenView();
  test::ScratchDir dir("views-save");
  QString error;
  // The extension picks the format; each saved file must match the rendered size.
  for (const char* name : {"view.png", "view.bmp"}) {
    const QString path = QString::fromStdString((dir / name).string());
    ASSERT_TRUE(view->SaveBitmap(path, &error)) << error.toStdString();
    const QImage saved(path);
    EXPECT_EQ(saved.size(), view->RenderImage().size()) << name;
  }
  // Saving into a folder that does not exist returns false and fills error.
  EXPECT_FALSE(view->SaveBitmap(QString::fromStdString((dir / "no-such-folder" / "v.png").string()), &error));
  EXPECT_TRUE(error.contains("could not be saved"));
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((dir / "view.pdf").string()));
  view->PrintTo(printer);
  EXPECT_EQ(printer.docName(), "OPenGL figure");
  EXPECT_GT(fs::file_size(dir / "view.pdf"), 1000u);
}

// A printed page carries the project's title and file, the date and the page
// number as the graphs' pages do, with the picture in the room between; Print
// offers a PDF under the project's name beside its data file.
TEST_F(ModelViews, PrintedPageCarriesTheProject) {
  if (!OpenGLAvailable()) GTEST_SKIP() << "no OpenGL context on this display";
  auto view = OpenView();
  const double ppi = 100;
  // At 100 pixels per inch the page is 9 by 6.5 inches.
  const QRect page(0, 0, 900, 650);  // letter, landscape, inside margins of an inch
  QImage expected(page.size(), QImage::Format_RGB32);
  expected.fill(Qt::white);
  QRect room;
  {
    // The reference holds only the page context; its return value is the rectangle left for the
    // picture.
    QPainter painter(&expected);
    room = render::PaintPageContext(painter, page, ppi, render::PageContextOf(session_->Project()), 1, 1)
               .toAlignedRect();
  }
  QImage printed(page.size(), QImage::Format_RGB32);
  printed.fill(Qt::white);
  {
    // The painter ends with its scope, so the image is complete before it is read.
    QPainter painter(&printed);
    view->PaintPage(painter, page, ppi);
  }
  int differing = 0, pictured = 0;
  // Outside the room every pixel must match the reference; inside, at least one pixel in twenty
  // must be non-white.
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      if (!room.contains(x, y)) differing += printed.pixel(x, y) != expected.pixel(x, y);
      else pictured += printed.pixel(x, y) != qRgb(255, 255, 255);
    }
  EXPECT_EQ(differing, 0) << "the header and footer, and nothing else, lie outside the room";
  EXPECT_GT(pictured, room.width() * room.height() / 20) << "the picture lies in the room";
  QLabel shown;
  shown.setPixmap(QPixmap::fromImage(printed));
  shown.resize(printed.size());
  test::SaveScreenshot(shown, "views_3d_printed_page");

  QString offered;
  // The answer is queued before Print is triggered, because the print dialog is modal and
  // trigger() does not return until it closes; the retry timer fires in its event loop, records
  // the offered file and rejects, so nothing is printed.
  test::AnswerDialog<QPrintDialog>([&offered](QPrintDialog& d) {
    offered = d.printer()->outputFileName();
    d.reject();
  });
  QAction* print = nullptr;
  for (QAction* action : view->CommandMenu()->actions())
    if (action->text() == "Prin&t...") print = action;
  ASSERT_NE(print, nullptr);
  print->trigger();
  // belled.ox8d in the scratch folder gives belled.pdf beside it.
  EXPECT_EQ(offered.toStdString(), (scratch_->path() / "belled.pdf").string());
}

TEST_F(ModelViews, WithoutOpenGLTheWindowSaysSo) {
  // Made without OpenGL even on a display that has it.
  auto view = OpenView(false);
  EXPECT_FALSE(view->HasOpenGL());
  auto* label = view->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->text().contains("no OpenGL context"));
  view->ZoomIn();  // the commands still do no harm
  view->RestartView();
  test::SaveScreenshot(*view, "views_3d_without_opengl");
}

TEST_F(ModelViews, CombinedPlotsControlTheProfilesOfTheView) {
  // Opens with OpenGL where there is a context and without it elsewhere, so this test runs on any
  // display.
  auto view = OpenView(OpenGLAvailable());
  TDlgPileDiagrams* dialog = view->ShowPileDiagrams();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  EXPECT_EQ(dialog->windowTitle(), "Combined Plots");

  // "Show Plots" off at start: the result controls wait for it.
  EXPECT_FALSE(dialog->ShowPlots()->isChecked());
  EXPECT_FALSE(dialog->Check("Skin Friction")->isEnabled());
  // Clicking Show Plots turns on ShowUltimateEffects and enables the checks; profiles[1] follows
  // the Tip Resistance check.
  Click(dialog->ShowPlots());
  EXPECT_TRUE(view->Flags().ShowUltimateEffects);
  EXPECT_TRUE(dialog->Check("Skin Friction")->isEnabled());
  EXPECT_TRUE(view->Scene().profiles[0].shown);
  Click(dialog->Check("Tip Resistance"));
  EXPECT_FALSE(view->Flags().ShowTipResistance);
  EXPECT_FALSE(view->Scene().profiles[1].shown);
  Click(dialog->DesignEffects());
  EXPECT_EQ(view->Flags().ShowUltimateResults, 1);
  test::SaveScreenshot(*dialog, "views_combined_plots");

  // The size factor steps 10 -> 20 and 1 -> 0.9, and a typed 0 never sticks.
  TSizeFactorBox* factor = dialog->SizeFactor();
  factor->setValue(10);
  factor->setFocus();
  QTest::keyClick(factor, Qt::Key_Up);
  EXPECT_DOUBLE_EQ(view->Flags().UltimateEffectsFactor, 20);
  factor->setValue(1);
  QTest::keyClick(factor, Qt::Key_Down);
  EXPECT_DOUBLE_EQ(view->Flags().UltimateEffectsFactor, 0.9);
  // A 0 typed over the selection and entered does not stick, and a Down from whatever remains
  // still stays positive.
  factor->selectAll();
  QTest::keyClicks(factor, "0");
  QTest::keyClick(factor, Qt::Key_Enter);
  EXPECT_GT(view->Flags().UltimateEffectsFactor, 0);
  QTest::keyClick(factor, Qt::Key_Down);
  EXPECT_GT(view->Flags().UltimateEffectsFactor, 0);

  // Turning Show Plots off again disables the checks and hides profile 0.
  Click(dialog->ShowPlots());
  EXPECT_FALSE(dialog->Check("Skin Friction")->isEnabled());
  EXPECT_FALSE(view->Scene().profiles[0].shown);
}

TEST_F(ModelViews, ElevationViewDrawsTheProfileAndTheShaftToScale) {
  TDlgSideView side(*session_);
  side.resize(700, 640);
  side.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&side));
  EXPECT_EQ(side.windowTitle(), "Elevation View");
  test::SaveScreenshot(side, "views_elevation");

  // The picture is rendered at 700 by 600 whatever the window's size, and the world mapping uses
  // the same size so pixel lookups line up.
  const QSize size(700, 600);
  const QImage image = side.RenderImage(size);
  const TModelScene& scene = side.Canvas()->Scene();
  ASSERT_EQ(scene.layers.size(), 4u);
  EXPECT_EQ(scene.layers[0].description[0], "depth= 0 - 10 ft; Sand");
  // Unit weight 115 and phi 32 come from the fixture file.
  EXPECT_EQ(scene.layers[0].description[1], "Unit Wt= 115 lbs/ft^3; phi= 32 deg");
  const TSideWorld world = SideWorldOf(scene, size.width(), size.height());
  auto pixel = [&](double x, double depth) {
    const TPoint2 p = world.ToPixel(x, depth, size.width(), size.height());
    return image.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  EXPECT_TRUE(Greyish(pixel(0, 20)));      // the stem
  EXPECT_TRUE(Greyish(pixel(2.5, 39.8)));  // the bell, wider than the stem
  // 2.5 ft from the axis lies outside the stem at 30 ft but inside the bell at 39.8 ft.
  EXPECT_FALSE(Greyish(pixel(2.5, 30)));
  // The water table line crosses the profile at 12 ft (seen left of the
  // shaft; the layer texts on the right stand on their own colour).
  bool blue = false;
  // Three rows around the 12 ft line, twelve pixels rightwards from 3 ft left of the axis: one
  // blue-led pixel is enough, allowing for rounding and smoothing.
  for (int dy = -1; dy <= 1; ++dy) {
    const TPoint2 p = world.ToPixel(-3, 12, size.width(), size.height());
    for (int dx = 0; dx < 12; ++dx) blue = blue || Leads(image.pixel(int(p.x) + dx, int(p.y) + dy), 2);
  }
  EXPECT_TRUE(blue);

  test::ScratchDir dir("views-side");
  QString error;
  const QString path = QString::fromStdString((dir / "side.png").string());
  ASSERT_TRUE(side.SavePicture(path, &error));
  EXPECT_FALSE(QImage(path).isNull());
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((dir / "side.pdf").string()));
  side.PrintTo(printer);
  EXPECT_GT(fs::file_size(dir / "side.pdf"), 1000u);
}

TEST_F(ModelViews, OpeningFunctionsMakeEachWindowOnce) {
  QMdiArea area;
  area.resize(1200, 900);
  area.show();
  // Calling each opener twice still leaves two sub-windows: a second call uses the window already
  // open.
  Show3DView(*session_, area);
  Show3DView(*session_, area);
  ShowElevationView(*session_, area);
  ShowElevationView(*session_, area);
  EXPECT_EQ(area.subWindowList().size(), 2);
  // Combined Plots opens inside the 3-D view, not as a third sub-window.
  ShowCombinedPlots(*session_, area);
  EXPECT_EQ(area.subWindowList().size(), 2);
  TDlgBlock* view = Find3DView(area);
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view->findChild<TDlgPileDiagrams*>(), nullptr);
  test::SaveScreenshot(area, "views_in_main_area");
  // After the sub-window is closed and 20 ms of events have run, Find3DView finds nothing.
  qobject_cast<QMdiSubWindow*>(view->parentWidget())->close();
  test::ProcessEvents(20);
  EXPECT_EQ(Find3DView(area), nullptr);
}

}  // namespace
}  // namespace orvex::gui
