// TDlgExport, "Export to Excel": the user checks which result graphs go into
// a workbook and whether their charts show markers; Generate asks where to
// save it, has the workbook written, reports the outcome and opens the file
// in the desktop's spreadsheet program when there is one.
#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace orvex::frontend {
class TGraphPlot;
}

namespace orvex::gui {

class TProjectSession;

// What the export asks of the desktop. Tests answer in its place.
struct TExportDesktop {
  // The file to write, or an empty string when the user cancels.
  std::function<QString(QWidget* parent, const QString& suggested)> askTarget;
  // Opens the workbook; false when no program can.
  std::function<bool(const QUrl& file)> open;

  // A save dialog and the desktop's program for the file type.
  static TExportDesktop Native();
};

class TDlgExport : public QDialog {
  Q_OBJECT

 public:
  explicit TDlgExport(TProjectSession& session, QWidget* parent = nullptr,
                      TExportDesktop desktop = TExportDesktop::Native());

  // The checked graphs, in list order.
  std::vector<const frontend::TGraphPlot*> CheckedGraphs() const;
  bool Markers() const;

 private:
  void LoadGraphs();
  void FitList();
  void UpdateGenerate();
  void SetAllChecked(bool checked);
  void GenerateClick();
  void Export(const QString& target);
  QString SuggestedTarget() const;

  TProjectSession& session_;
  TExportDesktop desktop_;
  std::vector<const frontend::TGraphPlot*> offered_;
  QListWidget* plots_;
  QPushButton* selectAll_;
  QPushButton* unselectAll_;
  QCheckBox* markers_;
  QPushButton* generate_;
  QPushButton* close_;
  QLabel* status_;
};

}  // namespace orvex::gui
