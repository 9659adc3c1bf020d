#include "views/elevation_view.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/project_session.h"
#include "common/user_message.h"
#include "page_context.h"
#include "program_data.h"
#include "views/found_length_shown.h"
#include "views/side_view_painter.h"

namespace orvex::gui {

namespace {
// A printed page is laid out as a screen window of this width.
constexpr int kPrintLogicalWidth = 900;
}  // namespace

TSideViewCanvas::TSideViewCanvas(QWidget* parent) : QWidget(parent) {
  setMinimumSize(320, 240);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TSideViewCanvas::SetScene(const TModelScene& scene) {
  scene_ = scene;
  update();
}

void TSideViewCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintSideView(painter, rect(), scene_, palette().color(QPalette::Base));
}

TDlgSideView::TDlgSideView(TProjectSession& session, QWidget* parent) : QWidget(parent), session_(session) {
  setWindowTitle(tr("Elevation View"));
  setObjectName(QStringLiteral("TDlgSideView"));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  bar->addWidget(new QLabel(tr("Pile Geometry"), this));
  bar->addStretch();
  auto* save = new QPushButton(tr("&Save Picture..."), this);
  auto* print = new QPushButton(tr("&Print"), this);
  bar->addWidget(save);
  bar->addWidget(print);
  layout->addLayout(bar);
  canvas_ = new TSideViewCanvas(this);
  layout->addWidget(canvas_, 1);
  connect(print, &QPushButton::clicked, this, &TDlgSideView::PrintClick);
  connect(save, &QPushButton::clicked, this, &TDlgSideView::SaveClick);
  connect(&session_, &TProjectSession::Changed, this, &TDlgSideView::Reload);
  // A run, a new project or other units change the length found for a design load.
  for (auto signal : {&TProjectSession::UnitsChanged, &TProjectSession::ProjectReplaced, &TProjectSession::ResultsChanged})
    connect(&session_, signal, this, &TDlgSideView::ReloadWithResults);
  ReloadWithResults();
}

void TDlgSideView::ReloadWithResults() {
  foundLength_ = FoundLengthShown(session_);
  Reload();
}

void TDlgSideView::Reload() {
  canvas_->SetScene(BuildModelScene(session_.Project(), nullptr, TViewFlags{}, foundLength_));
}

QImage TDlgSideView::RenderImage(const QSize& size) const {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setFont(canvas_->font());
  PaintSideView(painter, QRect(QPoint(0, 0), size), canvas_->Scene());
  return image;
}

bool TDlgSideView::SavePicture(const QString& path, QString* error) const {
  if (RenderImage(canvas_->size()).save(path, "PNG")) return true;
  if (error != nullptr) *error = tr("The picture could not be saved to\n%1").arg(QDir::toNativeSeparators(path));
  return false;
}

void TDlgSideView::PrintTo(QPrinter& printer) const {
  QPainter painter(&printer);
  if (!painter.isActive()) return;
  // The project's title, file name, the date and the page number around the drawing.
  const QRect page =
      render::PaintPageContext(painter, painter.viewport(), printer.resolution(), render::PageContextOf(session_.Project()), 1, 1)
          .toAlignedRect();
  painter.setViewport(page);
  // Lay the page out as a window of screen-like size so that the drawing
  // keeps its proportions and its text size.
  const int logicalHeight = kPrintLogicalWidth * page.height() / std::max(page.width(), 1);
  painter.setWindow(0, 0, kPrintLogicalWidth, logicalHeight);
  // Text in pixels of the window, not points of the printer.
  QFont font = canvas_->font();
  font.setPixelSize(QFontInfo(canvas_->font()).pixelSize());
  painter.setFont(font);
  PaintSideView(painter, QRect(0, 0, kPrintLogicalWidth, logicalHeight), canvas_->Scene());
}

void TDlgSideView::PrintClick() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(windowTitle());
  // A PDF is offered under the project's name, beside its data file.
  printer.setOutputFileName(QString::fromStdString(
      render::DefaultPdfPath(session_.Project().FileName, "elevation-view").string()));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PrintTo(printer);
  QApplication::restoreOverrideCursor();
}

void TDlgSideView::SaveClick() {
  QString path =
      QFileDialog::getSaveFileName(this, tr("Save Picture"), QString(), tr("PNG files (*.png)"));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
  QString error;
  if (!SavePicture(path, &error)) ShowInformation(this, error, windowTitle());
}

}  // namespace orvex::gui
