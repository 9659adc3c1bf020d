/*
 * A grid window of the soil layers. Each row of table D gets an edit button, a criterion list and
 * one numeric field per value column, all placed as index widgets over a TSoilLayersModel. A field
 * commits itself on Enter or when it loses focus through CommitField, which parses, range-checks,
 * checks the bottom depth and writes a changed value in a session edit. A refused field is
 * remembered in invalid_, and Commit raises it again before any command that needs a settled grid.
 * Adding, inserting and deleting layers, changing a criterion, opening the per-layer TDlgSoils and
 * closing all call Commit first, then edit through the session. Session signals and window
 * activation reload the grid, rebuilding it only when its shape changed.
 */
#include "entry/soil_layers_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>

#include "entry/data_edit.h"
#include "common/project_session.h"
#include "entry/soil_data_dialog.h"
#include "entry/soil_layers_model.h"
#include "common/user_message.h"
#include "data_file_ranges.h"
#include "entry_errors.h"
#include "layer_edit.h"
#include "layer_edit_checks.h"
#include "main_tables.h"

namespace orvex::gui {

namespace {
// The property of a value field that holds the text it was shown with.
constexpr const char* kShownText = "shownText";
}  // namespace

using Model = TSoilLayersModel;
using orvex::FindValueRange;
using orvex::RangeViolation;
using orvex::TUnitSystem;
using orvex::TValueRange;

// A numeric field over a value cell of the grid: it stores its value when
// it is left or on Enter, once the field itself has accepted the entry.
class TLayerField : public TDataEdit {
 public:
  // row and column are model coordinates. Model::TableColumn maps the column to D's column.
  TLayerField(int row, int column, QWidget* parent) : TDataEdit(parent), row_(row), column_(column) {}

  int Row() const { return row_; }
  int Column() const { return column_; }
  // Stores the value; false when it was refused. `quiet`: say nothing, as
  // when the user only switches to another window.
  std::function<bool(TLayerField&, bool quiet)> onCommit;
  // Reports the row that took the focus, which is the layer that Insert and Delete act on.
  std::function<void(int row)> onEnter;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    TDataEdit::focusInEvent(event);
    if (onEnter) onEnter(row_);
  }
  void focusOutEvent(QFocusEvent* event) override {
    // When the window loses activation, TDataEdit's own focus-out handling is skipped, and the
    // commit is quiet.
    if (event->reason() == Qt::ActiveWindowFocusReason) {
      // Leaving the window stores what can be stored without a word; an
      // entry that cannot waits for the next command that needs it.
      QLineEdit::focusOutEvent(event);
      if (onCommit) onCommit(*this, true);
      return;
    }
    TDataEdit::focusOutEvent(event);
    // Losing focus to a popup does not commit, and neither does an entry the field itself
    // rejected.
    if (event->reason() != Qt::PopupFocusReason && OK() && onCommit) onCommit(*this, false);
  }
  void keyPressEvent(QKeyEvent* event) override {
    TDataEdit::keyPressEvent(event);
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && OK() && onCommit)
      onCommit(*this, false);
  }

 private:
  int row_;
  int column_;
};

// A criterion list that a wheel turned to scroll the grid never changes: it
// takes the wheel only while its list is open, and the focus only from a
// click or the keyboard.
class TCriterionList : public QComboBox {
 public:
  // The list takes the focus from a click or Tab, never from a wheel.
  TCriterionList() { setFocusPolicy(Qt::StrongFocus); }

