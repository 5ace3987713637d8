#include "database/sizetable.h"

#include <bit>
#include <cstdint>

#include "platform/numtext.h"
#include "platform/textfile.h"

namespace sizetable {

std::string DataPath(const shell::Program& p, const std::string& file) {
  return p.Shell.DataFolder + file;
}

void LoadBinary(const std::string& path, std::span<float> cells, std::size_t rows,
                std::size_t columns, int records, int values) {
  std::string bytes;
  if (platform::ReadWholeFile(path, bytes) != platform::FileResult::Ok) return;
  std::size_t pos = 0;
  std::size_t wanted = records > 0 ? static_cast<std::size_t>(records) : 0;
  for (std::size_t r = 0; r < wanted && r < rows; ++r) {
    for (int c = 1; c <= values; ++c) {
      if (pos + 4 > bytes.size()) return;  // the file ends
      uint32_t bits = 0;
      for (int k = 0; k < 4; ++k)
        bits |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[pos + k])) << (8 * k);
      pos += 4;
      // A value beyond the row's columns is read past, never stored.
      if (static_cast<std::size_t>(c) < columns) cells[r * columns + c] = std::bit_cast<float>(bits);
    }
  }
}

int LoadText(const std::string& path, std::span<float> cells, std::size_t rows,
             std::size_t columns, int perRow) {
  std::string text;
  if (platform::ReadWholeFile(path, text) != platform::FileResult::Ok) return 0;
  // The fields, in file order.
  std::vector<std::string> fields;
  std::string field;
  for (char ch : text) {
    if (ch == ',' || ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
      if (!field.empty()) fields.push_back(field);
      field.clear();
    } else {
      field += ch;
    }
  }
  if (!field.empty()) fields.push_back(field);

  std::size_t n = 0;
  std::size_t next = 0;
  while (next < fields.size() && n < rows) {
    for (int c = 1; c <= perRow && next < fields.size(); ++c, ++next) {
      float v = static_cast<float>(platform::ReadLeadingNumber(fields[next]));
      if (static_cast<std::size_t>(c) < columns) cells[n * columns + c] = v;
    }
    ++n;
  }
  return static_cast<int>(n);
}

std::string Number(const shell::Program& p, float value) {
  return platform::ShortSingle(value, p.platform.DecimalSeparator());
}

void FillList(platform::Control& list, const std::vector<std::string>& entries) {
  list.Clear();
  for (const std::string& e : entries) list.AddItem(e);
}

}  // namespace sizetable
