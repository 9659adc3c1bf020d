/*
 * Shows a text file read-only in an MDI child window, with find, copy and print. Load reads the
 * whole file and converts it with EightBitText before display; FindNext searches forward from the
 * text cursor and wraps to the top once; ShowTextViewer reuses the window already showing the same
 * path and reloads it. path_, set by Load, names the file for the title, the status line, the
 * print job and the reuse test.
 */
#include "main/text_viewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/child_windows.h"
#include "title_text.h"

namespace orvex::gui {

TTextViewer::TTextViewer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TTextViewer"));
  text_ = new QPlainTextEdit(this);
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Lines are not wrapped, so columns laid out in the fixed-pitch font stay aligned.
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

  auto* findLabel = new QLabel(tr("F&ind:"), this);
  find_ = new QLineEdit(this);
  findLabel->setBuddy(find_);
  auto* next = new QPushButton(tr("Find &Next"), this);
  auto* copy = new QPushButton(tr("&Copy"), this);
  auto* print = new QPushButton(tr("&Print..."), this);
  status_ = new QLabel(this);
  for (QPushButton* button : {next, copy, print}) button->setAutoDefault(false);
  connect(find_, &QLineEdit::returnPressed, this, &TTextViewer::FindNext);
  connect(next, &QPushButton::clicked, this, &TTextViewer::FindNext);
  // Copies the selection, or the whole text when nothing is selected.
  connect(copy, &QPushButton::clicked, this, [this] {
    // After a copy with nothing selected, the whole text stays selected.
    if (!text_->textCursor().hasSelection()) text_->selectAll();
    text_->copy();
  });
  connect(print, &QPushButton::clicked, this, &TTextViewer::Print);
  auto* findKey = new QShortcut(QKeySequence::Find, this);
  // The shortcuts answer only while focus is inside this viewer, so with several viewers open only
  // the focused one reacts.
  findKey->setContext(Qt::WidgetWithChildrenShortcut);
  connect(findKey, &QShortcut::activated, this, [this] {
    find_->setFocus();
    find_->selectAll();
  });
  auto* nextKey = new QShortcut(QKeySequence::FindNext, this);
  nextKey->setContext(Qt::WidgetWithChildrenShortcut);
  connect(nextKey, &QShortcut::activated, this, &TTextViewer::FindNext);

  auto* bar = new QHBoxLayout;
  bar->addWidget(findLabel);
  bar->addWidget(find_, 1);
  bar->addWidget(next);
  bar->addSpacing(12);
  bar->addWidget(copy);
  bar->addWidget(print);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(text_, 1);
  layout->addWidget(status_);
  resize(760, 560);
}

bool TTextViewer::Load(const QString& path) {
  // path_ and the title are set before reading, so a failed read still names its file and
  // ShowTextViewer can find this window again by its path.
  path_ = path;
  setWindowTitle(tr("%1 (read-only)").arg(QFileInfo(path).fileName()));
  status_->setText(QDir::toNativeSeparators(path));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    // Old text is cleared on failure so the window does not show another file's content under this
    // path.
    text_->clear();
    status_->setText(tr("%1 could not be read: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
  }
  const QByteArray bytes = file.readAll();
  // The raw bytes go through EightBitText first; QString::fromStdString then reads its result as
  // UTF-8.
  const std::string text = frontend::EightBitText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  text_->setPlainText(QString::fromStdString(text));
  return true;
}

bool TTextViewer::FindNext() {
  const QString wanted = find_->text();
  if (wanted.isEmpty()) return false;
  // find searches forward from the current cursor and selects the match, so repeated calls step
  // through the occurrences.
  if (text_->find(wanted)) {
    // A hit puts the path back in the status line after an earlier "not found".
    status_->setText(QDir::toNativeSeparators(path_));
    return true;
  }
  // Past the end: once more from the top.
  QTextCursor cursor = text_->textCursor();
  // Starting again from the top finds a match that lies only above the cursor; when there is none
  // at all, the cursor is left at the top.
  cursor.movePosition(QTextCursor::Start);
  text_->setTextCursor(cursor);
  const bool found = text_->find(wanted);
  status_->setText(found ? QDir::toNativeSeparators(path_) : tr("\"%1\" was not found.").arg(wanted));
  return found;
}

TTextViewer* ShowTextViewer(QMdiArea& area, const QString& path) {
  // Viewers match on the exact path string, so two spellings of the same file open two windows.
  const auto isThisFile = [&path](QWidget* widget) {
    auto* viewer = qobject_cast<TTextViewer*>(widget);
    return viewer != nullptr && viewer->Path() == path;
  };
  // A new viewer is created only when no existing window matches.
  QMdiSubWindow* window = ShowChildWindow(area, isThisFile, [] { return new TTextViewer; });
  auto* viewer = qobject_cast<TTextViewer*>(window->widget());
  // Read again: a run may have written the file anew since it was shown.
  viewer->Load(path);
  return viewer;
}

void TTextViewer::Print() {
  QPrinter printer(QPrinter::HighResolution);
  // The print job is named after the file, without its directory.
  printer.setDocName(QFileInfo(path_).fileName());
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The whole document is laid out on the printer's pages, not just the visible part.
  text_->print(&printer);
}

}  // namespace orvex::gui
