// TMainWindow: the program's multiple-document main window. It owns the
// project session, the menus and tool bar, the recent files and the text
// editor setting, and carries out the File, Data, Computation, Graphics,
// Window and Help commands. Its work is spread over small files:
//   main_window.cpp         window, caption, result buttons, closing, drops
//   main_window_wiring.cpp  commands bound to their work, their enabling
//   file_commands.cpp       New, Open, Save, Save As, asking to keep changes
//   run_command.cpp         Run: save, check, engine off the thread, results
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "common/project_session.h"
#include "main/main_actions.h"
#include "main/main_prompts.h"
#include "main/main_settings.h"
#include "main/recent_files.h"
#include "main/run_controller.h"

class QMdiArea;
class QMdiSubWindow;

namespace orvex::gui {

class TMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Reads the settings (recent files, text editor); `prompts` answers the
  // window's questions, message boxes and file dialogs when none is given.
  explicit TMainWindow(std::unique_ptr<TMainPrompts> prompts = nullptr, QWidget* parent = nullptr);
  ~TMainWindow() override;

  TProjectSession& Session() { return session_; }
  QMdiArea& MdiArea() { return *area_; }
  const TMainActions& Actions() const { return actions_; }
  const TRecentFiles& Recent() const { return recent_; }
  const QString& WordProcessor() const { return settings_.wordProcessor; }
  void SetWordProcessor(const QString& command);
  // Where the run looks for the engine library (the program's directory).
  void SetEngineDirectory(const QString& directory) { engineDirectory_ = directory; }
  bool RunInProgress() const { return runner_.Running(); }

  // The command-line argument: a name without "." gets ".ox8d"; an existing
  // file is opened with the reader its content needs, else a new project.
  void OpenArgument(const QString& argument);
  // Opens a file named by the recent list, a drop or the command line, after
  // asking to keep changes; files that are not data files are ignored.
  void OpenNamedFile(const QString& path);

  // The commands. Each answers whether it went through.
  bool FileNew();
  bool FileOpen();
  bool FileSave();
  bool FileSaveAs();
  void RunAnalysis();

 signals:
  // A run ended (completed, failed or refused before the engine).
  void RunFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // main_window.cpp
  void UpdateCaption();
  void ClearResults();
  void CloseChildWindows();
  // The graph windows and views of the project that was replaced.
  void CloseResultWindows();
  void StoreSettings();
  void ShowTextFile(const std::filesystem::path& file);
  void OpenHelpDocument(const char* name);
  void Show3D();
  // main_window_wiring.cpp
  void ConnectFileAndDataMenus();
  void ConnectComputationAndGraphics();
  void ConnectWindowAndHelp();
  void Connect3DViewCommands();
  void UpdateWindowMenu();
  // `action` runs `command`, after storing the active field when `commitFirst`
  // (an invalid entry stops the command: its field has said why).
  void Bind(QAction* action, std::function<void()> command);
  void BindCommitting(QAction* action, bool commitFirst, std::function<void()> command);
  bool CommitActive();
  // The enabling of every command, from the project, its files and results.
  void UpdateCommands();
  void SetDesignMethod(int nlrfd);
  void SetComputationMethod(int method);
  // file_commands.cpp
  bool AskToKeepChanges();
  bool OpenFile(const QString& path, int filter);
  void ReadResultsOfOpenedFile();
  bool WriteProject();
  void AfterProjectReplaced();
  // run_command.cpp
  bool SaveForRun();
  void OnRunFinished(const TRunOutcome& outcome);
  void SetBusy(bool busy);

  TProjectSession session_;
  std::unique_ptr<TMainPrompts> prompts_;
  QMdiArea* area_;
  TMainActions actions_;
  TMainSettings settings_;
  TRecentFiles recent_;
  TRunController runner_;
  QString engineDirectory_;
  QPointer<QMdiSubWindow> view3d_;
  // Set while a Save As was not cancelled (the run's saved flag).
  bool fileSaved_ = true;
  // The last reading of the project's file failed: what is in memory is not
  // that file, so a plain Save must not replace it.
  bool readFailed_ = false;
};

}  // namespace orvex::gui
