/*
 * Builds one tab per entry of SoilPages(), each a grid of top and bottom value fields or 1-to-4
 * lists. Only the tab whose page serves the layer's criterion is shown. SetLayer picks the layer
 * and page and calls Load, which copies the layer's parameter-table cells into the fields. done()
 * calls Store, which parses the fields, range-checks the typed ones, and writes changed cells
 * inside one session edit. typed_ holds the fields edited since the last Load. A "shownText"
 * property keeps what Load displayed, so untouched fields are not rewritten. On the sand page, the
 * procedure radio group enables only the columns the chosen procedure uses and shows only its
 * notes.
 */
#include "entry/soil_data_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "column_types.h"
#include "data_file_ranges.h"
#include "entry/data_edit.h"
#include "common/project_session.h"
#include "entry/soil_data_pages.h"
#include "common/user_message.h"
#include "layer_edit.h"
#include "layer_edit_sand.h"
#include "layer_layouts.h"

namespace orvex::gui {

namespace {

using frontend::TSandMethod;
using orvex::FindValueRange;
using orvex::RangeViolation;
using orvex::TUnitSystem;
using orvex::TValueRange;

// Row indices of the layer's parameter table: row 0 holds the value at the top of the layer and
// row 1 the value at the bottom.
constexpr int kTop = 0, kBottom = 1;

// Entry m-1 labels the radio button with id m, so the ids 1 to 3 equal the procedure codes. The
// '&' marks each mnemonic.
const char* const kMethodNames[] = {"&Ko Method", "&Beta Method", "C&hen and Kulhawy (2002) Method"};

// Item "i" sits at index i-1, so Load and Store convert between stored codes and list indices by
// subtracting or adding one.
QComboBox* ConditionList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  for (int i = 1; i <= 4; ++i) list->addItem(QString::number(i));
  return list;
}

// Integer columns keep their limits in the field, so a typed value outside
// them is refused where it is typed.
void ApplyColumnRules(TDataEdit& edit, const frontend::TGridTable* table, int column) {
  // Nothing is set when there is no template table or the column lies beyond it. Only integer
  // columns get limits here.
  if (table == nullptr || column >= table->ColCount()) return;
  if (const auto* ints = dynamic_cast<const frontend::TIntColumn*>(&table->GetColumn(column))) {
    edit.SetMinVal(ints->Minimum);
    edit.SetMaxVal(ints->Maximum);
  }
}

}  // namespace

TDlgSoils::TDlgSoils(TProjectSession& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("TDlgSoils"));
  tabs_ = new QTabWidget(this);
  methods_ = new QButtonGroup(this);
  // pages_ is sized before the loop so BuildPage can fill pages_[p] by reference. Its index equals
  // both the tab index and the SoilPages() index, which SetLayer and Current() rely on.
  pages_.resize(SoilPages().size());
  for (std::size_t p = 0; p < SoilPages().size(); ++p)
    tabs_->addTab(BuildPage(SoilPages()[p], pages_[p]), QString::fromUtf8(SoilPages()[p].tab));

  auto* copy = new QPushButton(tr("Co&py Values From Top To Bottom"), this);
  auto* close = new QPushButton(tr("&Close"), this);
  // Because no button is default or auto-default, Enter in a value field never clicks Close or
  // Copy.
  close->setDefault(false);
  close->setAutoDefault(false);
  copy->setAutoDefault(false);
  connect(copy, &QPushButton::clicked, this, &TDlgSoils::CopyTopToBottom);
  // accept() goes through done(), so closing stores the fields and can be refused.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copy);
  buttons->addStretch(1);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);

  // idClicked fires only on user clicks. When Load checks a button in code, it calls
  // UpdateSandMethod itself.
  connect(methods_, &QButtonGroup::idClicked, this, [this] { UpdateSandMethod(); });
  // Reloading shows the stored values in the new units and clears typed_.
  connect(&session_, &TProjectSession::UnitsChanged, this, &TDlgSoils::Load);
}

