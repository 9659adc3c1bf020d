// The layer grid's model: one row per layer of the soil layer table D, with
// the columns the layer dialog shows (layer, criterion, bottom depth, the two
// resistance limits and, under LRFD design, the two resistance factors) and
// their two-line headings in the project's unit system. It holds no values of
// its own; the dialog's cell controls edit D and the model only tells the
// view what is there.
#pragma once

#include <QAbstractTableModel>

namespace orvex::frontend {
class TGridTable;
}

namespace orvex::gui {

class TSoilLayersModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Grid columns.
  enum Column : int { kLayer, kCriterion, kDepth, kSideLimit, kEndLimit, kSideFactor, kEndFactor };

  explicit TSoilLayersModel(frontend::TGridTable& d, QObject* parent = nullptr);

  // Re-reads D's shape, the design method (LRFD adds the factor columns) and
  // the unit system of the headings.
  void Reset(bool lrfd, int units);
  bool Lrfd() const { return lrfd_; }
  int Units() const { return units_; }

  // The column of D behind grid column `column`, or -1 for the layer label.
  static int TableColumn(int column);
  // The unit tokens of a value column ("L2", "F/L2^2"; "" for the factors).
  static const char* UnitsOf(int column);
  // The width of a grid column on a 96-pixels-per-inch screen.
  static int BaseWidth(int column);
  // The data file item whose range a value typed into `column` must meet.
  static const char* RangeOf(int column);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  frontend::TGridTable& d_;
  bool lrfd_ = false;
  int units_ = 1;
};

}  // namespace orvex::gui
