// The fourteen map tables and "surp.txt", produced from the per-system
// descriptions of MapData: each object table lists the systems' objects one
// system after the other, and each index table gives every system the record
// range its objects took, so ranges follow the rows by construction.
#include <functional>

#include "builder/tables/MapData.h"
#include "builder/tables/Tables.h"

namespace tarnwick::tables {

namespace {

constexpr int kUnknown1 = 20;
constexpr int kUnknown2 = 46;

// The order in which systems file their objects: the system list, except
// that Unknown2's jump hole and star were filed just before Unknown1's.
std::vector<int> filingOrder(bool unknown2BeforeUnknown1) {
  std::vector<int> order;
  const int count = static_cast<int>(systemMaps().size());
  for (int i = 0; i < count; ++i) {
    if (unknown2BeforeUnknown1 && i == kUnknown2) continue;
    if (unknown2BeforeUnknown1 && i == kUnknown1) order.push_back(kUnknown2);
    order.push_back(i);
  }
  return order;
}

struct Range {
  int first = 0;
  int last = 0;
};

struct ObjectTable {
  std::vector<std::string> rows;
  std::vector<Range> ranges;  // by system index; 0,0 for none
};

template <class Item>
ObjectTable objectTable(const std::vector<Item> SystemMap::*kind,
                        const std::function<std::string(const SystemMap&, const Item&)>& row,
                        bool unknown2BeforeUnknown1 = false) {
  ObjectTable table;
  table.ranges.resize(systemMaps().size());
  for (int i : filingOrder(unknown2BeforeUnknown1)) {
    const SystemMap& system = systemMaps()[i];
    const auto& items = system.*kind;
    if (items.empty()) continue;
    table.ranges[i].first = static_cast<int>(table.rows.size()) + 1;
    for (const Item& item : items) table.rows.push_back(row(system, item));
    table.ranges[i].last = static_cast<int>(table.rows.size());
  }
  return table;
}

std::string placeRow(const SystemMap&, const MapPlace& p) { return p.name + "," + p.x + "," + p.y + ","; }
std::string bodyRow(const SystemMap&, const MapBody& b) {
  return b.name + "," + b.x + "," + b.y + "," + b.icon + ",";
}

ObjectTable bases() { return objectTable<MapPlace>(&SystemMap::bases, placeRow); }
ObjectTable lanes() {
  return objectTable<MapLane>(&SystemMap::lanes, [](const SystemMap&, const MapLane& l) {
    return l.x1 + "," + l.y1 + "," + l.x2 + "," + l.y2 + ",";
  });
}
ObjectTable wrecks() {
  return objectTable<MapWreck>(&SystemMap::wrecks,
                               [](const SystemMap&, const MapWreck& w) { return w.name + "," + w.x + "," + w.y + ","; });
}
ObjectTable holes() { return objectTable<MapPlace>(&SystemMap::holes, placeRow, true); }
ObjectTable gates() { return objectTable<MapPlace>(&SystemMap::gates, placeRow); }
ObjectTable stars() { return objectTable<MapBody>(&SystemMap::stars, bodyRow, true); }
ObjectTable planets() { return objectTable<MapBody>(&SystemMap::planets, bodyRow); }

// One row per system: its label, then its range; "bases.txt" adds the zoom.
std::vector<std::string> indexRows(const ObjectTable& table,
                                   const std::function<std::string(const SystemMap&)>& label,
                                   bool withZoom = false) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < systemMaps().size(); ++i) {
    const SystemMap& system = systemMaps()[i];
    const Range& r = table.ranges[i];
    std::string row = label(system) + "," + std::to_string(r.first) + "," + std::to_string(r.last);
    rows.push_back(withZoom ? row + "," + system.zoom : row + ",");
  }
  return rows;
}

std::string systemName(const SystemMap& s) { return s.name; }
std::function<std::string(const SystemMap&)> code(int which) {
  return [which](const SystemMap& s) { return s.codes[which]; };
}

}  // namespace

std::vector<std::string> bassRows() { return bases().rows; }
std::vector<std::string> lanesRows() { return lanes().rows; }
std::vector<std::string> secretsRows() { return wrecks().rows; }
std::vector<std::string> basesRows() { return indexRows(bases(), systemName, true); }
std::vector<std::string> lanersRows() { return indexRows(lanes(), systemName); }
std::vector<std::string> secritsRows() { return indexRows(wrecks(), systemName); }
std::vector<std::string> holesRows() { return holes().rows; }
std::vector<std::string> aholesRows() { return indexRows(holes(), systemName); }
std::vector<std::string> gatesRows() { return gates().rows; }
std::vector<std::string> agatesRows() { return indexRows(gates(), code(0)); }
std::vector<std::string> sunzRows() { return stars().rows; }
std::vector<std::string> sunsRows() { return indexRows(stars(), code(1)); }
std::vector<std::string> pltsRows() { return planets().rows; }
std::vector<std::string> planRows() { return indexRows(planets(), code(2)); }

// Row k is the secret-item record of the wreck of row k of "secrets.txt".
std::vector<std::string> surpRows() {
  return objectTable<MapWreck>(&SystemMap::wrecks,
                               [](const SystemMap& s, const MapWreck& w) {
                                 const SecretItems& t = w.items;
                                 std::string row = s.name + "," + w.name + ",";
                                 for (const std::string* f : {&t.turret, &t.turretCount, &t.turretLevel, &t.gun,
                                                              &t.gunCount, &t.gunLevel, &t.goodies, &t.commodity,
                                                              &t.amount})
                                   row += *f + ",";
                                 return row;
                               })
      .rows;
}

}  // namespace tarnwick::tables
