// What every printed or PDF page carries besides its drawing: the project's
// title and file name in a header, the date and the page number in a footer,
// so that a sheet found on a desk says where it came from.
#pragma once

#include <QRectF>
#include <filesystem>
#include <string>

class QPainter;

namespace orvex::frontend {
class TProgramData;
}

namespace orvex::render {

struct TPageContext {
  std::string title;     // the project's title; "(untitled)" when blank
  std::string fileName;  // the project's data file; "(not saved)" when none
  std::string date;      // as printed, e.g. "2026-12-13"
};

struct TPageTexts {
  std::string headerLeft, headerRight, footerLeft, footerRight;
};

// The context of pages printed today from `project`.
TPageContext PageContextOf(const frontend::TProgramData& project);

// The four texts of page `page` of `pages`.
TPageTexts PageTexts(const TPageContext& context, int page, int pages);

// Draws the header and footer on `page` at `ppi` (a thin rule under the
// header and over the footer) and returns the room left between them for
// the page's drawing.
QRectF PaintPageContext(QPainter& painter, const QRectF& page, double ppi, const TPageContext& context, int pageNumber,
                        int pages);

// The default PDF of a project: its name with ".pdf", beside its data file;
// `fallback` with ".pdf" in the current folder for a project not yet saved.
std::filesystem::path DefaultPdfPath(const std::string& projectFile, const std::string& fallback);

// Today's date as pages print it (ISO 8601: the same in every locale).
std::string TodayText();

}  // namespace orvex::render
