// Renders Markdown manuals to PDF at build time, with Qt's own text layout:
//   orvex_manual_pdf OUTPUT.pdf TITLE INPUT.md [APPENDIX.md ...]
// The inputs are joined in order, each appendix on a new page. The PDF is
// written to a temporary name and renamed, so a failed render never leaves a
// half-written manual behind.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

namespace {

QString ReadText(const QString& path, bool& ok) {
  QFile file(path);
  ok = file.open(QIODevice::ReadOnly | QIODevice::Text);
  return ok ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: orvex_manual_pdf OUTPUT.pdf TITLE INPUT.md [APPENDIX.md ...]\n");
    return 2;
  }
  // Text layout needs fonts but no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  const QString output = QString::fromLocal8Bit(argv[1]);
  const QString title = QString::fromLocal8Bit(argv[2]);
  QString markdown;
  for (int i = 3; i < argc; ++i) {
    bool ok = false;
    const QString text = ReadText(QString::fromLocal8Bit(argv[i]), ok);
    if (!ok) {
      std::fprintf(stderr, "orvex_manual_pdf: cannot read %s\n", argv[i]);
      return 1;
    }
    // A horizontal rule before each appendix; Qt breaks the page there.
    if (i > 3) markdown += QStringLiteral("\n\n---\n\n");
    markdown += text;
  }

  QTextDocument document;
  document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
  document.setDefaultStyleSheet(QStringLiteral(
      "h1 { font-size: 20pt; } h2 { font-size: 15pt; margin-top: 14px; } h3 { font-size: 12pt; }"
      "table { border-collapse: collapse; } th, td { padding: 3px; }"
      "code, pre { font-family: 'DejaVu Sans Mono'; font-size: 9pt; }"));
  document.setMarkdown(markdown);
  document.setMetaInformation(QTextDocument::DocumentTitle, title);

  const QString temporary = output + QStringLiteral(".part");
  {
    QPdfWriter writer(temporary);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("ORVEX 2017.8.4"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
    writer.setResolution(300);
    document.print(&writer);
  }
  QFile::remove(output);
  if (!QFile::rename(temporary, output)) {
    std::fprintf(stderr, "orvex_manual_pdf: cannot write %s\n", argv[1]);
    QFile::remove(temporary);
    return 1;
  }
  return 0;
}
