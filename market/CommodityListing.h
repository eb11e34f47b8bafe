// One commodity's sell prices as the sell prices screen lists them: its
// standard price and, row by row, a base and that base's price, read from
// the commodity file and its run of rows. Plain C++, no Qt: the screen and
// the command line read here.
#pragma once

#include <string>
#include <vector>

namespace tarnwick {

struct CommodityListing {
  struct Row {
    std::string base, price;
  };
  std::string standardPrice;
  std::vector<Row> rows;
};
// Reads commodity k's record and its run of rows.
CommodityListing readCommodityListing(int commodity);

}  // namespace tarnwick
