// Reading an exported workbook back in tests: its parts through `unzip -p`,
// and the few XML facts the suites check.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orvex::test {

// The text of one part of the workbook ("xl/workbook.xml"); empty when missing.
std::string WorkbookPart(const std::filesystem::path& xlsx, const std::string& part);
// The names of the workbook's parts.
std::vector<std::string> WorkbookParts(const std::filesystem::path& xlsx);
// Every value of attribute `attribute` of the elements named `element`, in order.
std::vector<std::string> Attributes(const std::string& xml, const std::string& element,
                                    const std::string& attribute);
// How often `text` occurs in `xml`.
int Occurrences(const std::string& xml, const std::string& text);
// The output of a shell command, or an empty string.
std::string CommandOutput(const std::string& command);

}  // namespace orvex::test

namespace orvex::test {

// The value of cell `ref` ("B3") of a worksheet's XML: a shared string is
// looked up in `sharedStrings` (the text of xl/sharedStrings.xml), a number
// is returned as written; empty when the cell is missing.
std::string CellText(const std::string& sheetXml, const std::string& sharedStrings, const std::string& ref);
// The column letters of a 0-based column index: 0 "A", 26 "AA".
std::string ColumnName(int column);

}  // namespace orvex::test

namespace orvex::test {

// The names of the workbook's sheets, in order (xl/workbook.xml).
std::vector<std::string> SheetNames(const std::filesystem::path& xlsx);
// The XML of the sheet named `name`, found through the workbook's relations.
std::string SheetXml(const std::filesystem::path& xlsx, const std::string& name);

}  // namespace orvex::test
