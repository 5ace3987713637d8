/*
 * Turns finished tables into bytes and puts them on disk. Binary tables go through encode, text
 * tables pass unchanged, and writeAll holds both in memory before writeFile replaces the targets
 * one by one. Files renamed before a later failure stay in place.
 */
#include "output.hpp"

#include <bit>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace velmora::sizetables {

// The size depends only on the declared shape: 26 records of 11 values give 1144 bytes even with
// 24 rows.
std::string encode(const BinaryTable& table) {
  if (static_cast<int>(table.rows.size()) > table.records)
    throw std::logic_error(table.file + ": more rows than records");
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(table.records) * table.values * 4);
  for (int r = 0; r < table.records; ++r) {
    const bool given = r < static_cast<int>(table.rows.size());
    if (given && static_cast<int>(table.rows[r].size()) != table.values)
      throw std::logic_error(table.file + ": row " + std::to_string(r) + " has the wrong number of values");
    for (int c = 0; c < table.values; ++c) {
      const float v = given ? static_cast<float>(table.rows[r][c]) : 0.0f;
      const auto bits = std::bit_cast<std::uint32_t>(v);
      // Shifting out the low byte first fixes the order on any host: 1.0f, bits 0x3F800000,
      // becomes 00 00 80 3F.
      for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<char>((bits >> (8 * k)) & 0xFFu));
    }
  }
  return bytes;
}

std::string formatNumber(double value) {
  char buf[64];
  // Narrowing first matters: the digits need only identify the float, whereas 5.6f widened to
  // double would print as 5.599999904632568.
  const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value), std::chars_format::fixed);
  if (res.ec != std::errc{}) throw std::logic_error("number does not format");
  return std::string(buf, res.ptr);
}

namespace {

void writeFile(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
  const auto target = folder / name;
  auto temp = target;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(temp.string() + ": cannot be written");
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error still reaches the check below.
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      throw std::runtime_error(temp.string() + ": write failed");
    }
  }
  std::error_code ec;
  // The temporary sits beside its target, which keeps the rename within one folder.
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    throw std::runtime_error(target.string() + ": " + ec.message());
  }
}

}  // namespace

void writeAll(const Output& output, const std::filesystem::path& folder) {
  // Encode everything first: a table that cannot be encoded stops the run
  // before any file is touched.
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& t : output.binary) files.emplace_back(t.file, encode(t));
  for (const auto& t : output.text) files.emplace_back(t.file, t.content);
  std::filesystem::create_directories(folder);
  for (const auto& [name, bytes] : files) writeFile(folder, name, bytes);
}

}  // namespace velmora::sizetables
