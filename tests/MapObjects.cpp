/*
 * Rebuilds, straight from the record tables, what the map should place for one system, so tests
 * can compare against it. The system's name and zoom come from its bases index row. Each kind's
 * index row then gives a range into its object table, and each object in that range is positioned
 * from its x and y using the kind's box and the zoom. Lanes come last, as four numbers per row.
 */
#include "tests/MapObjects.h"

#include <functional>

#include "builder/tables/Tables.h"
#include "data/Fields.h"
#include "data/RecordFile.h"
#include "universe/MapPosition.h"

namespace tarnwick::testing {

namespace {

using data::LeadingNumber;
using data::SplitFields;

// Ties a kind to its index table, its object table and the box that offsets and sizes its drawing.
struct KindTables {
  MapKind kind;
  std::vector<std::string> (*index)();
  std::vector<std::string> (*objects)();
  maps::MapBox box;
};

// The records first to last of an index row's range, empty for none.
std::vector<std::string> rangeOf(const std::string& indexRow, const std::vector<std::string>& objects) {
  const data::FieldList f = SplitFields(indexRow);
  const long long first = data::recordNumber(LeadingNumber(f.at(1)));
  const long long last = data::recordNumber(LeadingNumber(f.at(2)));
  std::vector<std::string> rows;
  // A first record of 0 means none of this kind; a last past the table is cut to its end, so 3 to
  // 9 over a 5-row table gives rows 3 to 5.
  if (first == 0) return rows;
  for (long long r = first; r <= last && r <= static_cast<long long>(objects.size()); ++r)
    rows.push_back(objects[r - 1]);
  return rows;
}

}  // namespace

PlacedSystem placedSystem(int index) {
  using namespace tables;
  PlacedSystem system;
  const data::FieldList basesRow = SplitFields(basesRows().at(index));
  system.name = basesRow.at(0);
  // Field 3 of the bases index row is the zoom, which only that index carries.
  system.zoom = maps::drawnZoom(LeadingNumber(basesRow.at(3)));

  const KindTables kinds[] = {
      {MapKind::Planet, planRows, pltsRows, maps::kPlanetBox},
      {MapKind::Base, basesRows, bassRows, maps::kBaseBox},
      {MapKind::Secret, secritsRows, secretsRows, maps::kSecretBox},
      {MapKind::Hole, aholesRows, holesRows, maps::kHoleBox},
      {MapKind::Gate, agatesRows, gatesRows, maps::kGateBox},
      {MapKind::Sun, sunsRows, sunzRows, maps::kSunBox},
  };
  // Objects are appended kind by kind in this array's order, planets first.
  for (const KindTables& k : kinds) {
    for (const std::string& row : rangeOf(k.index().at(index), k.objects())) {
      const data::FieldList f = SplitFields(row);
      PlacedObject o{k.kind, f.at(0), f.at(3), LeadingNumber(f.at(1)), LeadingNumber(f.at(2))};
      o.left = maps::MapPosition(k.box.left, o.x, system.zoom);
      o.top = maps::MapPosition(k.box.top, o.y, system.zoom);
      o.size = k.box.size;
      system.objects.push_back(o);
    }
  }
  for (const std::string& row : rangeOf(lanersRows().at(index), lanesRows())) {
    const data::FieldList f = SplitFields(row);
    system.lanes.push_back({LeadingNumber(f.at(0)), LeadingNumber(f.at(1)), LeadingNumber(f.at(2)),
                            LeadingNumber(f.at(3))});
  }
  return system;
}

}  // namespace tarnwick::testing