 protected:
  // Ignoring the event passes it on to the enclosing view, which scrolls the grid.
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

QWidget* CreateSoilLayersWindow(TProjectSession& session) {
  auto* window = new TDlgSoilLayers(session);
  // The widget is destroyed once a close is accepted. closeEvent may refuse the close.
  window->setAttribute(Qt::WA_DeleteOnClose);
  return window;
}

TDlgSoilLayers::TDlgSoilLayers(TProjectSession& session, QWidget* parent) : QWidget(parent), session_(session) {
  setObjectName(QStringLiteral("TDlgSoilLayers"));
  setWindowTitle(QStringLiteral("Soil Layers"));

  model_ = new Model(session_.Tables().D, this);
  view_ = new QTableView(this);
  view_->setModel(model_);
  view_->verticalHeader()->hide();
  // The view takes neither focus nor selection, so the keyboard always works in the row widgets.
  view_->setSelectionMode(QAbstractItemView::NoSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setFocusPolicy(Qt::NoFocus);
  view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  view_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  view_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  view_->horizontalHeader()->setSectionsClickable(false);

  insert_ = new QPushButton(tr("&Insert Layer"), this);
  add_ = new QPushButton(tr("&Add Layer"), this);
  delete_ = new QPushButton(tr("&Delete Layer"), this);
  confirm_ = new QCheckBox(tr("Con&firm Deletion"), this);
  confirm_->setChecked(true);
  auto* close = new QPushButton(tr("&Close"), this);
  for (QPushButton* b : {insert_, add_, delete_, close}) b->setAutoDefault(false);
  connect(insert_, &QPushButton::clicked, this, &TDlgSoilLayers::InsertLayerClick);
  connect(add_, &QPushButton::clicked, this, &TDlgSoilLayers::AddLayerClick);
  connect(delete_, &QPushButton::clicked, this, &TDlgSoilLayers::DeleteLayerClick);
  connect(close, &QPushButton::clicked, this, &TDlgSoilLayers::CloseWindow);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // Escape closes only while the focus is inside this window.
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, &TDlgSoilLayers::CloseWindow);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(insert_);
  buttons->addWidget(add_);
  buttons->addWidget(delete_);
  buttons->addSpacing(12);
  buttons->addWidget(confirm_);
  buttons->addStretch(1);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_, 1);
  layout->addLayout(buttons);

  connect(&session_, &TProjectSession::UnitsChanged, this, &TDlgSoilLayers::Rebuild);
  connect(&session_, &TProjectSession::ProjectReplaced, this, &TDlgSoilLayers::Rebuild);
  connect(&session_, &TProjectSession::Restored, this, &TDlgSoilLayers::Rebuild);
  // Another window may switch the design method (the factor columns) or
  // change the layers; values typed here are never overwritten by it.
  connect(&session_, &TProjectSession::Changed, this, [this] {
    // When the row count, the LRFD columns and the units are unchanged, nothing is redrawn, so
    // text still being typed survives.
    if (!SameShape()) Rebuild();
  });
  Rebuild();
}

TDlgSoilLayers::~TDlgSoilLayers() = default;

// NLRFD equal to 1 brings the LRFD factor columns into the model.
bool TDlgSoilLayers::LrfdShown() const { return session_.Project().NLRFD == 1; }

void TDlgSoilLayers::Rebuild() {
  // Every field widget is about to be replaced, so the pointer to the refused one is dropped
  // first.
  invalid_ = nullptr;
  model_->Reset(LrfdShown(), session_.Project().fUnits);
  rows_.clear();
  const frontend::TGridTable& d = session_.Tables().D;
  const int units = session_.Project().fUnits;
  for (int row = 0; row < d.RowCount(); ++row) {
    TRowControls controls;
    // Created without a parent; setIndexWidget reparents it into the view, and replacing it later
    // deletes it.
    controls.edit = new QPushButton(QStringLiteral("Edit Layer %1").arg(row + 1));
    controls.edit->setAutoDefault(false);
    connect(controls.edit, &QPushButton::clicked, this, [this, row] { EditLayer(row); });
    view_->setIndexWidget(model_->index(row, Model::kLayer), controls.edit);

    controls.criterion = new TCriterionList;
    // List index i stands for soil type code i+1, a rule that Refresh and CriterionChosen keep.
    for (const std::string& name : frontend::SoilTypeNames()) controls.criterion->addItem(QString::fromStdString(name));
    controls.criterion->setMaxVisibleItems(9);
    // activated fires only for user choices, so Refresh's setCurrentIndex never reaches
    // CriterionChosen.
    connect(controls.criterion, &QComboBox::activated, this, [this, row](int index) { CriterionChosen(row, index); });
    view_->setIndexWidget(model_->index(row, Model::kCriterion), controls.criterion);

    // There is one field per column from kDepth on, so values[column - kDepth] is the field of
    // `column`.
    for (int column = Model::kDepth; column < model_->columnCount(); ++column) {
      auto* field = new TLayerField(row, column, nullptr);
      field->SetUnitsString(QString::fromUtf8(Model::UnitsOf(column)));
      field->SetUnits(units);
      field->onCommit = [this](TLayerField& f, bool quiet) { return CommitField(f, quiet); };
      field->onEnter = [this](int r) { focusRow_ = r; };
      view_->setIndexWidget(model_->index(row, column), field);
      controls.values.push_back(field);
    }
    rows_.push_back(std::move(controls));
  }
  // Keeps the focus row inside the new row count. With no rows it becomes 0.
  focusRow_ = std::clamp(focusRow_, 0, std::max(d.RowCount() - 1, 0));
  Refresh();
  LayOutColumns();
  UpdateButtons();
}

