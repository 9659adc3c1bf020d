// Editing the soil profile held in the soil layer table D: adding, inserting
// and deleting layers within the one layer limit, changing a layer's
// criterion with the carry-over of its values, and the numeric access to a
// parameter cell whatever its column class.
//
// Inserting and deleting move whole rows of D, each with its own parameter
// table, so a layer keeps every value it had (the preconsolidation stress
// exponent of a sand layer included) wherever it moves.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data_file_layout.h"
#include "grid_table.h"

namespace orvex::frontend {

// The most layers a profile can hold: the number the engine analyses. The
// layer dialog, D's row limit and the data-file check all use this one.
inline constexpr int kMaxSoilLayers = orvex::kMaxLayers;

// A layer that would go beyond kMaxSoilLayers.
class ELayerLimitError : public std::runtime_error {
 public:
  ELayerLimitError();
};

// "A soil profile holds at most 29 layers, the most the analysis takes."
std::string LayerLimitMessage();

// What to tell the user who opens a profile of `layers` layers when the
// engine analyses fewer: every layer stays, and how to bring it within the
// limit. Nothing for a profile within the limit.
std::optional<std::string> LayerCountNotice(int layers);

bool CanAddLayer(const TGridTable& d);

// Appends a new sand layer (depth, limits 0, resistance factors 1) and
// returns its row. ELayerLimitError at the limit, nothing changed.
int AddLayer(TGridTable& d);
// Inserts a new sand layer at `row` (0-based); the layers from `row` down move
// one lower with all their values. ELayerLimitError at the limit.
void InsertLayer(TGridTable& d, int row);
// Removes layer `row`; the layers below move one up with all their values.
void DeleteLayer(TGridTable& d, int row);

// Gives layer `row` the criterion `code` (1..9): a fresh parameter table of
// that criterion, filled from the old one wherever both have a column of the
// same quantity (layer_edit_carry_over.h). The same code changes nothing.
void ChangeCriterion(TGridTable& d, int row, int code);

// The quantities of layer `row` that changing its criterion to `code` would
// clear: those holding a value other than 0 at the top or the bottom of the
// layer for which the new criterion has no column. The sand procedure and
// the interface condition are choices every such layer holds, not values
// the user typed, and are not listed. Empty for the same code.
std::vector<std::string> ValuesClearedByChange(const TGridTable& d, int row, int code);

// The value of a cell of an integer, enumeration or float column as a number.
long double CellNumber(const TGridTable& table, int col, int row);
// Stores `value` in a float column, or rounded in an integer or enumeration column.
void SetCellNumber(TGridTable& table, int col, int row, long double value);
bool IsIntegerColumn(const TGridTable& table, int col);

}  // namespace orvex::frontend
