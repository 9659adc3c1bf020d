/*
 * Builds the window of one graph around a TPlotCanvas and a menu bar, and turns the Plot and Edit
 * commands into edits of the shared TGraphPlot followed by a repaint. Toggle and choice items read
 * and write graph_ through pointers to members, so the menu and the graph hold one state; the
 * per-curve items are rebuilt by RebuildCurveItems whenever names, activity or visibility change.
 * The constructor sets graph_.fFormExists and the destructor clears it. Print, save and copy
 * commands run under Guarded, while PrintTo, SaveToFile, SaveCsv and CopyToClipboard do the work
 * without any dialog.
 */
#include "graphs/plot_form.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QShortcut>
#include <QVBoxLayout>
#include <span>

#include "common/user_message.h"
#include "file_replace.h"
#include "graph_csv.h"
#include "graph_painter.h"
#include "graphs/caption_dialog.h"
#include "graphs/curve_list_dialogs.h"
#include "graphs/plot_canvas.h"
#include "graphs/save_attributes_dialog.h"

namespace orvex::gui {

namespace {

// Pairs a menu label with the value written into a graph setting when the item is chosen.
struct TChoice {
  const char* label;
  int value;
};

// Values are the increments between markers; 0 is shown as Never.
constexpr TChoice kMarkerChoices[] = {{"&Never", 0},          {"Every &Increment", 1},  {"Every &2 Increments", 2},
                                      {"Every &3 Increments", 3}, {"Every &5 Increments", 5}, {"Every &10 Increments", 10}};
// Values are ten times the multiple of the default font: Default is 10 and 1.5 * Default is 15.
constexpr TChoice kFontChoices[] = {{"&Default", 10},      {"1.5 * Default", 15}, {"2 * Default", 20},
                                    {"2.5 * Default", 25}, {"3 * Default", 30},   {"4 * Default", 40}};
// Values equal the multiple of the default line width.
constexpr TChoice kWidthChoices[] = {
    {"&Default", 1}, {"2 * Default", 2}, {"4 * Default", 4}, {"6 * Default", 6}, {"10 * Default", 10}};

// The printer's page margins at creation: one inch on every side.
constexpr double kPageMarginInches = 1;

// Shows the wait cursor for the lifetime of the object and restores it on any way out of the
// scope, including an exception.
struct TBusyCursor {
  TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
};

QString Trimmed(const std::string& text) { return QString::fromStdString(text).trimmed(); }

}  // namespace

TPlotForm::TPlotForm(frontend::TGraphPlot& graph, QWidget* parent) : QWidget(parent), graph_(graph) {
  graph_.fFormExists = true;
  // Runs before the canvas is built, so the canvas's first view and the curve items see the curves
  // as ActivateCurves leaves them.
  render::ActivateCurves(graph_);
  // Set once here; PageSetup can change them later on printer_.
  printer_.setPageMargins(QMarginsF(kPageMarginInches, kPageMarginInches, kPageMarginInches, kPageMarginInches),
                          QPageLayout::Inch);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  menuBar_ = new QMenuBar(this);
  layout->setMenuBar(menuBar_);
  canvas_ = new TPlotCanvas(graph_, this);
  layout->addWidget(canvas_);
  // Focus given to the form goes to the canvas, so the form's WidgetWithChildrenShortcut shortcuts
  // work while the canvas has focus.
  setFocusProxy(canvas_);
  canvas_->setFocusPolicy(Qt::StrongFocus);
  // Needs menuBar_ and the canvas in place; the curve items it adds use plotMenu_.
  BuildMenu();
  // The canvas readout is appended to the caption in the window title.
  connect(canvas_, &TPlotCanvas::PositionChanged, this, [this](const QString& readout) { ShowTitle(readout); });
  connect(canvas_, &TPlotCanvas::CurvesChanged, this, &TPlotForm::RebuildCurveItems);
  ShowTitle();
}

TPlotForm::~TPlotForm() { graph_.fFormExists = false; }

// The readout starts with a space, so title and values stay apart.
void TPlotForm::ShowTitle(const QString& readout) { setWindowTitle(Trimmed(graph_.Caption()) + readout); }

void TPlotForm::Redraw() { canvas_->update(); }

template <typename Command>
void TPlotForm::Guarded(Command command) {
  try {
    command();
  } catch (const std::exception& e) {
    // The graph's caption titles the box.
    ShowInformation(this, QString::fromStdString(e.what()), Trimmed(graph_.Caption()));
  }
}

void TPlotForm::BuildMenu() {
  plotMenu_ = menuBar_->addMenu("&Plot");
  // Each toggle is checked from the flag in graph_ when built, and writes it back and repaints
  // when switched.
  auto toggle = [this](const char* label, bool frontend::TGraphPlot::*flag) {
    QAction* action = plotMenu_->addAction(label);
    action->setCheckable(true);
    action->setChecked(graph_.*flag);
    connect(action, &QAction::toggled, this, [this, flag](bool on) {
      graph_.*flag = on;
      Redraw();
    });
    return action;
  };
  toggle("Show &Legend", &frontend::TGraphPlot::fShowLegend);
  // The soil layer item stays listed but is greyed out when the graph has no layer lines.
  toggle("Show &Soil Layer", &frontend::TGraphPlot::fShowLayers)->setEnabled(graph_.GetLayerLineCount() > 0);
  // No graph of this program carries wall curves; the item stays for graphs that would.
  toggle("Show &Wall Geometry", &frontend::TGraphPlot::fShowWall)->setVisible(graph_.fWallLineCount > 0);

  // Builds an exclusive submenu: the item checked is the one whose value equals the setting, and a
  // value matching no item, such as fMarkers 4, leaves none checked.
  auto choices = [this](const char* title, std::span<const TChoice> list, int frontend::TGraphPlot::*setting) {
    QMenu* menu = plotMenu_->addMenu(title);
    auto* group = new QActionGroup(menu);
    for (const TChoice& choice : list) {
      QAction* action = menu->addAction(choice.label);
      action->setCheckable(true);
      action->setChecked(graph_.*setting == choice.value);
      group->addAction(action);
      // Each item captures its own value by copy.
      connect(action, &QAction::triggered, this, [this, setting, value = choice.value] {
        graph_.*setting = value;
        Redraw();
      });
    }
  };
  choices("Show &Markers", kMarkerChoices, &frontend::TGraphPlot::fMarkers);
  choices("&Font Size", kFontChoices, &frontend::TGraphPlot::fSizeFont);
  choices("&Line Width", kWidthChoices, &frontend::TGraphPlot::fWidthLine);

  connect(plotMenu_->addAction("&Graph Title"), &QAction::triggered, this, &TPlotForm::EditCaption);
  connect(plotMenu_->addAction("&Edit Legend"), &QAction::triggered, this, &TPlotForm::EditLegend);
  connect(plotMenu_->addAction("&Active Curves"), &QAction::triggered, this, &TPlotForm::EditActiveCurves);
  connect(plotMenu_->addAction("&Print..."), &QAction::triggered, this, &TPlotForm::Print);
  connect(plotMenu_->addAction("P&age Setup"), &QAction::triggered, this, &TPlotForm::PageSetup);
  connect(plotMenu_->addAction("&Save To Disk..."), &QAction::triggered, this, &TPlotForm::SaveToDisk);
  // The curve items go after the fixed items, at the end of the Plot menu.
  RebuildCurveItems();

  QMenu* edit = menuBar_->addMenu("&Edit");
  QAction* copy = edit->addAction("&Copy Graph");
  copy->setShortcut(QKeySequence::Copy);
  // The copy shortcut answers only while focus is inside this form, so each open graph window
  // copies its own graph.
  copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // The action must belong to the form for its shortcut to be live there.
  addAction(copy);
  connect(copy, &QAction::triggered, this, [this] { Guarded([this] { CopyToClipboard(); }); });
  connect(edit->addAction("Save &Points as CSV..."), &QAction::triggered, this, &TPlotForm::SaveCsvToDisk);

  // Ctrl+Z in this window opens the Plot menu by making it the menu bar's active action.
  auto* openPlotMenu = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this, nullptr, nullptr,
                                     Qt::WidgetWithChildrenShortcut);
  connect(openPlotMenu, &QShortcut::activated, this, [this] { menuBar_->setActiveAction(plotMenu_->menuAction()); });
}

