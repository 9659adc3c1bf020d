#include "common/project_session.h"

#include <QUndoCommand>

#include "project_snapshot.h"

namespace orvex::gui {

using frontend::TProjectSnapshot;

// One step of the history: the whole project before and after the change.
class TProjectEdit : public QUndoCommand {
 public:
  TProjectEdit(TProjectSession& session, const QString& name, const QString& mergeKey, TProjectSnapshot before,
               TProjectSnapshot after)
      : QUndoCommand(name), session_(session), mergeKey_(mergeKey), before_(std::move(before)),
        after_(std::move(after)) {}

  // The change is made already when the step is pushed.
  void redo() override {
    if (pushed_) Put(after_, before_);
    pushed_ = true;
  }
  void undo() override { Put(before_, after_); }

  int id() const override { return mergeKey_.isEmpty() ? -1 : 1; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const TProjectEdit*>(other);
    if (next->mergeKey_ != mergeKey_) return false;
    after_ = next->after_;
    // Typed back to where it began: no step at all.
    setObsolete(after_ == before_);
    return true;
  }

 private:
  void Put(const TProjectSnapshot& now, const TProjectSnapshot& was) {
    session_.restoring_ = true;
    now.RestoreInto(session_.Project());
    session_.restoring_ = false;
    if (now.Units() != was.Units()) emit session_.UnitsChanged();
    emit session_.Restored();
    emit session_.Changed();
  }

  TProjectSession& session_;
  QString mergeKey_;
  TProjectSnapshot before_, after_;
  bool pushed_ = false;
};

TProjectSession::TProjectSession(QObject* parent)
    : QObject(parent), project_(frontend::TProgramData::Create(tables_)) {}

TProjectSession::~TProjectSession() {
  // The steps refer to this session: gone before its members, untold, as
  // their listeners may be going too.
  history_.blockSignals(true);
  history_.clear();
}

void TProjectSession::ReplaceProject(std::unique_ptr<frontend::TProgramData> project) {
  project_ = std::move(project);
  history_.clear();
  SetResultsShown(false);
  emit ProjectReplaced();
}

void TProjectSession::MarkChanged() {
  project_->SetChanged(true);
  emit Changed();
}

void TProjectSession::SetUnits(int system) {
  const QString name = system == 2 ? tr("SI Units") : tr("English Units");
  Edit(name, QString(), [this, system] { project_->SetUnits(system); });
  // Told even when the system stays: the command means "show it in these".
  emit UnitsChanged();
}

bool TProjectSession::Edit(const QString& name, const QString& mergeKey, const std::function<void()>& change) {
  if (restoring_) {
    change();
    return true;
  }
  const TProjectSnapshot before = TProjectSnapshot::Of(*project_);
  try {
    change();
  } catch (...) {
    if (!(TProjectSnapshot::Of(*project_) == before)) before.RestoreInto(*project_);
    throw;
  }
  TProjectSnapshot after = TProjectSnapshot::Of(*project_);
  if (after == before) return false;
  history_.push(new TProjectEdit(*this, name, mergeKey, before, std::move(after)));
  MarkChanged();
  return true;
}

void TProjectSession::SetResultsShown(bool shown) {
  resultsShown_ = shown;
  emit ResultsChanged();
}

}  // namespace orvex::gui
