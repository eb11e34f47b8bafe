#include "universe/SystemMap.h"

#include <algorithm>

#include "data/Fields.h"
#include "data/RecordFile.h"
#include "universe/MapPosition.h"
#include "data/RecordSpan.h"

namespace tarnwick::maps {

const std::array<std::string_view, kSystemCount> kSystemList = {
    "New London",   "Manchester",    "Cambridge",     "Leeds",      "Dublin",     "Edinburgh",  "Omega-3",
    "Omega-5",      "Omega-7",       "Omega-11",      "Sigma-13",   "Sigma-17",   "Sigma-19",   "Tau-23",
    "Tau-29",       "Tau-31",        "Tau-37",        "Omicron Beta", "Omega-41", "Omicron Theta", "Unknown1",
    "Omicron Alpha", "Omicron Gamma", "Bering",       "Hudson",     "Magellan",   "Cortez",     "Kepler",
    "Galileo",      "New Tokyo",     "Shikoku",       "Kyushu",     "Honshu",     "Hokkaido",   "Chugoku",
    "Tohoku",       "New York",      "California",    "Colorado",   "Texas",      "Alaska",     "New Berlin",
    "Hamburg",      "Stuttgart",     "Frankfurt",     "Dresden",    "Unknown2",
};

int systemIndex(std::string_view name) {
  // The last match, as the list is searched to its end; the list has no duplicates.
  int found = -1;
  for (int i = 0; i < kSystemCount; ++i)
    if (kSystemList[i] == name) found = i;
  return found;
}

namespace {

// One pair of map files and how its objects sit on the map.
struct Kind {
  const char* indexFile;
  int indexLength;
  const char* objectFile;
  int objectLength;
  int most;
  int leftOffset, topOffset;
};

constexpr Kind kPlanets{"plan.dll", 20, "plts.dll", 60, kMostPlanets, kPlanetBox.left, kPlanetBox.top};
constexpr Kind kLanes{"laners.dll", 30, "lanes.dll", 80, kMostLanes, kLaneOffset, kLaneOffset};
constexpr Kind kBases{"bases.dll", 60, "bass.dll", 80, kMostBases, kBaseBox.left, kBaseBox.top};
constexpr Kind kSecrets{"secrits.dll", 30, "secrets.dll", 55, kMostSecrets, kSecretBox.left, kSecretBox.top};
constexpr Kind kHoles{"aholes.dll", 30, "holes.dll", 70, kMostHoles, kHoleBox.left, kHoleBox.top};
constexpr Kind kGates{"agates.dll", 30, "gates.dll", 50, kMostGates, kGateBox.left, kGateBox.top};
constexpr Kind kSuns{"suns.dll", 30, "sunz.dll", 48, kMostSuns, kSunBox.left, kSunBox.top};

double number(const data::FieldList& fields, std::size_t i) { return data::LeadingNumber(fields.at(i)); }

// A kind's two files, each opened on first need. A read of one system opens
// and closes its own; a read of every system shares one pair for them all.
struct KindFiles {
  data::RecordFile index, objects;
};

// Reads system i's range of one kind and hands each object record, split
// into fields, to place() with its member index. Returns whether the index
// record names a range at all: a first record below 1, or a range reaching
// past the object table (a damaged range), names none.
template <class Place>
bool readRange(const Kind& kind, int i, Place place, KindFiles* shared = nullptr) {
  KindFiles own;
  KindFiles& files = shared ? *shared : own;
  if (!files.index.isOpen()) files.index.open(kind.indexFile, kind.indexLength);
  if (!files.objects.isOpen()) files.objects.open(kind.objectFile, kind.objectLength);
  const data::FieldList index = data::SplitFields(files.index.read(i + 1));
  const data::RecordSpan span =
      data::recordSpan(number(index, 1), number(index, 2), files.objects.recordCount(), kind.most);
  for (long long k = 0; k < span.count; ++k) {
    const std::string record = files.objects.read(span.first + k);
    if (!record.empty()) place(static_cast<int>(k), data::SplitFields(record));
  }
  return !span.none;
}

// A named object at x, y (fields 2 and 3) with an icon.
template <class IconOf>
bool readObjects(const Kind& kind, int i, double zoom, std::vector<MapObject>& into, IconOf iconOf,
                 KindFiles* shared = nullptr) {
  return readRange(kind, i, [&](int member, const data::FieldList& fields) {
    into.push_back({member, MapPosition(kind.leftOffset, number(fields, 1), zoom),
                    MapPosition(kind.topOffset, number(fields, 2), zoom), fields.at(0), iconOf(fields)});
  }, shared);
}

// An icon code of field 4 that names one of the given pictures; any other code shows none.
auto iconByCode(std::vector<std::string_view> codes) {
  return [codes = std::move(codes)](const data::FieldList& fields) {
    const std::string& code = fields.at(3);
    return std::find(codes.begin(), codes.end(), code) != codes.end() ? code : std::string();
  };
}

auto fixedIcon(const char* icon) {
  return [icon](const data::FieldList&) { return std::string(icon); };
}

}  // namespace

std::string baseIcon(std::string_view name) {
  if (name == "Asteroid Miner") return "ast";
  if (name == "Gas Miner") return "gas";
  if (name.substr(0, 3) == "Bat") return "ship";
  if (name.substr(0, 3) == "Lux") return "lux";
  return "base";
}

std::string baseListLine(std::string_view name) {
  return name == "Asteroid Miner" || name == "Gas Miner" ? std::string() : std::string(name);
}

SystemMap readSystemMap(int i) {
  SystemMap map;
  // The bases' index gives the zoom as well as the bases: opened once for both.
  KindFiles bases;
  bases.index.open(kBases.indexFile, kBases.indexLength);
  const data::FieldList system = data::SplitFields(bases.index.read(i + 1));
  map.zoom = drawnZoom(number(system, 3));
  const double z = map.zoom;

  map.hasPlanets = readObjects(kPlanets, i, z, map.planets, iconByCode({"plt", "m", "d"}));
  map.hasLanes = readRange(kLanes, i, [&](int member, const data::FieldList& f) {
    map.lanes.push_back({member, MapPosition(kLanes.leftOffset, number(f, 0), z),
                         MapPosition(kLanes.topOffset, number(f, 1), z), MapPosition(kLanes.leftOffset, number(f, 2), z),
                         MapPosition(kLanes.topOffset, number(f, 3), z)});
  });
  map.hasBases = readObjects(kBases, i, z, map.bases, [](const data::FieldList& f) { return baseIcon(f.at(0)); }, &bases);
  map.hasSecrets = readObjects(kSecrets, i, z, map.secrets, fixedIcon("sec"));
  map.hasHoles = readObjects(kHoles, i, z, map.holes, fixedIcon("hol"));
  map.hasGates = readObjects(kGates, i, z, map.gates, fixedIcon("gate"));
  map.hasSuns = readObjects(kSuns, i, z, map.suns, iconByCode({"sun", "sunb", "sung", "sunn", "sunr", "suny"}));
  return map;
}

std::array<SystemJumps, kSystemCount> readAllJumps() {
  std::array<SystemJumps, kSystemCount> jumps;
  KindFiles holes, gates;
  for (int i = 0; i < kSystemCount; ++i) {
    readObjects(kHoles, i, 1, jumps[i].holes, fixedIcon("hol"), &holes);
    readObjects(kGates, i, 1, jumps[i].gates, fixedIcon("gate"), &gates);
  }
  return jumps;
}

namespace {

// The destination as the information line's name gives it.
std::string cutDestination(JumpKind kind, std::string_view name) {
  if (kind == JumpKind::Hole) return std::string(name.substr(0, name.size() > 10 ? name.size() - 10 : 0));
  const std::size_t arrow = name.find('>');
  const std::size_t p = arrow == std::string_view::npos ? 0 : arrow + 1;  // counted from 1, 0 for none
  const std::size_t keep = name.size() > p ? name.size() - p - 1 : 0;
  return std::string(name.substr(name.size() - keep));
}

bool hasHoleTo(int system, std::string_view destination) {
  std::vector<MapObject> holes;
  readObjects(kHoles, system, 1, holes, fixedIcon("hol"));
  return std::any_of(holes.begin(), holes.end(), [&](const MapObject& hole) {
    return cutDestination(JumpKind::Hole, hole.name) == destination;
  });
}

}  // namespace

std::optional<int> jumpDestination(JumpKind kind, std::string_view name, int fromSystem) {
  const std::string cut = cutDestination(kind, name);
  if (const int i = systemIndex(cut); i >= 0) return i;
  if (kind == JumpKind::Gate) {
    if (name.find("->") != std::string_view::npos) return std::nullopt;
    const std::size_t dash = name.rfind('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const int i = systemIndex(name.substr(dash + 1));
    return i >= 0 ? std::optional<int>(i) : std::nullopt;
  }
  if (cut.empty() || fromSystem < 0 || fromSystem >= kSystemCount) return std::nullopt;
  std::optional<int> found;
  for (int i = 0; i < kSystemCount; ++i) {
    if (!kSystemList[i].starts_with(cut) || !hasHoleTo(i, kSystemList[fromSystem])) continue;
    if (found) return std::nullopt;  // more than one: no telling which
    found = i;
  }
  return found;
}

}  // namespace tarnwick::maps