void TPlotForm::RebuildCurveItems() {
  // deleteLater defers deletion to the event loop instead of deleting the items at once.
  for (QAction* item : curveItems_) {
    plotMenu_->removeAction(item);
    item->deleteLater();
  }
  curveItems_.clear();
  // Only active lines get an item; its text comes from CurveText for that line index.
  for (int i = 0; i < graph_.GetLineCount(); ++i) {
    frontend::TLine& line = graph_.GetLines(i);
    if (!line.fActive) continue;
    QAction* item = plotMenu_->addAction(QString::fromStdString(render::TGraphPainter::CurveText(graph_, i)));
    item->setCheckable(true);
    item->setChecked(line.fVisible);
    // The item writes the visibility of the line it was built for and repaints.
    connect(item, &QAction::toggled, this, [this, &line](bool on) {
      line.fVisible = on;
      Redraw();
    });
    curveItems_.append(item);
  }
}

void TPlotForm::Reload() {
  render::ActivateCurves(graph_);
  // When the new results give nothing to scale from, the window closes instead of showing an empty
  // plot.
  if (!canvas_->ResetView()) {
    close();
    return;
  }
  RebuildCurveItems();
  ShowTitle();
}

void TPlotForm::EditCaption() {
  TCaptionDialog dialog(QString::fromStdString(graph_.UserCaption), graph_.UserCaptionOnTop, this);
  if (dialog.exec() != QDialog::Accepted) return;
  graph_.UserCaption = dialog.Caption().toStdString();
  graph_.UserCaptionOnTop = dialog.OnTop();
  Redraw();
}

