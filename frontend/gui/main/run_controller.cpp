/*
 * Runs the engine on a worker thread and hands the outcome back to the controller's own thread
 * through queued calls. Start builds the hooks and launches the worker; the worker calls RunEngine
 * and queues Done; Done joins the thread, clears running_ and emits Finished. The worker never
 * reads or writes running_, so only the controller's thread touches it.
 */
#include "main/run_controller.h"

#include <QMetaObject>

namespace orvex::gui {

namespace {

TRunOutcome RunEngine(const std::filesystem::path& dataFile, const std::filesystem::path& engineDirectory,
                      orvex::TRunHooks hooks) {
  TRunOutcome outcome;
  // The outputs are taken inside the hook, while the run still holds its folder and before
  // RunDataFile returns.
  hooks.whileLocked = [&outcome](const orvex::TRunResult& result) { outcome.outputs = orvex::TakeRunOutputs(result); };
  // Every failure becomes text in error and leaves result empty, which is how the window tells a
  // refused run from one that ended.
  try {
    outcome.result = orvex::RunDataFile(dataFile, engineDirectory, hooks);
  } catch (const orvex::EInvalidDataFile& e) {
    outcome.error = QString::fromStdString(e.what());
    outcome.problems = e.Problems();
  } catch (const orvex::ERunError& e) {
    outcome.error = QString::fromStdString(e.what());
    if (!e.Detail().empty()) outcome.error += QLatin1Char('\n') + QString::fromStdString(e.Detail());
  } catch (const std::exception& e) {
    outcome.error = QString::fromStdString(e.what());
  }
  return outcome;
}

}  // namespace

TRunController::TRunController(QObject* parent) : QObject(parent) {
  // Registration lets a TRunOutcome travel through queued calls and signals.
  qRegisterMetaType<orvex::gui::TRunOutcome>();
}

// The window refuses to close during a run, so a worker still going here is
// only a program torn down abruptly: wait rather than leave it loose.
TRunController::~TRunController() {
  if (worker_.joinable()) worker_.join();
}

bool TRunController::Start(const std::filesystem::path& dataFile, const std::filesystem::path& engineDirectory) {
  if (running_) return false;
  // Joining first means the assignment below never replaces a joinable thread, which std::thread
  // would end with std::terminate.
  if (worker_.joinable()) worker_.join();
  running_ = true;
  worker_ = std::thread([this, dataFile, engineDirectory] {
    orvex::TRunHooks hooks;
    hooks.waitingForFolder = [this](const std::string& message) {
      // Waiting is emitted on the controller's thread through the queued call, not from the
      // worker.
      QMetaObject::invokeMethod(this, [this, text = QString::fromStdString(message)] { emit Waiting(text); },
                                Qt::QueuedConnection);
    };
    const TRunOutcome outcome = RunEngine(dataFile, engineDirectory, hooks);
    // The outcome is captured by copy, so it outlives the worker's stack while Done waits in the
    // queue.
    QMetaObject::invokeMethod(this, [this, outcome] { Done(outcome); }, Qt::QueuedConnection);
  });
  return true;
}

void TRunController::Done(const TRunOutcome& outcome) {
  // Joining here frees the thread before the next Start can run.
  if (worker_.joinable()) worker_.join();
  running_ = false;
  emit Finished(outcome);
}

}  // namespace orvex::gui
