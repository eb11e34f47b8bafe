#include "market/CommodityListing.h"

#include "data/Fields.h"
#include "data/RecordFile.h"
#include "data/RecordRun.h"
#include "market/TradeLists.h"

namespace tarnwick {

CommodityListing readCommodityListing(int commodity) {
  const data::FieldList p = data::SplitFields(data::ReadRecord("comods.dll", 50, commodity + 1));
  CommodityListing listing{p[1], {}};
  // A commodity is listed at no more bases than there are.
  const auto run = data::readRange("comods2.dll", 40, data::LeadingNumber(p[2]), data::LeadingNumber(p[3]),
                                    trade::kBaseCount);
  for (const auto& q : run.rows) listing.rows.push_back({q[0], q[1]});
  return listing;
}

}  // namespace tarnwick
