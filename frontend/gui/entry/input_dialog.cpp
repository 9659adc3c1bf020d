/*
 * Base of the input windows. Each field row is built from a TFieldSpec, and its TDataEdit is tied
 * to the TProgramData member the spec names. Load copies the project into the fields on show, on
 * activation of the MDI subwindow, and on the session's unit, replace and restore signals;
 * loading_ keeps those fills from counting as changes. Store checks the focused field and the
 * typed ranges, reads every field, and writes them as one history step through the session's Edit.
 * A refused store keeps the window open and active until the entry is mended.
 */
#include "entry/input_dialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include "data_file_ranges.h"
#include "common/project_session.h"
#include "common/user_message.h"

namespace orvex::gui {

namespace {

// Drops '&' mnemonics for messages and for Field's prefix match: "&Depth of water table" becomes
// "Depth of water table".
QString PlainCaption(const char* caption) { return QString::fromUtf8(caption).remove(QLatin1Char('&')).trimmed(); }

}  // namespace

TInputDialog::TInputDialog(TProjectSession& session, const QString& caption, QWidget* parent)
    : QWidget(parent), session_(&session) {
  setWindowTitle(caption);
  connect(&session, &TProjectSession::UnitsChanged, this, &TInputDialog::Load);
  connect(&session, &TProjectSession::ProjectReplaced, this, &TInputDialog::Load);
  connect(&session, &TProjectSession::Restored, this, &TInputDialog::Load);
}

frontend::TProgramData& TInputDialog::Project() const { return session_->Project(); }

TDataEdit* TInputDialog::AddField(QGridLayout& grid, const TFieldSpec& fieldSpec) {
  const int row = grid.rowCount();
  auto* label = new QLabel;
  auto* edit = new TDataEdit;
  auto* note = new QLabel(QString::fromUtf8(fieldSpec.note));
  edit->SetLabel(label);
  edit->SetCaption(QString::fromUtf8(fieldSpec.caption));
  edit->SetUnitsString(QString::fromUtf8(fieldSpec.units));
  edit->SetIntegerOnly(fieldSpec.integerOnly);
  edit->SetMinVal(fieldSpec.min);
  edit->SetMaxVal(fieldSpec.max);
  // Lets eventFilter record which field last took the focus, for ActiveFieldRefuses.
  edit->installEventFilter(this);
  note->setVisible(*fieldSpec.note != '\0');
  grid.addWidget(label, row, 0);
  grid.addWidget(edit, row, 1);
  grid.addWidget(note, row, 2);
  // The lambda captures the index, not a reference into fields_, because a later push_back may
  // move the elements.
  const size_t index = fields_.size();
  fields_.push_back({fieldSpec, edit, note});
  connect(edit, &TDataEdit::Edited, this, [this, index] {
    fields_[index].typed = true;
    MarkChanged();
  });
  return edit;
}

void TInputDialog::AddFields(QGridLayout& grid, std::span<const TFieldSpec> specs) {
  for (const TFieldSpec& fieldSpec : specs) AddField(grid, fieldSpec);
}

void TInputDialog::Watch(QAbstractButton* button) {
  connect(button, &QAbstractButton::clicked, this, [this] {
    UpdateEnabling();
    MarkChanged();
  });
}

// Matches the start of the caption without mnemonics, so "Depth" finds the water-table field; the
// first match wins, and nullptr means there is no match.
TDataEdit* TInputDialog::Field(const QString& caption) const {
  for (const TField& field : fields_)
    if (PlainCaption(field.fieldSpec.caption).startsWith(caption)) return field.edit;
  return nullptr;
}

void TInputDialog::EnableFields(bool enabled) {
  for (TField& field : fields_) {
    field.edit->setEnabled(enabled);
    field.note->setEnabled(enabled);
  }
}

void TInputDialog::EnableField(TDataEdit* edit, bool enabled) {
  for (TField& field : fields_) {
    if (field.edit != edit) continue;
    field.edit->setEnabled(enabled);
    // Unlike EnableFields, this hides the note of a disabled field instead of greying it out.
    field.note->setVisible(enabled && *field.fieldSpec.note != '\0');
  }
}

void TInputDialog::CloseWindow() {
  if (subWindow_)
    subWindow_->close();
  else
    close();
}

void TInputDialog::MarkChanged() {
  if (loading_) return;
  unstored_ = true;
  session_->MarkChanged();
}

void TInputDialog::Load() {
  loading_ = true;
  const frontend::TProgramData& project = Project();
  for (TField& field : fields_) {
    field.edit->SetUnits(project.fUnits);
    std::visit([&](auto member) { field.edit->ShowValue(static_cast<long double>(project.*member)); },
               field.fieldSpec.value);
    // The text as first shown is kept, so Store can tell a field the user left alone.
    field.shown = field.edit->text();
    field.typed = false;
  }
  LoadExtras(project);
  UpdateEnabling();
  loading_ = false;
  // Cleared only after LoadExtras and UpdateEnabling, so widget changes made there do not mark the
  // window changed.
  unstored_ = false;
}

bool TInputDialog::Store() {
  // The focused field may hold unevaluated text, so it is checked first. Every value is then read
  // before the project is touched, so one bad field leaves the project unchanged.
  if (ActiveFieldRefuses() || RangeRefuses()) return false;
  std::vector<long double> values;
  for (const TField& field : fields_) {
    try {
      values.push_back(field.edit->Number());
    } catch (const std::exception& e) {
      ShowInformation(this, PlainCaption(field.fieldSpec.caption) + QStringLiteral(": ") + QString::fromStdString(e.what()));
      field.edit->setFocus();
      return false;
    }
  }
  bool stored = true;
  const QString name = windowTitle();
  // Using the window title as the merge key makes repeated stores of this window a single undo
  // step, as long as no other step comes in between.
  session_->Edit(name, name, [&] {
    frontend::TProgramData& project = Project();
    for (size_t i = 0; i < fields_.size(); ++i) {
      const TField& field = fields_[i];
      // A value shown and left alone stays as stored, not as its eight
      // shown digits read back.
      if (!field.typed && field.edit->text() == field.shown) continue;
      const long double value = values[i];
      std::visit(
          [&](auto member) {
            using Value = std::remove_reference_t<decltype(project.*member)>;
            project.*member = static_cast<Value>(value);
          },
          field.fieldSpec.value);
    }
    stored = StoreExtras(project);
  });
  // A false from StoreExtras makes the store fail after Edit has run.
  if (!stored) return false;
  // The change was announced as it was typed, before it was stored: announce
  // it again now that the project holds it, so the views draw what is stored.
  const bool edited = unstored_;
  unstored_ = false;
  if (edited) session_->MarkChanged();
  return true;
}

bool TInputDialog::ActiveFieldRefuses() {
  TDataEdit* field = activeField_;
  if (!field) return false;
  if (field->Refused()) {
    field->setFocus();
    return true;
  }
  // An untyped field needs no check; a typed one is evaluated now, and it shows its own message if
  // it fails.
  return field->NeedsCheck() && !field->Evaluate();
}

bool TInputDialog::RangeRefuses() {
  // fUnits 2 is checked as SI, and any other value as English.
  const auto units = Project().fUnits == 2 ? TUnitSystem::SI : TUnitSystem::English;
  for (const TField& field : fields_) {
    // Only typed, enabled fields that name a range are checked, so a stored out-of-range value
    // that is merely shown does not block a store.
    if (!field.typed || !*field.fieldSpec.range || !field.edit->isEnabled()) continue;
    const TValueRange* range = FindValueRange(field.fieldSpec.range);
    if (!range) continue;
    long double value = 0;
    try {
      value = field.edit->Number();
    } catch (const std::exception& e) {
      ShowInformation(this, PlainCaption(field.fieldSpec.caption) + QStringLiteral(": ") + QString::fromStdString(e.what()));
      field.edit->setFocus();
      return true;
    }
    if (const auto violation = RangeViolation(*range, static_cast<double>(value), units)) {
      ShowInformation(this, PlainCaption(field.fieldSpec.caption) + QStringLiteral(": ") +
                                QString::fromStdString(*violation));
      field.edit->setFocus();
      return true;
    }
  }
  return false;
}

void TInputDialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Looked up on the first show that finds an MDI parent; once it is found, activation drives
  // loading instead of showing.
  if (!subWindow_) FollowSubWindow();
  if (!subWindow_) Load();  // a free-standing window loads when shown
}

