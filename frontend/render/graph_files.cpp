/*
 * Turns graphs into file bytes. RenderGraphImage paints a graph onto a QImage, WithColourDepth
 * reduces its colours, SaveGraphFile picks SVG, PNG or BMP by the extension, and WriteGraphsPdf
 * puts one graph on each page. Each writer first encodes the whole file into an in-memory buffer
 * and passes the bytes to frontend::ReplaceFileContents only at the end. A painting or encoding
 * error is therefore raised before the file is touched.
 */
#include "graph_files.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "file_replace.h"

namespace orvex::render {

namespace {

// Converts ppi into the dots per metre that QImage stores; for example, 72 ppi gives 2835.
constexpr double kInchesPerMetre = 39.37007874;

void Replace(const std::filesystem::path& file, const QByteArray& bytes) {
  try {
    // The write error is rethrown as EGraphFileError with the same text, so callers of this file
    // handle one exception type.
    frontend::ReplaceFileContents(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const frontend::EFileWriteError& e) {
    throw EGraphFileError(e.what());
  }
}

// The sixteen colours of the classic palette: every curve colour is one of them.
QList<QRgb> SixteenColours() {
  return {qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
          qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
          qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0),   qRgb(255, 255, 0),
          qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

std::string Lower(std::string s) {
  // The cast to unsigned char keeps std::tolower defined for bytes above 127. Extensions compare
  // without regard to case, so PLOT.PNG is accepted.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

QSize TImageAttributes::Pixels() const {
  // Example: the default 6 × 4 inches at 72 ppi gives 432 × 288 pixels.
  return {static_cast<int>(std::lround(ppi * widthInches)), static_cast<int>(std::lround(ppi * heightInches))};
}

QImage RenderGraphImage(const frontend::TGraphPlot& graph, const TGraphView& view, QSize pixels,
                        double ppi, const TPaintStyle& style, double devicePixelRatio) {
  const QSize device(static_cast<int>(std::lround(pixels.width() * devicePixelRatio)),
                     static_cast<int>(std::lround(pixels.height() * devicePixelRatio)));
  // A zero or negative size would make a null image, and it is reported with the same
  // out-of-memory message.
  if (device.width() <= 0 || device.height() <= 0) throw EGraphFileError(kNotEnoughMemory);
  QImage image(device, QImage::Format_RGB32);
  if (image.isNull()) throw EGraphFileError(kNotEnoughMemory);
  // With the ratio set, the painter below works in logical pixels, so the rectangle of `pixels`
  // covers the whole device image.
  image.setDevicePixelRatio(devicePixelRatio);
  const int dotsPerMetre = static_cast<int>(std::lround(ppi * kInchesPerMetre));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  QPainter painter(&image);
  TGraphPainter(graph, view, style).paint(painter, QRect(QPoint(0, 0), pixels));
  return image;
}

QImage WithColourDepth(const QImage& image, TColourDepth colours) {
  switch (colours) {
    case TColourDepth::kBlackAndWhite:
      // Threshold rather than error diffusion: each pixel goes to the nearer of black and white,
      // with no dither pattern.
      return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    case TColourDepth::k16Colours:
      // Indexed8 with this sixteen-entry table maps each pixel to one of those colours.
      return image.convertToFormat(QImage::Format_Indexed8, SixteenColours(), Qt::ThresholdDither);
    case TColourDepth::k256Colours:
      // Without a table, Qt chooses the 256-entry palette itself.
      return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    case TColourDepth::kHighColour:
      return image.convertToFormat(QImage::Format_RGB16);
    case TColourDepth::kTrueColour:
      return image.convertToFormat(QImage::Format_RGB888);
  }
  // Reached only for a value outside the enumerators; the image is returned unchanged.
  return image;
}

void SaveGraphFile(const frontend::TGraphPlot& graph, const TGraphView& view,
                   const std::filesystem::path& file, const TImageAttributes& attributes,
                   const TPaintStyle& style) {
  const std::string extension = Lower(file.extension().string());
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (extension == ".svg") {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(attributes.ppi);
    svg.setSize(attributes.Pixels());
    // The view box matches the size, so one SVG user unit is one painted pixel.
    svg.setViewBox(QRect(QPoint(0, 0), attributes.Pixels()));
    svg.setTitle(QString::fromStdString(graph.Caption()));
    // The painter is scoped to this branch, and its end finishes the SVG output before the buffer
    // is closed.
    QPainter painter(&svg);
    TGraphPainter(graph, view, style).paint(painter, QRect(QPoint(0, 0), attributes.Pixels()));
  } else if (extension == ".png" || extension == ".bmp") {
    const QImage image = WithColourDepth(
        RenderGraphImage(graph, view, attributes.Pixels(), attributes.ppi, style), attributes.colours);
    // Conversion can also fail for lack of memory.
    if (image.isNull()) throw EGraphFileError(kNotEnoughMemory);
    if (!image.save(&buffer, extension == ".png" ? "PNG" : "BMP"))
      throw EGraphFileError(file.string() + ": the image could not be encoded");
  } else {
    // Also reached for a name without an extension; nothing has been written by this point.
    throw EGraphFileError(file.string() + ": expected a file name ending in .png, .svg or .bmp");
  }
  buffer.close();
  Replace(file, bytes);
}

void WriteGraphsPdf(const std::vector<const frontend::TGraphPlot*>& graphs,
                    const std::filesystem::path& file) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    // Example: Letter landscape minus half-inch margins is 10 × 7.5 inches, so each page paints
    // into 3000 × 2250 pixels.
    pdf.setResolution(300);
    pdf.setTitle(QString::fromStdString(file.stem().string()));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                  QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
    QPainter painter(&pdf);
    bool first = true;
    for (const frontend::TGraphPlot* graph : graphs) {
      // Every graph after the first opens a new page, so a skipped graph still keeps its page and
      // pages stay one per graph.
      if (!first) pdf.newPage();
      first = false;
      const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
      const std::optional<TGraphView> view = FullView(*graph);
      if (!view) continue;  // nothing to scale: the page stays blank
      // The painter's origin is the corner of the margins' paint rectangle, so the target
      // rectangle starts at (0, 0).
      TGraphPainter(*graph, *view, {.captionAsTitle = true})
          .paint(painter, QRect(QPoint(0, 0), page.size()));
    }
  }
  // The scope above has ended the painter and the writer, which completes the PDF in the buffer
  // before the bytes are taken.
  buffer.close();
  Replace(file, bytes);
}

}  // namespace orvex::render
