/*
 * Writes the rows to the stream unchecked and tests it once at the end, since a stream remembers
 * an earlier failure.
 */
#include "toolkit/utils/csv_exporter.h"

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/player.h"

namespace shelfwise {
namespace {

// A field with a comma, quote or line break is wrapped in quotes and its own quotes are doubled;
// others pass unchanged.
std::string Escaped(const std::string& field) {
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char letter : field) quoted.append(letter == '"' ? 2 : 1, letter);
  return quoted + '"';
}

}  // namespace

void CsvExporter::ExportToCSV(const Table& data) const {
  const auto path = Player::Current().Settings().dataFolder / EXPORT_PATH / fileName;
  std::filesystem::create_directories(path.parent_path());
  // Binary mode keeps each line end a single byte on Windows too.
  std::ofstream file(path, std::ios::binary);
  for (const auto& [name, fields] : data) {
    for (std::size_t i = 0; i < fields.size(); ++i) file << (i == 0 ? "" : ",") << Escaped(fields[i]);
    file << '\n';
  }
  // Closing flushes what is still buffered, so the test below also catches a failure there.
  file.close();
  if (!file) throw std::runtime_error("Could not write " + path.string());
  Log::Info("CSV file exported to: {}", path.string());
}

}  // namespace shelfwise
