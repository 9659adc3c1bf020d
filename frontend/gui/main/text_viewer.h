// TTextViewer: a text file (the report, the run-time messages, the data
// file) shown read-only inside the program, for when no text editor can be
// started: fixed-pitch, with find (Ctrl+F, F3 for the next), copy and print.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QMdiArea;
class QPlainTextEdit;

namespace orvex::gui {

class TTextViewer : public QWidget {
  Q_OBJECT

 public:
  explicit TTextViewer(QWidget* parent = nullptr);

  // Reads `path` (8-bit text: UTF-8, or else Windows-1252); false with the
  // reason in the window when it cannot be read.
  bool Load(const QString& path);
  const QString& Path() const { return path_; }

  // Selects the next occurrence of the find field's text after the cursor,
  // from the top again past the end; false when there is none.
  bool FindNext();
  void Print();

  QPlainTextEdit* Text() const { return text_; }
  QLineEdit* FindField() const { return find_; }

 private:
  QString path_;
  QPlainTextEdit* text_ = nullptr;
  QLineEdit* find_ = nullptr;
  QLabel* status_ = nullptr;
};

// Shows `path` in a viewer window of `area`: the one already showing it
// (read again), or a new one.
TTextViewer* ShowTextViewer(QMdiArea& area, const QString& path);

}  // namespace orvex::gui
