// "Problems Found": the problems that kept a project from running, each
// naming the window and the field to mend; a double click (or Enter) on one
// opens that window (for a layer's data, its "Data for Layer n").
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "data_file_check.h"

class QListWidget;
class QMdiArea;

namespace orvex::gui {

class TProjectSession;

class TRunProblems : public QWidget {
  Q_OBJECT

 public:
  TRunProblems(TProjectSession& session, QMdiArea& area, QWidget* parent = nullptr);

  void SetProblems(const std::string& fileName, const std::vector<orvex::TDataFileProblem>& problems);
  QListWidget* List() const { return list_; }
  // Opens the window of problem `row`; false when the problem has none.
  bool OpenProblem(int row);

 private:
  TProjectSession& session_;
  QMdiArea& area_;
  QListWidget* list_ = nullptr;
  std::vector<orvex::TDataFileProblem> problems_;
};

// Shows the problems in the one "Problems Found" window of `area`.
TRunProblems* ShowRunProblems(TProjectSession& session, QMdiArea& area, const std::string& fileName,
                              const std::vector<orvex::TDataFileProblem>& problems);

}  // namespace orvex::gui
