// TProgramData: the scalar data of one project, together with the main
// window's grid tables (TMainTables) that hold its soil layers and t-z depths.
// Every stored value is in the project's current unit system (fUnits: 1
// English, 2 SI); the unit of each field is given beside it as English | SI.
//
// A project is made new (Create), read from a data file (CreateFromFile) or
// built field by field in code; Save writes it (data_file_writer.h).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main_tables.h"

namespace orvex::frontend {

class TProgramData {
 public:
  // A fresh project in which every field is zero or empty, as reading starts
  // from; the tables are left as they are.
  explicit TProgramData(TMainTables& tables);
  TProgramData(const TProgramData&) = delete;
  TProgramData& operator=(const TProgramData&) = delete;

  // A new project with the defaults of every field, English units, one soil
  // layer and one t-z depth, marked unchanged.
  static std::unique_ptr<TProgramData> Create(TMainTables& tables);

  // The open dialog's file types.
  enum FileFilter : int { kCurrentFormat = 1, kFormat2012 = 2, kFormat60 = 3 };
  struct ReadResult {
    std::unique_ptr<TProgramData> project;
    // The reason reading stopped early, if it did. The project then holds
    // what was read up to that point.
    std::optional<std::string> error;
    // Where reading stopped (from 1; 0 when no line or item applies).
    int errorLine = 0;
    int errorItem = 0;
    // What the user must know about a project read whole, said once when it
    // is opened (more layers than the analysis takes).
    std::optional<std::string> notice;
  };
  // A project read from `fileName` with the reader of `filter`: the current
  // format (1), the 2012 format (2) or the 6.0 format (3).
  static ReadResult CreateFromFile(TMainTables& tables, const std::filesystem::path& fileName, int filter);

  // Writes the data file FileName (see data_file_writer.h) and marks the
  // project unchanged. Raises EFileWriteError; the old file is then intact.
  void Save();

  // Switches the unit system (values below 1 act as 1, above 2 as 2),
  // converting every length, load, modulus and settlement field and every
  // table; open dialogs are then told through the units observers.
  void SetUnits(int value);
  // The design-chart settlements 0.1, 0.25, 0.5, 0.75, 1, ... in (or m).
  void InitPDSET();

  // Changed when the window's flag is set or any table reports a change.
  bool Changed() const;
  // Unchanged clears the window's flag and every table's; changed sets only
  // the window's flag.
  void SetChanged(bool changed);

  // Observers told after every SetUnits, so that open dialogs can reload.
  int AddUnitsObserver(std::function<void()> observer);
  void RemoveUnitsObserver(int id);

  TMainTables& Tables() const { return *tables_; }

  // ---- Fields, in the order of the data file's records ------------------
  int32_t fUnits = 0;          // 1 English, 2 SI
  std::string FileName;        // full path of the data file
  std::string Title;           // one line, at most 80 characters
  long double PINC = 0;        // output depth increment, ft | m
  int32_t PrintTZCurves = 0;   // 1: print generated t-z curves at TblTZDepth's depths
  int32_t METHOD = 0;          // 1 design load given (LPD), 2 shaft length given (PD)
  int32_t KCYCL = 0;           // 1 compression, 2 uplift
  long double RCYCL = 0;       // uplift reduction factor, 0 to 1
  long double DSTART = 0;      // minimum shaft diameter, ft | m
  long double DIALIM = 0;      // maximum shaft diameter (0 = minimum), ft | m
  long double RATIO = 0;       // base to shaft diameter (0 = straight shaft)
  long double BELANGL = 0;     // bell angle to the vertical, degrees
  long double TOPLENG = 0;     // upper exclusion zone, ft | m
  long double BS = 0;          // bottom exclusion zone, ft | m
  long double EPILE = 0;       // shaft modulus, lbs/in^2 | kN/m^2
  long double WTD = 0;         // water table depth, ft | m
  long double PD = 0;          // proposed (maximum) shaft length, ft | m
  long double PDMIN = 0;       // minimum shaft length, ft | m
  long double PDINCR = 0;      // shaft length increment, ft | m
  long double DIAMINCR = 0;    // shaft diameter increment, ft | m
  int32_t NPOINTPD = 0;        // defined settlements in use, 1 to 10
  std::array<long double, 10> PDSETT{};  // defined settlements, in | m
  long double FST = 0;         // factor of safety on side friction
  long double FSB = 0;         // factor of safety on base capacity
  long double LPD = 0;         // design load, tons | kN
  long double ValElevation = 0;  // elevation of the shaft top, ft | m
  int32_t UseElevation = 0;    // 1: depth axes of graphs show elevation
  int32_t ID2 = 0;             // result flag; 0 for a profile with a rock layer (types 4-7)
  int32_t IPENT = 0;           // 1: multiple shaft lengths for the one diameter
  int32_t IChart = 0;          // 1: design charts
  int32_t IMOD = 0;            // end bearing in sands: 1 growing to 10 diameters, 0 full at any depth
  int32_t NLRFD = 0;           // 1 LRFD, 2 factors of safety (0 after a 6.0-format file)
  int32_t Yesnewversion = 0;   // 0 only for an unsaved project read from a 6.0-format file

  // A layer's top parameter line may give QS, QB, RS or RB another value than
  // its bottom line, whose value the soil layer table holds. The top line's
  // own value is kept here so that saving does not change it; it is written
  // only while the layer keeps its parameter table and the table still holds
  // the bottom line's value as read (see top_line_values.h).
  struct TTopLineValue {
    const TGridTable* layerTable;  // the layer's parameter table when read
    int identifier;                // and its identifier, against a reused address
    int column;                    // kMaxSideFriction … kEndResistanceFactor of D
    long double top;               // the top line's value
    long double bottom;            // the bottom line's value, as D held it when read
  };
  std::vector<TTopLineValue> TopLineValues;

 private:
  TMainTables* tables_;
  std::vector<std::pair<int, std::function<void()>>> unitsObservers_;
  int nextObserverId_ = 1;
};

}  // namespace orvex::frontend
