// The six pages of the layer data dialog, declared once: which criteria each
// page serves and its title for each, its fields (caption, units, the
// parameter-table column they edit) and its notes. The dialog builds every
// page from this table; no page is written out by hand.
#pragma once

#include <vector>

namespace orvex::gui {

// A note under the fields; a sand note shows only with the procedures it
// names (a bit per procedure code: 1 Ko, 2 Beta, 4 Chen and Kulhawy).
struct TSoilNote {
  const char* text;
  int sandMethods = 7;
};

struct TSoilField {
  const char* caption;
  const char* units;  // unit tokens; "" for a plain number
  int column;         // of the layer's parameter table
  const char* range;  // the data file item whose range a typed value must meet ("" for none)
  bool hidden = false;
  bool conditionList = false;  // the interface condition: lists of "1" to "4"
};

struct TSoilPage {
  const char* tab;
  std::vector<std::pair<int, const char*>> titles;  // criterion code and the title it shows
  std::vector<TSoilField> fields;
  std::vector<TSoilNote> notes;
  bool sandMethods = false;  // the "Side Friction Procedure" group
};

const std::vector<TSoilPage>& SoilPages();

// The index in SoilPages() of the page of criterion `code`, or -1.
int SoilPageOf(int code);
// The title page `page` shows for `code`.
const char* SoilPageTitle(const TSoilPage& page, int code);

}  // namespace orvex::gui