QWidget* TDlgSoils::BuildPage(const TSoilPage& page, TPageWidgets& widgets) {
  auto* box = new QWidget;
  // The integer limits come from the template of the page's first criterion code, and they apply
  // to every code that page serves.
  const frontend::TGridTable* table = session_.Tables().Template(page.titles.front().first);

  widgets.title = new QLabel(box);
  QFont bold = widgets.title->font();
  bold.setBold(true);
  widgets.title->setFont(bold);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->addWidget(new QLabel(tr("Values at\nTop of Layer"), box), 0, 1, Qt::AlignHCenter | Qt::AlignBottom);
  grid->addWidget(new QLabel(tr("Values at\nBottom of Layer"), box), 0, 2, Qt::AlignHCenter | Qt::AlignBottom);
  int row = 1;
  for (const TSoilField& field : page.fields) {
    TFieldPair pair;
    pair.column = field.column;
    pair.range = field.range;
    auto* label = new QLabel(box);
    if (field.conditionList) {
      label->setText(QString::fromUtf8(field.caption));
      pair.topList = ConditionList(box);
      pair.bottomList = ConditionList(box);
      label->setBuddy(pair.topList);
      grid->addWidget(pair.topList, row, 1);
      grid->addWidget(pair.bottomList, row, 2);
    } else {
      pair.top = new TDataEdit(box);
      pair.bottom = new TDataEdit(box);
      for (TDataEdit* edit : {pair.top, pair.bottom}) {
        edit->SetUnitsString(QString::fromUtf8(field.units));
        ApplyColumnRules(*edit, table, field.column);
        // Each field is at least wide enough for thirteen digits.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
        // Marks the field as typed, which puts it under RefuseOutOfRange's check.
        connect(edit, &TDataEdit::Edited, this, [this, edit] { typed_.insert(edit); });
      }
      // Only the top field carries the caption and label. RefuseOutOfRange reads the top's
      // LabelText for messages about either field.
      pair.top->SetCaption(QString::fromUtf8(field.caption));
      pair.top->SetLabel(label);
      grid->addWidget(pair.top, row, 1);
      grid->addWidget(pair.bottom, row, 2);
    }
    grid->addWidget(label, row, 0);
    // A hidden field stays in the page's field list, so Load and Store still read and write its
    // column.
    if (field.hidden) {
      label->hide();
      for (QWidget* w : {static_cast<QWidget*>(pair.top), static_cast<QWidget*>(pair.bottom)})
        if (w) w->hide();
    }
    widgets.fields.push_back(pair);
    ++row;
  }
  grid->setColumnStretch(3, 1);

  auto* layout = new QVBoxLayout(box);
  layout->addWidget(widgets.title);
  auto* body = new QHBoxLayout;
  body->addLayout(grid, 1);
  if (page.sandMethods) {
    auto* group = new QGroupBox(tr("Side Friction Procedure"), box);
    auto* groupLayout = new QVBoxLayout(group);
    // Every sand page adds its buttons to the single methods_ group, with ids 1 to 3.
    for (int m = 1; m <= 3; ++m) {
      auto* radio = new QRadioButton(tr(kMethodNames[m - 1]), group);
      methods_->addButton(radio, m);
      groupLayout->addWidget(radio);
    }
    groupLayout->addStretch(1);
    body->addWidget(group, 0, Qt::AlignTop);
  }
  layout->addLayout(body);
  for (const TSoilNote& note : page.notes) {
    auto* label = new QLabel(QString::fromUtf8(note.text).trimmed(), box);
    // The note's procedure bitmask is kept on the label for UpdateSandMethod to test.
    label->setProperty("sandMethods", note.sandMethods);
    widgets.notes.push_back(label);
    layout->addWidget(label);
  }
  layout->addStretch(1);
  return box;
}

void TDlgSoils::SetLayer(int layerNumber, int layerType) {
  layerNumber_ = layerNumber;
  layerType_ = layerType;
  setWindowTitle(QStringLiteral("Data for Layer %1").arg(layerNumber));
  const int current = CurrentPage();
  // Only the layer's page shows, and only its size counts.
  for (int p = 0; p < tabs_->count(); ++p) {
    // Hiding the other tabs and setting their size policy to Ignored makes adjustSize fit the
    // dialog to the one shown page, not to the largest page.
    tabs_->setTabVisible(p, p == current);
    const auto policy = p == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
    tabs_->widget(p)->setSizePolicy(policy, policy);
  }
  // A criterion with no page (-1) leaves every tab hidden. Load then returns early because
  // Current() is null.
  if (current >= 0) {
    tabs_->setCurrentIndex(current);
    pages_[static_cast<std::size_t>(current)].title->setText(
        QString::fromUtf8(SoilPageTitle(SoilPages()[static_cast<std::size_t>(current)], layerType)));
  }
  Load();
  adjustSize();
}

int TDlgSoils::CurrentPage() const { return SoilPageOf(layerType_); }