void TPlotForm::EditLegend() {
  std::vector<QString> names;
  // Names are gathered in line order; the dialog's Names are read back by the same index.
  for (int i = 0; i < graph_.GetLineCount(); ++i) names.push_back(QString::fromStdString(graph_.GetLines(i).GetLineName()));
  TLegendDialog dialog(names, this);
  if (dialog.exec() != QDialog::Accepted) return;
  for (int i = 0; i < graph_.GetLineCount(); ++i)
    graph_.GetLines(i).fValueS = dialog.Names()[static_cast<std::size_t>(i)].toStdString();
  RebuildCurveItems();
  Redraw();
}

void TPlotForm::EditActiveCurves() {
  std::vector<QString> names;
  std::vector<bool> active;
  for (int i = 0; i < graph_.GetLineCount(); ++i) {
    names.push_back(QString::fromStdString(graph_.GetLines(i).GetLineName()));
    active.push_back(graph_.GetLines(i).fActive);
  }
  TActiveCurvesDialog dialog(names, active, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The dialog's Active flags map back to lines by the same index as the names.
  for (int i = 0; i < graph_.GetLineCount(); ++i) graph_.GetLines(i).fActive = dialog.Active()[static_cast<std::size_t>(i)];
  RebuildCurveItems();
  Redraw();
}

void TPlotForm::PrintTo(QPrinter& printer) const {
  const auto& view = canvas_->View();
  // With no view nothing is printed and no error is raised.
  if (!view) return;
  printer.setDocName(Trimmed(graph_.Caption()));
  QPainter painter;
  if (!painter.begin(&printer))
    throw render::EGraphFileError("The printer could not be started: " + printer.outputFileName().toStdString());
  // The page is the printable area at printer resolution, moved to the origin.
  QRect page(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
  if (pageContext_)
    page = render::PaintPageContext(painter, page, printer.resolution(), pageContext_(), 1, 1).toAlignedRect();
  // Painted without the screenLegend option the canvas uses.
  render::TGraphPainter(graph_, *view).paint(painter, page);
}

void TPlotForm::Print() {
  // A PDF is offered under the project's name, beside its data file.
  if (pageContext_ && (printer_.outputFileName().isEmpty() || printer_.outputFileName() == defaultPdf_)) {
    // Reached only while the name is empty or still the one offered last time, so a name the user
    // typed is kept.
    const render::TPageContext context = pageContext_();
    defaultPdf_ = QString::fromStdString(render::DefaultPdfPath(context.fileName, graph_.Name).string());
    printer_.setOutputFileName(defaultPdf_);
  }
  QPrintDialog dialog(&printer_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The wait cursor appears only after the dialog closes, so it is never shown over the dialog.
  TBusyCursor busy;
  Guarded([this] { PrintTo(printer_); });
}

void TPlotForm::PageSetup() {
  // Changes stay in printer_ and are used by the following prints.
  QPageSetupDialog dialog(&printer_, this);
  dialog.exec();
}

void TPlotForm::SaveToFile(const std::filesystem::path& file, const render::TImageAttributes& attributes) const {
  // With no view no file is written and no error is raised.
  if (const auto& view = canvas_->View()) render::SaveGraphFile(graph_, *view, file, attributes);
}

void TPlotForm::SaveToDisk() {
  QString filter;
  QString name = QFileDialog::getSaveFileName(this, "Save To Disk", QString::fromStdString(graph_.Name) + ".png",
                                              "PNG image (*.png);;SVG drawing (*.svg);;Bitmap (*.bmp)", &filter);
  if (name.isEmpty()) return;
  // For the filter "PNG image (*.png)", section gives ".png)" and chopped(1) gives ".png", which
  // is appended to a name with no suffix.
  if (QFileInfo(name).suffix().isEmpty()) name += filter.section("*", 1, 1).chopped(1);
  // The dialog starts from the attributes used last, which are replaced only when it is accepted.
  TSaveAttributesDialog attributes(saveAttributes_, this);
  if (attributes.exec() != QDialog::Accepted) return;
  saveAttributes_ = attributes.Attributes();
  TBusyCursor busy;
  Guarded([&] { SaveToFile(name.toStdString(), saveAttributes_); });
}

void TPlotForm::SaveCsv(const std::filesystem::path& file) const {
  try {
    frontend::ReplaceFileContents(file, frontend::GraphCsv(graph_));
  } catch (const frontend::EFileWriteError& e) {
    // Write errors are raised again as EGraphFileError, the one error type the header promises for
    // SaveCsv.
    throw render::EGraphFileError(e.what());
  }
}

void TPlotForm::SaveCsvToDisk() {
  const QString name = QFileDialog::getSaveFileName(this, "Save Points as CSV",
                                                    QString::fromStdString(graph_.Name) + ".csv",
                                                    "Comma-separated values (*.csv)");
  if (name.isEmpty()) return;
  TBusyCursor busy;
  Guarded([&] { SaveCsv(name.toStdString()); });
}

void TPlotForm::CopyToClipboard() const {
  const auto& view = canvas_->View();
  if (!view) return;
  // The image takes the canvas size, its vertical DPI and pixel ratio, so the picture on the
  // clipboard matches the window.
  const QImage image = render::RenderGraphImage(graph_, *view, canvas_->size(), canvas_->logicalDpiY(), {},
                                                canvas_->devicePixelRatioF());
  QApplication::clipboard()->setImage(image);
}

}  // namespace orvex::gui