void TDlgSoilLayers::Refresh() {
  const frontend::TGridTable& d = session_.Tables().D;
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const int r = static_cast<int>(row);
    // Codes 1-based, list indices 0-based.
    rows_[row].criterion->setCurrentIndex(d.GetIntValue(frontend::kSoilType, r) - 1);
    for (TLayerField* field : rows_[row].values)
      if (field != invalid_) {
        field->ShowValue(d.GetFloatValue(Model::TableColumn(field->Column()), r));
        field->setProperty(kShownText, field->text());
      }
  }
}

bool TDlgSoilLayers::SameShape() const {
  return static_cast<int>(rows_.size()) == session_.Tables().D.RowCount() && model_->Lrfd() == LrfdShown() &&
         model_->Units() == session_.Project().fUnits;
}

void TDlgSoilLayers::Reload() {
  if (SameShape()) {
    Refresh();
  } else {
    Rebuild();
  }
}

void TDlgSoilLayers::LayOutColumns() {
  QHeaderView* header = view_->horizontalHeader();
  const QFontMetrics metrics = header->fontMetrics();
  int total = 0;
  int firstTwo = 0;
  for (int column = 0; column < model_->columnCount(); ++column) {
    // At least the width the dialog was drawn for, and room for its heading.
    int width = Model::BaseWidth(column);
    // Each heading line is measured separately, with 16 pixels of padding.
    for (const QString& line : model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().split('\n'))
      width = std::max(width, metrics.horizontalAdvance(line) + 16);
    if (column == Model::kLayer)
      width = std::max(width, metrics.horizontalAdvance(QStringLiteral("Edit Layer 29")) + 24);
    if (column == Model::kCriterion && !rows_.empty()) width = std::max(width, rows_.front().criterion->sizeHint().width() + 4);
    header->resizeSection(column, width);
    total += width;
    // firstTwo sums the layer and criterion columns, which set the minimum width below.
    if (column <= Model::kCriterion) firstTwo += width;
  }
  header->setStretchLastSection(true);
  int rowHeight = 25;
  if (!rows_.empty()) {
    // The row height is the largest of 25 and the three widget heights; 4 pixels are added for
    // spacing.
    rowHeight = std::max({rowHeight, rows_.front().edit->sizeHint().height(), rows_.front().criterion->sizeHint().height(),
                          rows_.front().values.front()->sizeHint().height()});
  }
  view_->verticalHeader()->setDefaultSectionSize(rowHeight + 4);
  const int frame = 2 * view_->frameWidth();
  const int scrollBar = view_->verticalScrollBar()->sizeHint().width();
  // The whole grid's width, capped at 1200, is what sizeHint asks for.
  wholeGridWidth_ = std::min(total + frame + scrollBar, 1200);
  // Narrow enough to share the main window's area with other windows.
  view_->setMinimumWidth(firstTwo + frame + scrollBar);
  updateGeometry();
  // Tall enough for the header and five rows.
  view_->setMinimumHeight(header->sizeHint().height() + 5 * (rowHeight + 4) + frame);
}

QSize TDlgSoilLayers::sizeHint() const {
  const QSize hint = QWidget::sizeHint();
  const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
  // The height comes from QWidget. The width covers the whole grid plus the layout's side margins.
  return hint.expandedTo(QSize(wholeGridWidth_ + margins.left() + margins.right(), 0));
}

void TDlgSoilLayers::UpdateButtons() {
  // Insert and Delete need an existing row, while Add works on an empty table.
  const bool any = session_.Tables().D.RowCount() > 0;
  insert_->setEnabled(any);
  delete_->setEnabled(any);
}

void TDlgSoilLayers::SetFocusRow(int row) { focusRow_ = row; }

