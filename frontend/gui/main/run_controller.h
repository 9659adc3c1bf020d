// Runs the engine on a saved data file off the window's thread, so that the
// window keeps repainting during a long analysis, and reports back on the
// window's thread through Finished. One run at a time: Start refuses while a
// run is under way.
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <optional>
#include <thread>

#include "run_outputs.h"
#include "run_pipeline.h"

namespace orvex::gui {

struct TRunOutcome {
  std::optional<orvex::TRunResult> result;  // set when the engine ran
  QString error;                            // why it did not, to show
  std::vector<orvex::TDataFileProblem> problems;  // why the data file was refused
  // What the run wrote, read while it still held its folder: another run of
  // the same file may replace the files as soon as it lets go.
  orvex::TRunOutputs outputs;
};

class TRunController : public QObject {
  Q_OBJECT

 public:
  explicit TRunController(QObject* parent = nullptr);
  ~TRunController() override;

  bool Running() const { return running_; }
  // False (and nothing started) while a run is under way.
  bool Start(const std::filesystem::path& dataFile, const std::filesystem::path& engineDirectory);

 signals:
  // The run waits for another run of the same folder to end.
  void Waiting(const QString& message);
  void Finished(const orvex::gui::TRunOutcome& outcome);

 private:
  void Done(const TRunOutcome& outcome);

  bool running_ = false;
  std::thread worker_;
};

}  // namespace orvex::gui
