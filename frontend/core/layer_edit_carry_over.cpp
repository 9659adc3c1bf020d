#include "layer_edit_carry_over.h"

namespace orvex::frontend {

namespace {
constexpr int _ = -1;
}  // namespace

const std::vector<TCarrySlot>& CarrySlots() {
  // Criterion:                                         1  2  3  4  5  6  7  8  9
  //                                             sand clay shale rock decomp weak rock2 gsand gravel
  static const std::vector<TCarrySlot> slots{
      {"total unit weight",                           {0, 0, 0, _, 0, _, _, 0, 0}},
      {"SPT blow count",                              {2, 2, 2, _, 1, _, _, 1, 1}},
      {"friction angle",                              {1, _, _, _, _, _, _, _, _}},
      {"Ko",                                          {3, _, _, _, _, _, _, _, _}},
      {"beta",                                        {4, _, _, _, _, _, _, 2, 2}},
      // The sand procedure and the weak-rock interface condition are codes of
      // different lists, so neither is carried into the other.
      {"side-friction procedure",                     {5, _, _, _, _, _, _, _, _}, true},
      {"interface condition",                         {_, _, _, _, _, 1, _, _, _}, true},
      {"interface friction angle",                    {6, _, _, _, _, 3, _, _, _}},
      {"preconsolidation stress exponent m",          {7, _, _, _, _, _, _, _, _}},
      {"cohesion",                                    {_, 1, 1, _, _, _, _, _, _}},
      {"alpha factor",                                {_, 3, 3, _, _, _, _, _, _}},
      {"bearing capacity coefficient Nc",             {_, 4, 4, _, _, _, _, _, _}},
      {"rock compressive strength",                   {_, _, _, 0, _, 0, 0, _, _}},
      {"concrete compressive strength",               {_, _, _, 1, _, _, 1, _, _}},
      {"discontinuity spacing",                       {_, _, _, 2, _, _, 2, _, _}},
      {"discontinuity thickness",                     {_, _, _, 3, _, _, 3, _, _}},
      {"socket diameter",                             {_, _, _, 4, 4, 4, 4, _, _}},
      {"elastic modulus",                             {_, _, _, 5, 3, 5, 5, _, _}},
      {"RQD",                                         {_, _, _, 6, _, 6, 6, _, _}},
      {"Poisson's ratio",                             {_, _, _, _, 2, _, _, _, _}},
      {"concrete slump",                              {_, _, _, _, _, 2, _, _, _}},
  };
  return slots;
}

}  // namespace orvex::frontend