const TDlgSoils::TPageWidgets* TDlgSoils::Current() const {
  const int p = CurrentPage();
  return p < 0 ? nullptr : &pages_[static_cast<std::size_t>(p)];
}

frontend::TGridTable* TDlgSoils::LayerTable() const {
  const frontend::TGridTable& d = session_.Tables().D;
  // layerNumber_ is 1-based. A number outside the rows of D gives nullptr, and Load and Store then
  // do nothing.
  if (layerNumber_ < 1 || layerNumber_ > d.RowCount()) return nullptr;
  return session_.Tables().LayerTable(layerNumber_ - 1);
}

void TDlgSoils::Load() {
  const TPageWidgets* page = Current();
  const frontend::TGridTable* table = LayerTable();
  if (page == nullptr || table == nullptr) return;
  const int units = session_.Project().fUnits;
  // A fresh load starts with no typed fields, so loaded values are never range-checked.
  typed_.clear();
  for (const TFieldPair& pair : page->fields) {
    // A field whose column lies past the table's width is skipped and keeps its previous content.
    if (pair.column >= table->ColCount()) continue;
    const long double top = frontend::CellNumber(*table, pair.column, kTop);
    const long double bottom = frontend::CellNumber(*table, pair.column, kBottom);
    if (pair.top) {
      pair.top->SetUnits(units);
      pair.bottom->SetUnits(units);
      pair.top->ShowValue(top);
      pair.bottom->ShowValue(bottom);
      // Keeps the displayed text so Store can tell a field left alone from one the user changed.
      for (TDataEdit* edit : {pair.top, pair.bottom}) edit->setProperty("shownText", edit->text());
    } else {
      // Stored codes are clamped to 1..4 before becoming indices. For example, a stored 0 shows as
      // "1" and a stored 7 shows as "4".
      pair.topList->setCurrentIndex(std::clamp(static_cast<int>(top), 1, 4) - 1);
      pair.bottomList->setCurrentIndex(std::clamp(static_cast<int>(bottom), 1, 4) - 1);
    }
  }
  if (SoilPages()[static_cast<std::size_t>(CurrentPage())].sandMethods) {
    // The button whose id is the table's stored procedure is checked. Checking it in code emits no
    // idClicked, so UpdateSandMethod is called directly.
    methods_->button(static_cast<int>(frontend::SandMethodOf(*table)))->setChecked(true);
    UpdateSandMethod();
  }
}

void TDlgSoils::UpdateSandMethod() {
  const TPageWidgets* page = Current();
  const int method = methods_->checkedId();
  // checkedId() is -1 while no button is checked.
  if (page == nullptr || method < 1) return;
  const auto sand = static_cast<TSandMethod>(method);
  for (const TFieldPair& pair : page->fields) {
    if (!pair.top) continue;
    // Fields of columns the procedure does not use are disabled. The condition lists were skipped
    // above because they have no top field.
    const bool used = frontend::SandMethodUsesColumn(sand, pair.column);
    pair.top->setEnabled(used);
    pair.bottom->setEnabled(used);
  }
  // Procedure m tests bit m-1. For example, Beta (2) tests the value 2: notes marked kBeta or
  // kKo|kBeta show, the kChenKulhawy note hides, and notes left at the default 7 always show.
  for (QLabel* note : page->notes) note->setVisible(note->property("sandMethods").toInt() & (1 << (method - 1)));
}

