// Placeholder rows until the table is authored.
#include "builder/tables/Tables.h"

namespace tarnwick::tables {

std::vector<std::string> bassRows() { return {}; }
std::vector<std::string> lanesRows() { return {}; }
std::vector<std::string> secretsRows() { return {}; }
std::vector<std::string> basesRows() { return {}; }
std::vector<std::string> lanersRows() { return {}; }
std::vector<std::string> secritsRows() { return {}; }
std::vector<std::string> holesRows() { return {}; }
std::vector<std::string> aholesRows() { return {}; }
std::vector<std::string> gatesRows() { return {}; }
std::vector<std::string> agatesRows() { return {}; }
std::vector<std::string> sunzRows() { return {}; }
std::vector<std::string> sunsRows() { return {}; }
std::vector<std::string> pltsRows() { return {}; }
std::vector<std::string> planRows() { return {}; }
std::vector<std::string> surpRows() { return {}; }

}  // namespace tarnwick::tables
