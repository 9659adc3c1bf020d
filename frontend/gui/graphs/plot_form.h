// TPlotForm: the window of one result graph. Its Plot menu switches the
// legend, the soil layer column, markers, font size and line width, opens the
// title, legend and active-curve dialogs, prints (to a printer or a PDF
// file), saves the graph as a picture, copies it to the clipboard, saves its
// points as CSV, and shows or hides each active curve.
//
// The commands that ask for a file or a printer call the seams below, which
// tests call directly.
#pragma once

#include <QPrinter>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "graph_files.h"
#include "graph_model.h"
#include "page_context.h"

class QMenu;
class QMenuBar;

namespace orvex::gui {

class TPlotCanvas;

class TPlotForm : public QWidget {
  Q_OBJECT

 public:
  explicit TPlotForm(frontend::TGraphPlot& graph, QWidget* parent = nullptr);
  ~TPlotForm() override;

  frontend::TGraphPlot& Graph() { return graph_; }
  TPlotCanvas& Canvas() { return *canvas_; }
  QMenu& PlotMenu() { return *plotMenu_; }

  // New results in the graph: full ranges, curves, legend and menu again.
  void Reload();

  // Raise render::EGraphFileError with the file and the reason.
  void SaveToFile(const std::filesystem::path& file, const render::TImageAttributes& attributes) const;
  void SaveCsv(const std::filesystem::path& file) const;
  // Pages carry the project's title, file name, the date and the page
  // number from `context`, asked at every print; none without it.
  void SetPageContext(std::function<render::TPageContext()> context) { pageContext_ = std::move(context); }
  void PrintTo(QPrinter& printer) const;
  void CopyToClipboard() const;

 private:
  void BuildMenu();
  void RebuildCurveItems();
  void ShowTitle(const QString& readout = {});
  void Redraw();
  // Runs `command`, showing its failure in an information box.
  template <typename Command>
  void Guarded(Command command);

  void EditCaption();
  void EditLegend();
  void EditActiveCurves();
  void Print();
  void PageSetup();
  void SaveToDisk();
  void SaveCsvToDisk();

  frontend::TGraphPlot& graph_;
  TPlotCanvas* canvas_;
  QMenuBar* menuBar_;
  QMenu* plotMenu_;
  QList<QAction*> curveItems_;
  QPrinter printer_{QPrinter::HighResolution};
  render::TImageAttributes saveAttributes_;
  std::function<render::TPageContext()> pageContext_;
  QString defaultPdf_;  // the PDF name last offered, replaced while the user keeps it
};

}  // namespace orvex::gui
