// The File commands of the main window: New, Open, Save, Save As, opening a
// named file, and asking to keep changes before the project is replaced.
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

#include "data_file_check.h"
#include "data_file_kind.h"
#include "main/main_window.h"
#include "main/window_caption.h"
#include "plot_project_of.h"
#include "project_rules.h"
#include "run_files.h"

namespace orvex::gui {

namespace {
QString ToQString(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

// Yes proceeds only when the project really got saved under a name.
bool TMainWindow::AskToKeepChanges() {
  if (!session_.Project().Changed()) return true;
  switch (prompts_->AskSaveChanges()) {
    case QMessageBox::Cancel: return false;
    case QMessageBox::No: return true;
    default: return FileSave() && !IsDefaultFileName(ToQString(session_.Project().FileName));
  }
}

bool TMainWindow::FileNew() {
  if (!AskToKeepChanges()) return false;
  session_.ReplaceProject(frontend::TProgramData::Create(session_.Tables()));
  readFailed_ = false;
  AfterProjectReplaced();
  return true;
}

bool TMainWindow::FileOpen() {
  if (!AskToKeepChanges()) return false;
  const std::optional<TChosenFile> chosen = prompts_->ChooseOpenFile(QDir::currentPath());
  return chosen && OpenFile(chosen->path, chosen->filter);
}

void TMainWindow::OpenNamedFile(const QString& path) {
  const auto reader = frontend::ReaderForFile(path.toStdString());
  if (!reader || !AskToKeepChanges()) return;
  OpenFile(path, *reader);
}

void TMainWindow::OpenArgument(const QString& argument) {
  QString name = argument;
  if (!QFileInfo(name).fileName().contains(QLatin1Char('.'))) name += QStringLiteral(".ox8d");
  const auto reader = frontend::ReaderForFile(name.toStdString());
  if (reader && QFileInfo(name).isFile())
    OpenFile(name, *reader);
  else
    statusBar()->showMessage(QStringLiteral("%1 was not found: a new project is open.").arg(name));
}

// A file that failed to read still becomes the project (with what was read)
// so that the user can mend it, but it is marked so that Save asks for a name.
bool TMainWindow::OpenFile(const QString& path, int filter) {
  const QString file = QFileInfo(path).absoluteFilePath();
  if (filter < frontend::TProgramData::kCurrentFormat || filter > frontend::TProgramData::kFormat60)
    filter = frontend::ReaderForFile(file.toStdString()).value_or(frontend::TProgramData::kCurrentFormat);
  // What is no project at all (far too large, a folder, a pipe) is refused
  // before anything is read or closed.
  if (const auto notData = orvex::NotADataFile(file.toStdString())) {
    prompts_->Inform(QStringLiteral("%1: %2.\nThe file was not opened.").arg(file, ToQString(*notData)));
    return false;
  }
  CloseChildWindows();
  QDir::setCurrent(QFileInfo(file).absolutePath());
  auto read = frontend::TProgramData::CreateFromFile(session_.Tables(), file.toStdString(), filter);
  session_.ReplaceProject(std::move(read.project));
  readFailed_ = read.error.has_value();
  AfterProjectReplaced();
  if (readFailed_) {
    QString message = QStringLiteral("%1\n%2").arg(file, ToQString(*read.error));
    // The check also names the item and the word it found there, and the
    // problems further on, so the file can be mended in one pass.
    const auto errors = orvex::OnlyErrors(orvex::CheckDataFile(file.toStdString(), frontend::FormatOfFilter(filter)));
    constexpr std::size_t kShown = 8;
    if (!errors.empty()) message += QLatin1Char('\n');
    for (std::size_t i = 0; i < errors.size() && i < kShown; ++i) {
      message += QLatin1Char('\n') + ToQString(orvex::FormatProblem(QFileInfo(file).fileName().toStdString(), errors[i]));
    }
    if (errors.size() > kShown) message += QStringLiteral("\n(%1 more)").arg(errors.size() - kShown);
    prompts_->Inform(message);
  } else {
    ReadResultsOfOpenedFile();
    // Only a file that opened goes on the list: the list offers files to open.
    if (recent_.MoveToTop(file)) StoreSettings();
    if (read.notice) prompts_->Inform(QStringLiteral("%1\n%2").arg(file, ToQString(*read.notice)));
  }
  UpdateCommands();
  return !readFailed_;
}

// The results of the last run come back with the project; when its plot data
// cannot be read the user learns why the graphs stay unavailable.
void TMainWindow::ReadResultsOfOpenedFile() {
  const orvex::TRunFiles files = orvex::RunFilesOf(session_.Project().FileName);
  if (!std::filesystem::exists(files.plot)) return;
  const bool shown = frontend::ReadPlotData(files.plot, false, session_.Project(), session_.Graphs());
  session_.SetResultsShown(shown);
  if (!shown) {
    const QString why = ToQString(session_.Graphs().LastReadError);
    statusBar()->showMessage(QStringLiteral("The graphs of the last run cannot be shown."));
    prompts_->Inform(QStringLiteral("The graphs of the last run cannot be shown: its plot data file cannot be read.\n\n"
                                    "%1\n\nRun the analysis again to make the graphs anew.")
                         .arg(why));
  }
}

void TMainWindow::AfterProjectReplaced() {
  UpdateCaption();
  ClearResults();
  frontend::ShowResistanceFactorsOf(session_.Project(), session_.Tables());
  CloseResultWindows();
  UpdateCommands();
}

// A project never named, read from an earlier format, or whose reading
// failed is saved under a name the user picks.
bool TMainWindow::FileSave() {
  const QString name = ToQString(session_.Project().FileName);
  if (readFailed_ || IsDefaultFileName(name) || !HasCurrentExtension(name)) return FileSaveAs();
  return WriteProject();
}

bool TMainWindow::FileSaveAs() {
  frontend::TProgramData& project = session_.Project();
  const QString current = ToQString(project.FileName);
  const QString proposed = QDir::current().absoluteFilePath(WithCurrentExtension(current));
  const auto chosen = prompts_->ChooseSaveFile(QStringLiteral("Save %1 As").arg(DisplayName(current)), proposed);
  // Cancelled: nothing changes but the run's flag.
  if (!chosen) {
    fileSaved_ = false;
    return false;
  }
  QString path = QFileInfo(*chosen).absoluteFilePath();
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".ox8d");
  project.FileName = path.toStdString();
  if (!WriteProject()) {
    project.FileName = current.toStdString();
    return false;
  }
  readFailed_ = false;
  UpdateCaption();
  recent_.MoveToTop(path);
  StoreSettings();
  // The results shown were those of the file under its former name.
  ClearResults();
  CloseChildWindows();
  UpdateCommands();
  return true;
}

bool TMainWindow::WriteProject() {
  try {
    session_.Project().Save();
    return true;
  } catch (const std::exception& e) {
    prompts_->Inform(QStringLiteral("An error occurred during saving\n%1").arg(ToQString(e.what())));
    return false;
  }
}

}  // namespace orvex::gui
