#include "main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include "entry/input_windows.h"
#include "main/results_panel.h"
#include "common/desktop_open.h"
#include "main/text_editor.h"
#include "main/text_viewer.h"
#include "main/window_caption.h"
#include "run_files.h"
#include "views/model_views.h"

// The icons live in this static library, so the program must load them.
static void InitMainIcons() { Q_INIT_RESOURCE(main_icons); }

namespace orvex::gui {

TMainWindow::TMainWindow(std::unique_ptr<TMainPrompts> prompts, QWidget* parent)
    : QMainWindow(parent),
      prompts_(prompts ? std::move(prompts) : std::make_unique<TDialogPrompts>(this)),
      area_(new QMdiArea(this)),
      actions_(BuildMainActions(*this)),
      settings_(LoadMainSettings()),
      recent_(settings_.recentFiles),
      engineDirectory_(QString::fromStdString(orvex::ExecutableDirectory().string())) {
  InitMainIcons();
  // The program's own icon on every window it opens, dialogs and message boxes included.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/orvex.svg")));
  setWindowIcon(QApplication::windowIcon());
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(area_);
  setAcceptDrops(true);
  statusBar()->showMessage(QString());
  ConnectFileAndDataMenus();
  ConnectComputationAndGraphics();
  ConnectWindowAndHelp();
  // The results panel hears of a run's end first, so it is filled when the window reports the end.
  AttachResultsPanel(*this, session_, *area_, runner_);
  connect(&runner_, &TRunController::Finished, this, &TMainWindow::OnRunFinished);
  connect(&runner_, &TRunController::Waiting, this, [this](const QString& message) { statusBar()->showMessage(message); });
  UpdateCaption();
  // Where the user left the window last time; the first time, a size that
  // shows the whole tool bar.
  if (!restoreGeometry(settings_.windowGeometry)) resize(1100, 720);
  restoreState(settings_.windowState);
  UpdateCommands();
}

// The child windows go first: they refer to the session.
TMainWindow::~TMainWindow() { delete area_; }

void TMainWindow::SetWordProcessor(const QString& command) {
  TMainSettings stored = LoadMainSettings();
  stored.wordProcessor = command;
  StoreMainSettings(stored);
  settings_.wordProcessor = command;
}

void TMainWindow::UpdateCaption() {
  setWindowTitle(WindowCaption(QString::fromStdString(session_.Project().FileName)));
}

void TMainWindow::ClearResults() {
  session_.Graphs().ShowOutput = false;
  session_.Graphs().showtzcurves = false;
  session_.SetResultsShown(false);
}

void TMainWindow::CloseChildWindows() { area_->closeAllSubWindows(); }

// The input windows stay: they reload the new project themselves.
void TMainWindow::CloseResultWindows() {
  for (QMdiSubWindow* window : area_->subWindowList())
    if (!IsInputWindow(*window)) window->close();
}

void TMainWindow::StoreSettings() {
  // The editor command may have been changed in Control Options meanwhile;
  // never write an older copy over it.
  settings_.wordProcessor = LoadMainSettings().wordProcessor;
  settings_.recentFiles = recent_.Files();
  StoreMainSettings(settings_);
}

void TMainWindow::ShowTextFile(const std::filesystem::path& file) {
  // Control Options edits the stored command directly: take it as it stands now.
  settings_.wordProcessor = LoadMainSettings().wordProcessor;
  const QString path = QString::fromStdString(file.string());
  // No editor showed it: the file is shown all the same, inside the program.
  StartTextEditor(settings_.wordProcessor, path, this, [this, path](const QString& reason) {
    ShowTextViewer(*area_, path);
    prompts_->Inform(EditorFailedMessage(path, reason));
  });
}

void TMainWindow::OpenHelpDocument(const char* name) {
  const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(name));
  const auto cannot = [this, path](const QString& reason) {
    prompts_->Inform(QStringLiteral("The document %1 could not be opened: %2.").arg(QDir::toNativeSeparators(path), reason));
  };
  if (!QFileInfo::exists(path)) {
    cannot(QStringLiteral("it is not there"));
    return;
  }
  OpenWithDesktop(path, this, cannot);
}

// The 3-D menu and buttons live as long as the 3-D view.
void TMainWindow::Show3D() {
  if (!view3d_) {
    Show3DView(session_, *area_);
    view3d_ = area_->activeSubWindow();
    if (view3d_) {
      connect(view3d_, &QObject::destroyed, this, [this] {
        actions_.view3dMenu->menuAction()->setVisible(false);
        for (QAction* button : actions_.view3dButtons) button->setVisible(false);
      });
    }
  } else {
    area_->setActiveSubWindow(view3d_);
  }
  const bool exists = !view3d_.isNull();
  actions_.view3dMenu->menuAction()->setVisible(exists);
  for (QAction* button : actions_.view3dButtons) button->setVisible(exists);
}

// Closing commits the active dialog and asks to keep changes; a run under
// way is never cut short.
void TMainWindow::closeEvent(QCloseEvent* event) {
  if (runner_.Running()) {
    prompts_->Inform(QStringLiteral("An analysis is running. Please wait until it is completed."));
    event->ignore();
    return;
  }
  if (!CommitActive() || !AskToKeepChanges()) {
    event->ignore();
    return;
  }
  settings_.windowGeometry = saveGeometry();
  settings_.windowState = saveState();
  StoreSettings();
  CloseChildWindows();
  event->accept();
}

void TMainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls() && !runner_.Running()) event->acceptProposedAction();
}

// Only the first dropped file counts.
void TMainWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.first().isLocalFile()) return;
  event->acceptProposedAction();
  const QString path = urls.first().toLocalFile();
  // Let the drag finish before any question is asked.
  QMetaObject::invokeMethod(this, [this, path] { OpenNamedFile(path); }, Qt::QueuedConnection);
}

}  // namespace orvex::gui
