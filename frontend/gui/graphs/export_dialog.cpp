/*
 * Builds "Export to Excel": a checkable list of the result graphs that have points, a markers
 * switch, a status line and Generate. The list rows and offered_ are kept index-aligned, and
 * CheckedGraphs relies on that. Generate asks desktop_ for a target, writes the checked graphs
 * with WriteGraphWorkbook while the status line shows progress, reports the outcome and asks
 * desktop_ to open the file. A ResultsChanged signal reloads the list and clears every check.
 * Tests pass their own TExportDesktop in place of the save dialog and the opener.
 */
#include "graphs/export_dialog.h"
#include "graphs/graph_windows.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/project_session.h"
#include "common/user_message.h"
#include "common/desktop_open.h"
#include "graph_workbook.h"

namespace orvex::gui {

namespace {

constexpr const char* kCaption = "Export to Excel";

// Restores the cursor however the export ends.
class TBusyCursor {
 public:
  // Override cursors stack, and the destructor pops this one even when an exception leaves the
  // scope.
  TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// Empty when the user cancels.
QString NativeTarget(QWidget* parent, const QString& suggested) {
  QString file = QFileDialog::getSaveFileName(parent, QString::fromLatin1(kCaption), suggested,
                                              QStringLiteral("Excel Workbook (*.xlsx)"));
  // Adds .xlsx only when the name has no suffix: "run" becomes "run.xlsx", but "run.v2" keeps its
  // suffix "v2".
  if (!file.isEmpty() && QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".xlsx");
  return file;
}

QLabel* WrappedLabel(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TExportDesktop TExportDesktop::Native() {
  // Whether a spreadsheet program shows the workbook is known only once the
  // desktop's opener has tried: say so then, with the workbook's path.
  return {NativeTarget, [](const QUrl& file) {
            const QString path = QDir::toNativeSeparators(file.toLocalFile());
            // The message callback holds its own copy of the path.
            OpenWithDesktop(file.toLocalFile(), qApp, [path](const QString& reason) {
              ShowInformation(nullptr, QStringLiteral("The workbook was saved as\n%1\nbut no spreadsheet program "
                                                      "could open it (%2).")
                                           .arg(path, reason));
            });
            // Always true, so Export's "no spreadsheet program" status is shown only for a desktop
            // that answers false.
            return true;
          }};
}

TDlgExport::TDlgExport(TProjectSession& session, QWidget* parent, TExportDesktop desktop)
    : QDialog(parent), session_(session), desktop_(std::move(desktop)) {
  setWindowTitle(QString::fromLatin1(kCaption));
  setObjectName(QStringLiteral("DlgExport"));

  auto* intro = new QVBoxLayout;
  intro->setSpacing(2);
  intro->addWidget(WrappedLabel(QStringLiteral(
      "The workbook is saved where you choose and opened in your spreadsheet program (if available).")));
  intro->addWidget(WrappedLabel(QStringLiteral("Please wait until all the data has been exported to Excel.")));
  intro->addWidget(WrappedLabel(QStringLiteral("Results exported will be for the current load case/combination.")));

  plots_ = new QListWidget;
  plots_->setObjectName(QStringLiteral("AvailablePlots"));
  selectAll_ = new QPushButton(QStringLiteral("&Select All"));
  unselectAll_ = new QPushButton(QStringLiteral("&Unselect All"));
  // Not auto-default, so Enter goes to Generate, the default button.
  for (QPushButton* button : {selectAll_, unselectAll_}) button->setAutoDefault(false);
  auto* listButtons = new QVBoxLayout;
  listButtons->addWidget(selectAll_);
  listButtons->addWidget(unselectAll_);
  listButtons->addStretch();
  auto* group = new QGroupBox(QStringLiteral("Available &Plots"));
  auto* groupLayout = new QHBoxLayout(group);
  groupLayout->addWidget(plots_, 1);
  groupLayout->addLayout(listButtons);

  markers_ = new QCheckBox(QStringLiteral("Add &markers in plots"));
  markers_->setChecked(true);
  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("ExportStatus"));
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  generate_ = new QPushButton(QStringLiteral("&Generate Excel File"));
  generate_->setDefault(true);
  close_ = new QPushButton(QStringLiteral("&Close Window"));
  close_->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(generate_);
  buttons->addWidget(close_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(intro);
  layout->addWidget(group, 1);
  layout->addWidget(markers_);
  layout->addWidget(status_);
  layout->addLayout(buttons);

  setTabOrder(plots_, selectAll_);
  setTabOrder(selectAll_, unselectAll_);
  setTabOrder(unselectAll_, markers_);
  setTabOrder(markers_, generate_);
  setTabOrder(generate_, close_);

  connect(selectAll_, &QPushButton::clicked, this, [this] { SetAllChecked(true); });
  connect(unselectAll_, &QPushButton::clicked, this, [this] { SetAllChecked(false); });
  connect(generate_, &QPushButton::clicked, this, &TDlgExport::GenerateClick);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  // itemChanged fires when a box is checked or unchecked, so Generate's state follows the checks.
  connect(plots_, &QListWidget::itemChanged, this, &TDlgExport::UpdateGenerate);
  connect(&session_, &TProjectSession::ResultsChanged, this, &TDlgExport::LoadGraphs);
  LoadGraphs();
}

void TDlgExport::LoadGraphs() {
  // Blocks itemChanged while rows are cleared and added, and UpdateGenerate runs once at the end
  // instead.
  const QSignalBlocker blocker(plots_);
  plots_->clear();
  // Row i shows offered_[i], so both are rebuilt together.
  offered_.clear();
  if (session_.ResultsShown()) {
    for (const frontend::TGraphPlot* graph : session_.Graphs().ResultGraphs(session_.PlotProject())) {
      // Graphs with nothing to draw or no entries are neither listed nor offered.
      if (!graph->HasSomethingToDraw() || graph->GetCount() == 0) continue;
      offered_.push_back(graph);
      auto* item = new QListWidgetItem(QString::fromStdString(frontend::GraphTitle(*graph)), plots_);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
  }
  if (plots_->count() > 0) plots_->setCurrentRow(0);
  FitList();
  // Clears the status line when graphs are offered.
  status_->setText(offered_.empty() ? QStringLiteral("There are no results to export: run the project first.")
                                    : QString());
  UpdateGenerate();
}

// Wide enough for every title beside its check box, and a dozen rows high.
void TDlgExport::FitList() {
  const QFontMetrics metrics = plots_->fontMetrics();
  // At least 26 'M' widths, or the widest title if that is wider.
  int widest = metrics.horizontalAdvance(QLatin1Char('M')) * 26;
  for (int row = 0; row < plots_->count(); ++row)
    widest = std::max(widest, metrics.horizontalAdvance(plots_->item(row)->text()));
  const QStyle* style = plots_->style();
  // Adds the check box, a scroll bar, the frames and a line height of slack to the text width.
  plots_->setMinimumWidth(widest + style->pixelMetric(QStyle::PM_IndicatorWidth) +
                          style->pixelMetric(QStyle::PM_ScrollBarExtent) + 4 * plots_->frameWidth() +
                          metrics.height());
  // With no rows there is no row hint, so a line height plus 2 stands in. Example: 20-pixel rows
  // and a 1-pixel frame give 20 * 12 + 2 = 242.
  const int row = plots_->count() > 0 ? plots_->sizeHintForRow(0) : metrics.height() + 2;
  plots_->setMinimumHeight(row * 12 + 2 * plots_->frameWidth());
}

std::vector<const frontend::TGraphPlot*> TDlgExport::CheckedGraphs() const {
  std::vector<const frontend::TGraphPlot*> checked;
  for (int row = 0; row < plots_->count(); ++row) {
    // Relies on row and offered_ index matching.
    if (plots_->item(row)->checkState() == Qt::Checked) checked.push_back(offered_[static_cast<std::size_t>(row)]);
  }
  return checked;
}

bool TDlgExport::Markers() const { return markers_->isChecked(); }

void TDlgExport::UpdateGenerate() {
  // Generate needs at least one check; the select buttons need something offered.
  generate_->setEnabled(!CheckedGraphs().empty());
  selectAll_->setEnabled(!offered_.empty());
  unselectAll_->setEnabled(!offered_.empty());
}

void TDlgExport::SetAllChecked(bool checked) {
  {
    // The blocker ends with this scope, before the single UpdateGenerate.
    const QSignalBlocker blocker(plots_);
    for (int row = 0; row < plots_->count(); ++row) plots_->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  }
  UpdateGenerate();
}

// Example: a project "/p/pile.run.dat" suggests "/p/pile.run.xlsx", since completeBaseName drops
// only the last suffix. An unsaved project suggests graphs.xlsx in the home folder.
QString TDlgExport::SuggestedTarget() const {
  const QString data = QString::fromStdString(session_.Project().FileName);
  if (data.isEmpty()) return QDir::home().filePath(QStringLiteral("graphs.xlsx"));
  const QFileInfo info(data);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".xlsx"));
}

void TDlgExport::GenerateClick() {
  // Checked again because the list may have changed since the button was enabled.
  if (CheckedGraphs().empty()) return;
  const QString target = desktop_.askTarget(this, SuggestedTarget());
  if (target.isEmpty()) return;
  Export(target);
}

void TDlgExport::Export(const QString& target) {
  const std::filesystem::path file = target.toStdString();
  frontend::TWorkbookReport report;
  try {
    // Inside the try, so the cursor is restored before either message box.
    const TBusyCursor busy;
    // repaint paints the label at once, while the write holds up the event loop. Example: graph 2
    // reporting "writing" shows "Plot_2: writing".
    report = frontend::WriteGraphWorkbook(CheckedGraphs(), file, {.markers = Markers()},
                                          [this](int graph, const std::string& status) {
                                            status_->setText(QStringLiteral("Plot_%1: %2").arg(graph).arg(
                                                QString::fromStdString(status)));
                                            status_->repaint();
                                          });
  } catch (const frontend::EWorkbookExportError& error) {
    status_->setText(QStringLiteral("Nothing was exported."));
    ShowInformation(this, QString::fromStdString(error.what()));
    return;
  }
  status_->setText(QStringLiteral("Saved as %1.").arg(target));
  ShowInformation(this, QString::fromStdString(frontend::ExportCompletedMessage(report, file)));
  // A desktop that cannot open the file changes the status line instead of showing another box.
  if (!desktop_.open(QUrl::fromLocalFile(target))) {
    status_->setText(QStringLiteral("Saved as %1. No spreadsheet program is installed to open it.").arg(target));
  }
}

// The Graphics menu's "Export Plots to Excel": the dialog over `parent`, modal;
// it frees itself when closed.
void ShowExportDialog(TProjectSession& session, QWidget* parent) {
  // open returns at once without a local loop, so the dialog lives on the heap rather than in this
  // function.
  auto* dialog = new TDlgExport(session, parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

}  // namespace orvex::gui
