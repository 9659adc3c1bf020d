#include "common/project_session.h"

namespace orvex::gui {

TProjectSession::TProjectSession(QObject* parent)
    : QObject(parent), project_(frontend::TProgramData::Create(tables_)) {}

TProjectSession::~TProjectSession() = default;

void TProjectSession::ReplaceProject(std::unique_ptr<frontend::TProgramData> project) {
  project_ = std::move(project);
  SetResultsShown(false);
  emit ProjectReplaced();
}

void TProjectSession::MarkChanged() {
  project_->SetChanged(true);
  emit Changed();
}

void TProjectSession::SetUnits(int system) {
  project_->SetUnits(system);
  emit UnitsChanged();
}

void TProjectSession::SetResultsShown(bool shown) {
  resultsShown_ = shown;
  emit ResultsChanged();
}

}  // namespace orvex::gui
