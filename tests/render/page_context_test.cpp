// The header and footer of printed pages, and the default PDF's name.
#include "page_context.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <filesystem>

namespace orvex::render {
namespace {

namespace fs = std::filesystem;

TEST(PageContext, TextsNameTheProjectTheFileTheDateAndThePage) {
  const TPageTexts texts = PageTexts({"  Pier 7, north abutment ", "/jobs/pier7.ox8d", "2026-12-13"}, 2, 3);
  EXPECT_EQ(texts.headerLeft, "Pier 7, north abutment");
  EXPECT_EQ(texts.headerRight, "/jobs/pier7.ox8d");
  EXPECT_EQ(texts.footerLeft, "2026-12-13");
  EXPECT_EQ(texts.footerRight, "Page 2 of 3");
  const TPageTexts blank = PageTexts({" ", "", "2026-12-13"}, 1, 1);
  EXPECT_EQ(blank.headerLeft, "(untitled)");
  EXPECT_EQ(blank.headerRight, "(not saved)");
  EXPECT_EQ(TodayText().size(), 10u);  // yyyy-mm-dd
}

TEST(PageContext, DefaultPdfIsTheProjectsNameBesideIt) {
  EXPECT_EQ(DefaultPdfPath("/jobs/pier7.ox8d", "pltSkin"), fs::path("/jobs/pier7.pdf"));
  EXPECT_EQ(DefaultPdfPath("/jobs/pier.7.ox8d", "pltSkin"), fs::path("/jobs/pier.7.pdf"));
  EXPECT_EQ(DefaultPdfPath("/jobs/pier7", "pltSkin"), fs::path("/jobs/pier7.pdf"));
  EXPECT_EQ(DefaultPdfPath("", "pltSkin"), fs::path("pltSkin.pdf"));  // not saved yet
}

// Header and footer take a strip at the top and the bottom; the drawing gets
// the room between, untouched.
TEST(PageContext, DrawingGetsTheRoomBetweenHeaderAndFooter) {
  const double ppi = 150;
  QImage image(static_cast<int>(6.5 * ppi), static_cast<int>(9 * ppi), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const QRectF page(0, 0, image.width(), image.height());
  const QRectF room = PaintPageContext(painter, page, ppi, {"Pier 7", "/jobs/pier7.ox8d", "2026-12-13"}, 1, 1);
  painter.fillRect(room, QColor(230, 230, 255));
  painter.end();
  QDir().mkpath(ORVEX_GRAPH_SCREENSHOT_DIR);
  image.save(QString::fromStdString((fs::path(ORVEX_GRAPH_SCREENSHOT_DIR) / "printed_page_context.png").string()));

  EXPECT_TRUE(page.contains(room));
  EXPECT_GT(room.height(), 0.9 * page.height());
  const auto inked = [&image](double top, double bottom) {
    for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == qRgb(0, 0, 0) || qGray(image.pixel(x, y)) < 100) return true;
    return false;
  };
  EXPECT_TRUE(inked(0, room.top())) << "header";
  EXPECT_TRUE(inked(room.bottom(), image.height())) << "footer";
  // Text at both ends of the header: the title on the left, the file on the right.
  const auto inkedColumns = [&image](int left, int right, double bottom) {
    for (int y = 0; y < static_cast<int>(bottom); ++y)
      for (int x = left; x < right; ++x)
        if (qGray(image.pixel(x, y)) < 100) return true;
    return false;
  };
  EXPECT_TRUE(inkedColumns(0, image.width() / 4, room.top() - ppi / 20));
  EXPECT_TRUE(inkedColumns(3 * image.width() / 4, image.width(), room.top() - ppi / 20));
}

}  // namespace
}  // namespace orvex::render
