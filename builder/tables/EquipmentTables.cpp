// Placeholder rows until the table is authored.
#include "builder/tables/Tables.h"

namespace tarnwick::tables {

std::vector<std::string> shipfileRows() { return {}; }
std::vector<std::string> gunsRows() { return {}; }
std::vector<std::string> turretsRows() { return {}; }
std::vector<std::string> facgunsRows() { return {}; }
std::vector<std::string> factrtsRows() { return {}; }
std::vector<std::string> factionsRows() { return {}; }
std::vector<std::string> variousRows() { return {}; }

}  // namespace tarnwick::tables