void TInputDialog::FollowSubWindow() {
  subWindow_ = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (!subWindow_) return;
  // Every activation reloads, so values changed by other windows in the meantime appear.
  connect(subWindow_, &QMdiSubWindow::aboutToActivate, this, [this] {
    // Coming back after a refused store keeps what the user typed.
    if (!unstored_) Load();
  });
  connect(subWindow_, &QMdiSubWindow::windowStateChanged, this,
          [this](Qt::WindowStates before, Qt::WindowStates now) {
            // Only a change from active to inactive triggers a store; becoming active, or staying
            // inactive, does nothing.
            if (!(before & Qt::WindowActive) || (now & Qt::WindowActive)) return;
            if (Store()) return;
            // Refused: this window stays the active one until it is mended.
            QTimer::singleShot(0, this, [this] {
              // Runs after the activation change under way has finished; the subwindow may have
              // left its area by then.
              if (subWindow_ && subWindow_->mdiArea()) subWindow_->mdiArea()->setActiveSubWindow(subWindow_);
              if (activeField_) activeField_->setFocus();
            });
          });
  // A subwindow that is already active when found has missed that aboutToActivate, so it loads
  // here.
  if (subWindow_->mdiArea() && subWindow_->mdiArea()->activeSubWindow() == subWindow_) Load();
}

void TInputDialog::closeEvent(QCloseEvent* event) {
  // A refused store cancels the close and keeps the typed text for the user to mend.
  if (!Store()) {
    event->ignore();
    return;
  }
  event->accept();
}

bool TInputDialog::eventFilter(QObject* watched, QEvent* event) {
  // Only fields install this filter, so activeField_ holds the field that last got the focus; it
  // is not cleared when the focus moves elsewhere.
  if (event->type() == QEvent::FocusIn) activeField_ = qobject_cast<TDataEdit*>(watched);
  return QWidget::eventFilter(watched, event);
}

}  // namespace orvex::gui
