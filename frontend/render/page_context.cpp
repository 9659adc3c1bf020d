/*
 * Builds the header and footer texts of a printed or PDF page and paints them. PageContextOf
 * captures a project's title and file name with today's date, and PageTexts turns that context
 * into four strings for one page, with placeholders for a blank title or file name.
 * PaintPageContext draws those texts inside save/restore, so the caller's pen and font come back
 * unchanged. It returns the rectangle left between the two rules for the page's drawing.
 */
#include "page_context.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "program_data.h"

namespace orvex::render {

namespace {

// Strips spaces and tabs from both ends only, so a title of "  \t" counts as blank; " ab " gives
// first 1 and last 2, so substr(1, 2) is "ab".
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TPageContext PageContextOf(const frontend::TProgramData& project) {
  return {project.Title, project.FileName, TodayText()};
}

TPageTexts PageTexts(const TPageContext& context, int page, int pages) {
  const std::string title = Trimmed(context.title);
  const std::string file = Trimmed(context.fileName);
  return {title.empty() ? "(untitled)" : title, file.empty() ? "(not saved)" : file, context.date,
          "Page " + std::to_string(page) + " of " + std::to_string(pages)};
}

QRectF PaintPageContext(QPainter& painter, const QRectF& page, double ppi, const TPageContext& context, int pageNumber,
                        int pages) {
  const TPageTexts texts = PageTexts(context, pageNumber, pages);
  painter.save();
  QFont font(QStringLiteral("Serif"));
  // Nine points at `ppi`, whatever the device takes a point to be.
  font.setPixelSize(std::max(1, static_cast<int>(ppi * 9 / 72 + 0.5)));
  painter.setFont(font);
  // The rule width scales with resolution: 1 px at 96 ppi, 4 px at 600 ppi.
  painter.setPen(QPen(Qt::black, std::max(1.0, ppi / 150)));
  // The height is measured against the painter's device, so it matches a printer's resolution
  // rather than the screen's.
  const double line = QFontMetricsF(font, painter.device()).height();
  const double gap = line / 2;
  const QRectF header(page.left(), page.top(), page.width(), line);
  const QRectF footer(page.left(), page.bottom() - line, page.width(), line);
  // The file name may be long: it gives way to the title on the left.
  const double half = page.width() / 2 - gap;
  const QFontMetricsF metrics(font, painter.device());
  // ElideLeft keeps the end of the path, where the file's name is, and caps it at half the width
  // less the gap.
  const QString file = metrics.elidedText(Text(texts.headerRight), Qt::ElideLeft, half);
  // The title gets whatever width the file name leaves: on a 600 px page with a gap of 6, a file
  // name 100 px wide leaves the title 494 px.
  const QString title = metrics.elidedText(Text(texts.headerLeft), Qt::ElideRight, page.width() - gap - metrics.horizontalAdvance(file));
  painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, title);
  painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter, file);
  painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, Text(texts.footerLeft));
  painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, Text(texts.footerRight));
  // Each rule sits half a gap outside the text line, so the drawing area, starting a full gap
  // away, never touches it.
  painter.drawLine(QPointF(page.left(), header.bottom() + gap / 2), QPointF(page.right(), header.bottom() + gap / 2));
  painter.drawLine(QPointF(page.left(), footer.top() - gap / 2), QPointF(page.right(), footer.top() - gap / 2));
  painter.restore();
  // With a page 1000 high, a line of 20 and a gap of 10, the room starts 30 below the top and is
  // 940 high.
  return QRectF(page.left(), header.bottom() + gap, page.width(), footer.top() - gap - header.bottom() - gap);
}

std::filesystem::path DefaultPdfPath(const std::string& projectFile, const std::string& fallback) {
  // For a blank project file the result is a bare relative name, so it resolves against the
  // current folder.
  if (Trimmed(projectFile).empty()) return std::filesystem::path(fallback + ".pdf");
  std::filesystem::path pdf(projectFile);
  // Only the last extension is replaced, and a name without one gets ".pdf" appended; the folder
  // part is kept.
  pdf.replace_extension(".pdf");
  return pdf;
}

std::string TodayText() { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }

}  // namespace orvex::render