bool TDlgSoilLayers::CommitField(TLayerField& field, bool quiet) {
  long double value = 0;
  try {
    // Number() throws on an entry that cannot be read. The field is marked invalid, and Evaluate
    // reports it later.
    value = field.Number();
  } catch (const std::exception&) {
    invalid_ = &field;  // the field itself says what is wrong when it is asked
    return false;
  }
  frontend::TGridTable& d = session_.Tables().D;
  const int row = field.Row();
  // A field whose row has left the table is accepted without writing.
  if (row >= d.RowCount()) return true;
  std::optional<std::string> problem;
  if (const TValueRange* range = FindValueRange(Model::RangeOf(field.Column()))) {
    const auto units = session_.Project().fUnits == 2 ? TUnitSystem::SI : TUnitSystem::English;
    if (const auto outside = RangeViolation(*range, static_cast<double>(value), units)) {
      const QString name = model_->headerData(field.Column(), Qt::Horizontal, Qt::DisplayRole).toString();
      // For example: the first heading line, then " of layer 2: ", then the range problem.
      problem = QStringLiteral("%1 of layer %2: ").arg(name.section('\n', 0, 0), QString::number(row + 1)).toStdString() +
                *outside;
    }
  }
  // The bottom depth is checked against the table only after it passes its range.
  if (!problem && field.Column() == Model::kDepth)
    problem = frontend::BottomDepthProblem(d, row, value, session_.Project().fUnits);
  {
    if (problem) {
      invalid_ = &field;
      // A quiet refusal leaves the field marked but says nothing. The focus moves back only when
      // the field is visible.
      if (!quiet) {
        ShowInformation(this, QString::fromStdString(*problem));
        if (field.isVisible()) field.setFocus(Qt::OtherFocusReason);
      }
      return false;
    }
  }
  // Acceptance clears the mark only if it was set for this field.
  if (invalid_ == &field) invalid_ = nullptr;
  const int column = Model::TableColumn(field.Column());
  // A value shown and left alone stays as stored, not as its eight shown
  // digits read back.
  if (field.text() == field.property(kShownText).toString()) return true;
  // A value equal to the stored one records no edit.
  if (d.GetFloatValue(column, row) != value) {
    const QString name = model_->headerData(field.Column(), Qt::Horizontal, Qt::DisplayRole).toString();
    // The step name is the first heading line without asterisks, then " of Layer 2".
    const QString heading = name.section('\n', 0, 0).remove(QLatin1Char('*')).simplified();
    const QString step = QStringLiteral("%1 of Layer %2").arg(heading).arg(row + 1);
    session_.Edit(step, step, [&] { d.SetFloatValue(column, row, value); });
  }
  return true;
}

bool TDlgSoilLayers::Commit() {
  // The focused field of this window comes first, so its own message is the one shown.
  if (auto* field = dynamic_cast<TLayerField*>(focusWidget()); field && isAncestorOf(field)) {
    if (!field->Evaluate()) return false;
    return CommitField(*field, false);
  }
  if (invalid_ != nullptr) {
    // Refused before and left since: say it again where it can be mended.
    if (!invalid_->Evaluate()) return false;
    return CommitField(*invalid_, false);
  }
  return true;
}

void TDlgSoilLayers::CriterionChosen(int row, int index) {
  focusRow_ = row;
  frontend::TGridTable& d = session_.Tables().D;
  // A row past the table counts as unchanged, so nothing happens.
  const int oldCode = row < d.RowCount() ? d.GetIntValue(frontend::kSoilType, row) : index + 1;
  if (oldCode == index + 1) return;
  // Values the new criterion has no place for go only when the user says so.
  const std::vector<std::string> cleared = frontend::ValuesClearedByChange(d, row, index + 1);
  if (!cleared.empty()) {
    const auto& names = frontend::SoilTypeNames();
    QStringList quantities;
    for (const std::string& quantity : cleared) quantities << QString::fromStdString(quantity);
    const QString question =
        QStringLiteral("Changing layer %1 from %2 to %3 clears its %4.\n\nChange the soil type?")
            .arg(row + 1)
            .arg(QString::fromStdString(names[static_cast<std::size_t>(oldCode - 1)]),
                 QString::fromStdString(names[static_cast<std::size_t>(index)]), quantities.join(QStringLiteral(", ")));
    if (!AskYesNo(this, tr("Soil Type"), question)) {
      // On No, the list is set back, because it already shows the new choice.
      if (row < static_cast<int>(rows_.size())) rows_[static_cast<std::size_t>(row)].criterion->setCurrentIndex(oldCode - 1);
      return;
    }
  }
  session_.Edit(QStringLiteral("Soil Type of Layer %1").arg(row + 1), QString(),
                [&] { frontend::ChangeCriterion(d, row, index + 1); });
}

