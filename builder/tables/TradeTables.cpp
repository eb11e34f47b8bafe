// Placeholder rows until the table is authored.
#include "builder/tables/Tables.h"

namespace tarnwick::tables {

std::vector<std::string> mainfileRows() { return {}; }
std::vector<std::string> alphaRows() { return {}; }

}  // namespace tarnwick::tables
