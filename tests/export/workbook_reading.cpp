/*
 * Reads an exported .xlsx back for tests by running unzip and scanning the XML text with plain
 * string searches rather than an XML parser. CommandOutput runs a shell command and collects its
 * standard output, and WorkbookPart and WorkbookParts build unzip commands on it. Attributes pulls
 * attribute values out of start tags. SheetXml chains it over xl/workbook.xml and the workbook's
 * relations part to map a sheet name to its part. CellText then reads one cell, resolving shared
 * strings through SharedString and entities through Unescaped.
 */
#include "workbook_reading.h"

#include <cstdio>
#include <sstream>

namespace orvex::test {

std::string CommandOutput(const std::string& command) {
  std::string out;
  // When popen fails nothing is read, so the result is an empty string; otherwise the output is
  // appended in 4096-byte chunks until fread returns 0.
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

std::string WorkbookPart(const std::filesystem::path& xlsx, const std::string& part) {
  // Both names are wrapped in single quotes for the shell, and stderr is discarded, so a missing
  // part gives an empty string rather than unzip's message.
  return CommandOutput("unzip -p '" + xlsx.string() + "' '" + part + "' 2>/dev/null");
}

std::vector<std::string> WorkbookParts(const std::filesystem::path& xlsx) {
  // `unzip -Z1` prints one part name per line, which the loop below splits on newlines.
  std::istringstream listing(CommandOutput("unzip -Z1 '" + xlsx.string() + "' 2>/dev/null"));
  std::vector<std::string> parts;
  for (std::string line; std::getline(listing, line);) parts.push_back(line);
  return parts;
}

std::vector<std::string> Attributes(const std::string& xml, const std::string& element,
                                    const std::string& attribute) {
  std::vector<std::string> values;
  // The trailing space means only tags that carry attributes match, and it keeps "sheet" from
  // matching "<sheets>".
  const std::string open = "<" + element + " ";
  for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
    const std::size_t end = xml.find('>', at);
    const std::string tag = xml.substr(at, end - at);
    // The leading space anchors the name, so asking for "name" does not match inside a longer
    // attribute such as "sheetname".
    const std::string key = " " + attribute + "=\"";
    const std::size_t value = tag.find(key);
    if (value == std::string::npos) continue;
    const std::size_t first = value + key.size();
    // The value runs to the next double quote and is returned with its entities still escaped.
    values.push_back(tag.substr(first, tag.find('"', first) - first));
  }
  return values;
}

int Occurrences(const std::string& xml, const std::string& text) {
  int count = 0;
  // The search resumes after each match, so matches never overlap: "aa" counts once in "aaa".
  for (std::size_t at = xml.find(text); at != std::string::npos; at = xml.find(text, at + text.size())) ++count;
  return count;
}

}  // namespace orvex::test

namespace orvex::test {

namespace {

std::string Unescaped(std::string text) {
  // "&amp;" comes last so that "&amp;lt;" becomes the literal "&lt;" and not "<".
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : kEntities) {
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), plain);
  }
  return text;
}

// The text of the index-th <si> of the shared strings.
std::string SharedString(const std::string& sharedStrings, int index) {
  std::size_t at = 0;
  // The loop passes index+1 "<si>" openings, so index 0 lands inside the first item; too few items
  // give an empty string.
  for (int i = 0; i <= index; ++i) {
    at = sharedStrings.find("<si>", at);
    if (at == std::string::npos) return {};
    at += 4;
  }
  const std::size_t end = sharedStrings.find("</si>", at);
  std::string text;
  // Every `<t>` run inside the item is concatenated, so rich text split over several runs reads as
  // one string.
  for (std::size_t t = sharedStrings.find("<t", at); t < end; t = sharedStrings.find("<t", t + 1)) {
    // The character after "<t" must be '>' or a space, which skips other elements whose names
    // start with t.
    if (sharedStrings[t + 2] != '>' && sharedStrings[t + 2] != ' ') continue;
    const std::size_t open = sharedStrings.find('>', t) + 1;
    text += sharedStrings.substr(open, sharedStrings.find("</t>", open) - open);
  }
  return Unescaped(text);
}

}  // namespace

std::string CellText(const std::string& sheetXml, const std::string& sharedStrings, const std::string& ref) {
  const std::size_t at = sheetXml.find("<c r=\"" + ref + "\"");
  if (at == std::string::npos) return {};
  const std::size_t tagEnd = sheetXml.find('>', at);
  // A self-closing cell such as `<c r="B3"/>` has no value.
  if (sheetXml[tagEnd - 1] == '/') return {};
  const std::string tag = sheetXml.substr(at, tagEnd - at);
  const std::size_t cellEnd = sheetXml.find("</c>", tagEnd);
  const std::size_t v = sheetXml.find("<v>", tagEnd);
  // A `<v>` found beyond this cell's `</c>` belongs to a later cell.
  if (v == std::string::npos || v > cellEnd) return {};
  const std::string value = sheetXml.substr(v + 3, sheetXml.find("</v>", v) - v - 3);
  // With t="s" the value is an index into the shared strings rather than the text itself.
  if (tag.find("t=\"s\"") != std::string::npos) return SharedString(sharedStrings, std::stoi(value));
  return Unescaped(value);
}

std::string ColumnName(int column) {
  std::string name;
  // Letters are a base-26 count without a zero digit. For column 27, c starts at 28: (28-1)%26 is
  // 1, giving 'B'; c becomes 1, giving 'A'; the result is "AB".
  for (int c = column + 1; c > 0; c = (c - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
  return name;
}

}  // namespace orvex::test

namespace orvex::test {

std::vector<std::string> SheetNames(const std::filesystem::path& xlsx) {
  return Attributes(WorkbookPart(xlsx, "xl/workbook.xml"), "sheet", "name");
}

std::string SheetXml(const std::filesystem::path& xlsx, const std::string& name) {
  const std::string book = WorkbookPart(xlsx, "xl/workbook.xml");
  const std::vector<std::string> names = Attributes(book, "sheet", "name");
  const std::vector<std::string> ids = Attributes(book, "sheet", "r:id");
  const std::string rels = WorkbookPart(xlsx, "xl/_rels/workbook.xml.rels");
  const std::vector<std::string> relIds = Attributes(rels, "Relationship", "Id");
  const std::vector<std::string> targets = Attributes(rels, "Relationship", "Target");
  // Names and r:ids come from the same `<sheet>` tags in document order, so equal positions belong
  // to one sheet.
  for (std::size_t s = 0; s < names.size() && s < ids.size(); ++s) {
    if (names[s] != name) continue;
    for (std::size_t r = 0; r < relIds.size() && r < targets.size(); ++r) {
      if (relIds[r] != ids[s]) continue;
      const std::string& target = targets[r];
      // Targets are relative to xl/ unless they start with "/xl/": "worksheets/sheet1.xml" and
      // "/xl/worksheets/sheet1.xml" both become "xl/worksheets/sheet1.xml".
      return WorkbookPart(xlsx, target.rfind("/xl/", 0) == 0 ? target.substr(1) : "xl/" + target);
    }
  }
  // An unknown sheet name, or one with no matching relation, gives an empty string.
  return {};
}

}  // namespace orvex::test