void TDlgSoilLayers::AddLayerClick() {
  if (!Commit()) return;
  int row = 0;
  try {
    // AddLayer returns the new row. ELayerLimitError, thrown at the layer limit, leaves the grid
    // as it was.
    session_.Edit(tr("Add Layer"), QString(), [&] { row = frontend::AddLayer(session_.Tables().D); });
  } catch (const frontend::ELayerLimitError& e) {
    ShowInformation(this, QString::fromUtf8(e.what()));
    return;
  }
  focusRow_ = row;
  Rebuild();
  view_->scrollToBottom();
}

void TDlgSoilLayers::InsertLayerClick() {
  if (!Commit() || session_.Tables().D.RowCount() == 0) return;
  try {
    // The new layer goes in at the focus row.
    session_.Edit(tr("Insert Layer"), QString(), [&] { frontend::InsertLayer(session_.Tables().D, focusRow_); });
  } catch (const frontend::ELayerLimitError& e) {
    ShowInformation(this, QString::fromUtf8(e.what()));
    return;
  }
  Rebuild();
  view_->scrollTo(model_->index(focusRow_, 0));
}

void TDlgSoilLayers::DeleteLayerClick() {
  frontend::TGridTable& d = session_.Tables().D;
  if (d.RowCount() == 0) return;
  // An entry refused in the layer about to go does not hold up its deletion.
  if (invalid_ == nullptr || invalid_->Row() != focusRow_) {
    if (!Commit()) return;
  }
  // The clamp guards against a stale focus row after a change made elsewhere.
  const int row = std::clamp(focusRow_, 0, d.RowCount() - 1);
  if (confirm_->isChecked()) {
    if (!AskYesNo(this, tr("Delete Layer"), QStringLiteral("Do you want to delete soil layer in row %1").arg(row + 1)))
      return;
  }
  session_.Edit(tr("Delete Layer"), QString(), [&] { frontend::DeleteLayer(d, row); });
  // The focus stays at the same index or moves to the new last row. For example, deleting the last
  // of 4 rows moves it from 3 to 2.
  focusRow_ = std::min(row, std::max(d.RowCount() - 1, 0));
  Rebuild();
}

TDlgSoils& TDlgSoilLayers::SoilsDialog() {
  // Created on first use as a child of this window and reused for every layer.
  if (soils_ == nullptr) soils_ = new TDlgSoils(session_, this);
  return *soils_;
}

void TDlgSoilLayers::EditLayer(int row) {
  if (!Commit()) return;
  const frontend::TGridTable& d = session_.Tables().D;
  if (row >= d.RowCount()) return;
  focusRow_ = row;
  TDlgSoils& soils = SoilsDialog();
  soils.SetLayer(row + 1, d.GetIntValue(frontend::kSoilType, row));
  // Modal. Reload then shows what the dialog stored.
  soils.exec();
  Reload();
}

void TDlgSoilLayers::CloseWindow() {
  // Inside the main window the frame is closed, which asks this window first.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    // Closing the frame sends this widget's closeEvent, which can refuse.
    frame->close();
  } else {
    close();
  }
}

void TDlgSoilLayers::closeEvent(QCloseEvent* event) {
  // The close is refused while an entry cannot be stored.
  if (!Commit()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

bool TDlgSoilLayers::event(QEvent* event) {
  // Each activation re-reads D, because another window may have changed it. Refresh leaves the
  // refused field's text alone.
  if (event->type() == QEvent::WindowActivate) Reload();
  return QWidget::event(event);
}

QPushButton* TDlgSoilLayers::EditButton(int row) const { return rows_.at(static_cast<std::size_t>(row)).edit; }
QComboBox* TDlgSoilLayers::CriterionList(int row) const { return rows_.at(static_cast<std::size_t>(row)).criterion; }

TDataEdit* TDlgSoilLayers::ValueField(int row, int column) const {
  const auto& values = rows_.at(static_cast<std::size_t>(row)).values;
  // column is a model column. Columns below kDepth wrap to a huge unsigned index and give nullptr;
  // for example, kDepth+2 gives values[2].
  const std::size_t index = static_cast<std::size_t>(column - Model::kDepth);
  return index < values.size() ? values[index] : nullptr;
}

}  // namespace orvex::gui
