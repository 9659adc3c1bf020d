/*
 * Defines three windows on TInputDialog for settings other than soil and shaft data: the project
 * title, the control options and the t-z curve printing option. Each reads and writes its own
 * controls in LoadExtras and StoreExtras. The control options and t-z windows both embed a
 * TTZCurvesBox that loads and stores its part of the project, and both report its edits through
 * MarkChanged. The control options window also keeps the text editor path outside the project,
 * through ReadWordProcessor and WriteWordProcessor.
 */
#include "entry/option_dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "entry/input_dialog.h"
#include "title_text.h"
#include "entry/tz_curves_box.h"
#include "entry/word_processor_setting.h"

namespace orvex::gui {

namespace {

using frontend::TProgramData;
constexpr long double kNoBound = frontend::TNumericEntry::kDefaultBound;
constexpr int kTitleLength = 80;

// A "Close" button at the bottom right that closes `dialog`'s window.
void AddCloseButton(TInputDialog& dialog, QVBoxLayout& layout, std::function<void()> close) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  // The Close role emits rejected, which runs the given callback instead of any dialog rejection.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, std::move(close));
  layout.addWidget(buttons);
}

class TProjectTitleDialog : public TInputDialog {
 public:
  explicit TProjectTitleDialog(TProjectSession& session)
      : TInputDialog(session, QObject::tr("Project Title")), title_(new QLineEdit) {
    // The title is limited to kTitleLength characters while typing and again by left() on store.
    title_->setMaxLength(kTitleLength);
    // Wide enough for about 60 average characters.
    title_->setMinimumWidth(title_->fontMetrics().averageCharWidth() * 60);
    auto* label = new QLabel(QObject::tr("&Enter line of text for project description:"));
    label->setBuddy(title_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(title_);
    layout->addStretch();
    // textEdited rather than textChanged, so the setText in LoadExtras does not mark the project
    // changed.
    connect(title_, &QLineEdit::textEdited, this, [this] { MarkChanged(); });
  }

 protected:
  void LoadExtras(const TProgramData& project) override {
    title_->setText(QString::fromStdString(frontend::TitleText(project.Title)));
  }
  bool StoreExtras(TProgramData& project) override {
    // One line: a pasted line break would split the data file's record.
    QString text = title_->text();
    // Each CR and LF becomes its own space, so "a\r\nb" is stored as "a  b" with two spaces.
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    project.Title = frontend::TitleBytes(text.left(kTitleLength).toStdString(), project.Title);
    return true;
  }

 private:
  QLineEdit* title_;
};

// One-element arrays so that AddFields can take them as spans.
const TFieldSpec kOutputIncrement[] = {
    {"Output Increment", "L2", &TProgramData::PINC, 0, kNoBound, "", "output depth increment PINC"},
};
const TFieldSpec kElevation[] = {
    {"Elevation for Top of Shaft", "L2", &TProgramData::ValElevation, -kNoBound, kNoBound, "", "elevation of the shaft top ValElevation"},
};

class TControlOptionsDialog : public TInputDialog {
 public:
  explicit TControlOptionsDialog(TProjectSession& session)
      : TInputDialog(session, QObject::tr("Control Options")),
        linear_(new QRadioButton(QObject::tr("Use linear interpolation from zero at ground to \nmaximum values at 10 pile diameters."))),
        maximum_(new QRadioButton(QObject::tr("Use maximum values at any depth"))),
        useElevation_(new QCheckBox(QObject::tr("Use Elevation instead of Depth for Label of Vertical Axis"))),
        editor_(new QLineEdit),
        tzCurves_(new TTZCurvesBox(session, QObject::tr("Printing Additional t-z Curves"))) {
    auto* sands = new QGroupBox(QObject::tr("End Bearing in Sands"));
    auto* sandsLayout = new QVBoxLayout(sands);
    sandsLayout->addWidget(linear_);
    sandsLayout->addWidget(maximum_);
    Watch(linear_);
    Watch(maximum_);

    auto* printing = new QGroupBox(QObject::tr("Printing Options"));
    auto* printingGrid = new QGridLayout(printing);
    AddFields(*printingGrid, kOutputIncrement);
    printingGrid->setColumnStretch(2, 1);

    auto* plot = new QGroupBox(QObject::tr("Plot Options"));
    auto* plotGrid = new QGridLayout(plot);
    plotGrid->addWidget(useElevation_, 0, 0, 1, 3);
    // Kept so that UpdateEnabling can enable this field only while the elevation check box is
    // ticked.
    elevation_ = AddField(*plotGrid, kElevation[0]);
    plotGrid->addWidget(new QLabel(QObject::tr("Note: Labels will be updated after analysis is completed.")),
                        plotGrid->rowCount(), 0, 1, 3);
    plotGrid->setColumnStretch(2, 1);
    Watch(useElevation_);

    auto* editorBox = new QGroupBox(QObject::tr("Text Editor Options"));
    auto* editorLayout = new QHBoxLayout(editorBox);
    auto* editorLabel = new QLabel(QObject::tr("&Text Editor:"));
    editorLabel->setBuddy(editor_);
    auto* browse = new QPushButton(QObject::tr("&Browse..."));
    // Not auto-default, so pressing Enter in the path field does not open the file dialog.
    browse->setAutoDefault(false);
    editorLayout->addWidget(editorLabel);
    editorLayout->addWidget(editor_, 1);
    editorLayout->addWidget(browse);
    connect(browse, &QPushButton::clicked, this, &TControlOptionsDialog::Browse);

    connect(tzCurves_, &TTZCurvesBox::Edited, this, [this] { MarkChanged(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sands);
    layout->addWidget(printing);
    layout->addWidget(plot);
    layout->addWidget(editorBox);
    layout->addWidget(tzCurves_);
    AddCloseButton(*this, *layout, [this] { CloseWindow(); });
  }

 protected:
  void LoadExtras(const TProgramData& project) override {
    // IMOD 1 selects linear interpolation and any other value selects maximum values; storing
    // writes only 1 or 0.
    linear_->setChecked(project.IMOD == 1);
    maximum_->setChecked(project.IMOD != 1);
    useElevation_->setChecked(project.UseElevation == 1);
    editor_->setText(ReadWordProcessor());
    tzCurves_->Load(project);
  }
  bool StoreExtras(TProgramData& project) override {
    project.IMOD = linear_->isChecked() ? 1 : 0;
    project.UseElevation = useElevation_->isChecked() ? 1 : 0;
    tzCurves_->Store(project);
    // The editor setting is written only when it differs from what is stored, so storing an
    // untouched window leaves it alone.
    if (editor_->text() != ReadWordProcessor()) WriteWordProcessor(editor_->text());
    return true;
  }
  void UpdateEnabling() override { EnableField(elevation_, useElevation_->isChecked()); }

 private:
  void Browse() {
    // The dialog starts at the current path; cancelling returns an empty name, which leaves the
    // text unchanged.
    const QString file = QFileDialog::getOpenFileName(this, QObject::tr("Text Editor"), editor_->text(),
                                                      QObject::tr("Programs (*)"));
    if (!file.isEmpty()) editor_->setText(file);
  }

  QRadioButton* linear_;
  QRadioButton* maximum_;
  QCheckBox* useElevation_;
  TDataEdit* elevation_ = nullptr;
  QLineEdit* editor_;
  TTZCurvesBox* tzCurves_;
};

class TPrintTZCurvesDialog : public TInputDialog {
 public:
  explicit TPrintTZCurvesDialog(TProjectSession& session)
      : TInputDialog(session, QObject::tr("Option of Printing t-z Curves")),
        tzCurves_(new TTZCurvesBox(session, QString())) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tzCurves_);
    AddCloseButton(*this, *layout, [this] { CloseWindow(); });
    connect(tzCurves_, &TTZCurvesBox::Edited, this, [this] { MarkChanged(); });
  }

 protected:
  void LoadExtras(const TProgramData& project) override { tzCurves_->Load(project); }
  bool StoreExtras(TProgramData& project) override {
    tzCurves_->Store(project);
    return true;
  }

 private:
  TTZCurvesBox* tzCurves_;
};

}  // namespace

QWidget* CreateProjectTitleWindow(TProjectSession& session) { return new TProjectTitleDialog(session); }
QWidget* CreateControlOptionsWindow(TProjectSession& session) { return new TControlOptionsDialog(session); }
QWidget* CreatePrintTZCurvesWindow(TProjectSession& session) { return new TPrintTZCurvesDialog(session); }

}  // namespace orvex::gui