bool TDlgSoils::Store() {
  const TPageWidgets* page = Current();
  frontend::TGridTable* table = LayerTable();
  // With no page or no layer there is nothing to write, and returning true lets the dialog close.
  if (page == nullptr || table == nullptr) return true;
  // The active field first, so its own message is the one the user sees.
  if (auto* active = qobject_cast<TDataEdit*>(focusWidget()); active && !active->Evaluate()) return false;
  // The first field that refuses its entry stops Store before any cell is written.
  for (const TFieldPair& pair : page->fields)
    for (TDataEdit* edit : {pair.top, pair.bottom})
      if (edit && !edit->Evaluate()) return false;
  // The range check runs only after every field has parsed, so each edit->Number() here is valid.
  if (RefuseOutOfRange(*page)) return false;

  // A value shown and left alone stays as stored, not as its eight shown
  // digits read back.
  const auto store = [&](int column, int row, TDataEdit* edit) {
    // For example, a stored 1/3 shown as eight digits stays exactly 1/3 unless the user changes
    // the text.
    if (edit->text() != edit->property("shownText").toString())
      frontend::SetCellNumber(*table, column, row, edit->Number());
  };
  // All writes are grouped in one session edit named after the window title.
  session_.Edit(windowTitle(), QString(), [&] {
    for (const TFieldPair& pair : page->fields) {
      if (pair.column >= table->ColCount()) continue;
      if (pair.top) {
        store(pair.column, kTop, pair.top);
        store(pair.column, kBottom, pair.bottom);
      } else {
        // The condition lists are always written, converting index 0..3 back to codes 1..4.
        frontend::SetCellNumber(*table, pair.column, kTop, pair.topList->currentIndex() + 1);
        frontend::SetCellNumber(*table, pair.column, kBottom, pair.bottomList->currentIndex() + 1);
      }
    }
    if (SoilPages()[static_cast<std::size_t>(CurrentPage())].sandMethods && methods_->checkedId() >= 1)
      frontend::ApplySandMethod(*table, static_cast<TSandMethod>(methods_->checkedId()));
  });
  // Reloads so the fields show what ApplySandMethod changed, and shownText matches the table
  // again.
  if (SoilPages()[static_cast<std::size_t>(CurrentPage())].sandMethods && methods_->checkedId() >= 1) Load();
  return true;
}

bool TDlgSoils::RefuseOutOfRange(const TPageWidgets& page) {
  // fUnits 2 selects the SI limits; any other value selects the English limits.
  const auto units = session_.Project().fUnits == 2 ? TUnitSystem::SI : TUnitSystem::English;
  for (const TFieldPair& pair : page.fields) {
    const TValueRange* range = FindValueRange(pair.range);
    if (range == nullptr) continue;
    for (TDataEdit* edit : {pair.top, pair.bottom}) {
      // Only fields typed since the last Load are checked. The copy of a typed top value is
      // checked too, because CopyTopToBottom marks it.
      if (edit == nullptr || !typed_.count(edit)) continue;
      const auto problem = RangeViolation(*range, static_cast<double>(edit->Number()), units);
      if (!problem) continue;
      // The message reads as the field's label, then "at the top of layer 3" (or "at the bottom of
      // layer 3"), then the range problem.
      const QString where = edit == pair.top ? tr("at the top of layer %1") : tr("at the bottom of layer %1");
      ShowInformation(this, QStringLiteral("%1 %2: %3")
                                .arg(pair.top->LabelText(), where.arg(layerNumber_), QString::fromStdString(*problem)));
      edit->setFocus(Qt::OtherFocusReason);
      // True means refused. The offending field takes the focus so it can be mended.
      return true;
    }
  }
  return false;
}

void TDlgSoils::CopyTopToBottom() {
  const TPageWidgets* page = Current();
  if (page == nullptr) return;
  for (const TFieldPair& pair : page->fields) {
    if (pair.top) {
      // Copies the text, not the number. The copy therefore differs from shownText and will be
      // stored.
      pair.bottom->setText(pair.top->text());
      if (typed_.count(pair.top)) typed_.insert(pair.bottom);
    } else {
      pair.bottomList->setCurrentIndex(pair.topList->currentIndex());
    }
  }
}

void TDlgSoils::done(int result) {
  // A refused Store keeps the dialog open, whichever result was asked for.
  if (!Store()) return;
  QDialog::done(result);
}

TDataEdit* TDlgSoils::TopField(int index) const {
  const TPageWidgets* page = Current();
  // at() throws std::out_of_range for an index past the page's fields. Fields that hold a
  // condition list give nullptr.
  return page ? page->fields.at(static_cast<std::size_t>(index)).top : nullptr;
}

TDataEdit* TDlgSoils::BottomField(int index) const {
  const TPageWidgets* page = Current();
  return page ? page->fields.at(static_cast<std::size_t>(index)).bottom : nullptr;
}

QComboBox* TDlgSoils::TopCondition() const {
  // Returns the first field that has a list. In SoilPages(), only the weak rock page has one.
  for (const TFieldPair& pair : Current()->fields)
    if (pair.topList) return pair.topList;
  return nullptr;
}

QComboBox* TDlgSoils::BottomCondition() const {
  for (const TFieldPair& pair : Current()->fields)
    if (pair.bottomList) return pair.bottomList;
  return nullptr;
}

QRadioButton* TDlgSoils::MethodButton(int method) const {
  // nullptr when no button has that id.
  return qobject_cast<QRadioButton*>(methods_->button(method));
}

}  // namespace orvex::gui
