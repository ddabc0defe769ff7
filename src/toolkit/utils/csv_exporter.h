/// A development aid that writes a table to a comma-separated file in the data folder.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace shelfwise {

class CsvExporter {
 public:
  /// Named rows, in the order to write them.
  using Table = std::vector<std::pair<std::string, std::vector<std::string>>>;

  static constexpr const char* EXPORT_PATH = "Quorvane/Extra/SDK Info";

  std::string fileName = "exportedData.csv";

  /// One line for each row, without its name. Raises a `std::exception` when the file cannot be written.
  void ExportToCSV(const Table& data) const;
};

}  // namespace shelfwise
