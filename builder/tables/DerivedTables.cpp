// Placeholder rows until the table is authored.
#include "builder/tables/Tables.h"

namespace tarnwick::tables {

std::vector<std::string> comodsRows() { return {}; }
std::vector<std::string> comods2Rows() { return {}; }
std::vector<std::string> factionRows() { return {}; }
std::vector<std::string> goob1Rows() { return {}; }
std::vector<std::string> goob2Rows() { return {}; }

}  // namespace tarnwick::tables
