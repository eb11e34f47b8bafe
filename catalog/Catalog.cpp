/*
 * Turns the ship, gun and turret record files into Ship and Weapon values. readAll takes each
 * non-empty row from data::readRecordRun, joins its fields back with commas and hands that text,
 * with the row's 1-based position, to shipFrom, gunFrom or turretFrom. These split the text and
 * read every figure through a NumberReader, which writes only the first unreadable field into the
 * item's damage string, so sound() tells whether any figure failed. Weapons are then priced from
 * the level table. storedNumber decides what counts as a number, and turretLevel gives a turret
 * its level from where its record lies.
 */
#include "catalog/Catalog.h"

#include <cctype>
#include <cmath>

#include "data/Amounts.h"
#include "data/Fields.h"
#include "data/RecordRun.h"

namespace tarnwick::catalog {
namespace {

constexpr int kShipRecordLength = 170;
constexpr int kWeaponRecordLength = 80;

// Only spaces and tabs are cut, from both ends; other blanks stay and make a field no number.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The largest figure a field may hold; beyond it the field is damaged.
constexpr long long kMostNumber = 1'000'000'000'000LL;

// Reads fields as numbers, noting the first that is none.
class NumberReader {
 public:
  // The reader writes into the damage string it is given, so that string must outlive it; its
  // item's sound() then reflects every figure read through it.
  explicit NumberReader(std::string& damage) : m_damage(damage) {}

  // A number from 0 to kMostNumber, whole or not.
  double decimal(const std::string& field, const char* what) {
    // A value that is no number, or one above kMostNumber, is read as 0, and the reason is noted:
    // " 85.5 " gives 85.5, "1e5" gives 0 with "is not a number".
    const auto value = storedNumber(field);
    if (!value) {
      note(field, what, "is not a number");
      return 0;
    }
    if (*value > static_cast<double>(kMostNumber)) {
      note(field, what, ("is more than " + std::to_string(kMostNumber)).c_str());
      return 0;
    }
    return *value;
  }
  // A whole number from 0 to most.
  long long whole(const std::string& field, const char* what, long long most) {
    const auto value = storedNumber(field);
    // A stored "3.0" passes, since floor(3.0) is 3.0, and is returned as 3; "2.5" fails and reads
    // as 0.
    if (!value || *value != std::floor(*value)) {
      note(field, what, "is not a whole number");
      return 0;
    }
    // The bound is inclusive: most 6 lets "6" through and turns "7" into 0 with "is more than 6".
    if (*value > static_cast<double>(most)) {
      note(field, what, ("is more than " + std::to_string(most)).c_str());
      return 0;
    }
    return static_cast<long long>(*value);
  }

 private:
  // Only the first fault is kept, so a later bad field never hides the one a reader meets first.
  void note(const std::string& field, const char* what, const char* why) {
    if (m_damage.empty()) m_damage = std::string(what) + " \"" + field + "\" " + why;
  }
  std::string& m_damage;
};

// The six figures lie in this order from firstFigure on: guns start at field 4, after their level
// field; turrets start at field 3, having no level field.
void readFigures(Weapon& w, const data::FieldList& f, std::size_t firstFigure) {
  NumberReader read(w.damage);
  w.hull = read.decimal(f[firstFigure], "hull damage");
  w.shield = read.decimal(f[firstFigure + 1], "shield damage");
  w.range = read.decimal(f[firstFigure + 2], "range");
  w.speed = read.decimal(f[firstFigure + 3], "speed");
  w.refire = read.decimal(f[firstFigure + 4], "refire rate");
  w.drain = read.decimal(f[firstFigure + 5], "energy drain");
}

// Prices by level and maker; when the table has no row for them, that becomes the weapon's damage,
// unless an earlier field has already damaged it.
void price(Weapon& w) {
  // A level that cannot be read prices nothing: level 0 is no level.
  if (!w.levelKnown) return;
  w.price = weaponPrice(w.level, w.maker);
  // For example, a gun of level 11 whose maker is neither Nomad nor Order finds no row and gets
  // the damage "level 11 has no price".
  if (!w.price.listed && w.damage.empty()) w.damage = "level " + std::to_string(w.level) + " has no price";
}

// Each kept item is built by cut from its record number and its text. The record number is the
// row's place in the file, counted from 1.
template <class Item, class Cut>
std::vector<Item> readAll(const char* file, int recordLength, int count, Cut cut) {
  std::vector<Item> items;
  const auto rows = data::readRecordRun(file, recordLength, 1, count);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // An empty row is left out, yet the numbering still counts it, so record numbers keep matching
    // the file's positions.
    if (rows[i].empty()) continue;
    std::string text;
    // Fields are joined with commas, so {"Pulse", "Acme", "Laser"} becomes "Pulse,Acme,Laser", the
    // form the From functions split again.
    for (std::size_t k = 0; k < rows[i].size(); ++k) text += (k ? "," : "") + rows[i][k];
    items.push_back(cut(static_cast<int>(i) + 1, text));
  }
  return items;
}

}  // namespace

// Runs are searched in order and the first that holds the record gives its level as its index plus
// one: record 10 lies in {8, 12}, the third run, so level 3. A record in no run gets 0.
int turretLevel(int record) {
  for (std::size_t i = 0; i < kTurretLevelRuns.size(); ++i)
    if (record >= kTurretLevelRuns[i].first && record <= kTurretLevelRuns[i].last) return static_cast<int>(i) + 1;
  return 0;
}

// Counts the digits before and after one optional point, then insists the whole trimmed text was
// consumed: "12." and ".5" pass, while "", ".", "-3", "1e5" and "1,000" are none.
std::optional<double> storedNumber(std::string_view field) {
  const std::string_view text = trimmed(field);
  std::size_t i = 0, digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  // More than 15 digits is refused, since a double holds only about 15 significant decimal digits
  // exactly.
  if (digits == 0 || i != text.size() || digits > 15) return std::nullopt;
  // Only text that passed the checks above reaches data::LeadingNumber.
  return data::LeadingNumber(text);
}

// Field order is name, maker, model, class, shield, cargo, gun mounts, turret mounts, optimum,
// maximum, nanobots, price, required level, then bases joined by '_'.
Ship shipFrom(int record, std::string_view text) {
  const data::FieldList f = data::SplitFields(text);
  Ship s;
  s.record = record;
  s.name = f[0];
  s.maker = f[1];
  s.model = f[2];
  s.shipClass = f[3];
  NumberReader read(s.damage);
  s.shield = read.decimal(f[4], "shield");
  s.cargo = static_cast<int>(read.whole(f[5], "cargo", data::kMostHold));  // the one range of holds
  s.guns = static_cast<int>(read.whole(f[6], "gun/missile mounts", kMostGuns));
  s.turrets = static_cast<int>(read.whole(f[7], "turret mounts", kMostTurrets));
  // Weapon levels, like required levels, may be at most 1000; a larger figure is damage and reads
  // as 0.
  s.optimum = static_cast<int>(read.whole(f[8], "optimum level", 1000));
  s.maximum = static_cast<int>(read.whole(f[9], "maximum level", 1000));
  s.nanobots = static_cast<int>(read.whole(f[10], "nanobots and batteries", 1'000'000));
  s.price = read.whole(f[11], "price", kMostNumber);
  s.requiredLevel = static_cast<int>(read.whole(f[12], "required level", 1000));
  // No weapon fits above the maximum, none is at its best above the
  // optimum: a maximum below the optimum is a damaged record.
  if (s.sound() && s.maximum < s.optimum)
    s.damage = "maximum level \"" + f[9] + "\" is below its optimum level " + std::to_string(s.optimum);
  // The loop ends only as TakeField takes the text off rest up to each '_'. Empty pieces, as from
  // "A__B", are dropped.
  std::string rest = f[13];
  while (!rest.empty()) {
    std::string base = data::TakeField(rest, '_');
    if (!base.empty()) s.bases.push_back(base);
  }
  return s;
}

// A gun carries its level in field 3; its six figures follow from field 4.
Weapon gunFrom(int record, std::string_view text) {
  const data::FieldList f = data::SplitFields(text);
  Weapon w;
  w.kind = Kind::Gun;
  w.record = record;
  w.name = f[0];
  w.maker = f[1];
  w.type = f[2];
  NumberReader read(w.damage);
  w.level = static_cast<int>(read.whole(f[3], "level", 1000));
  // The damage string is still empty before the level is read, so sound() here is false only when
  // the level field itself failed, and then price() prices nothing.
  w.levelKnown = w.sound();
  readFigures(w, f, 4);
  price(w);
  return w;
}

// A turret's level comes from its record number, not from its text, so turretFrom reads no level
// field and its figures begin at field 3.
Weapon turretFrom(int record, std::string_view text) {
  const data::FieldList f = data::SplitFields(text);
  Weapon w;
  w.kind = Kind::Turret;
  w.record = record;
  w.name = f[0];
  w.maker = f[1];
  w.type = f[2];
  w.level = turretLevel(record);
  readFigures(w, f, 3);
  price(w);
  return w;
}

// Each reader is bounded by the count of records its screen knows, and its file is opened and
// closed within the call.
std::vector<Ship> readShips() { return readAll<Ship>("shipfile.dll", kShipRecordLength, kShipCount, shipFrom); }
std::vector<Weapon> readGuns() { return readAll<Weapon>("Guns.dll", kWeaponRecordLength, kGunCount, gunFrom); }
std::vector<Weapon> readTurrets() {
  return readAll<Weapon>("Turrets.dll", kWeaponRecordLength, kTurretCount, turretFrom);
}

// The three files are read one after another into one Catalog.
Catalog readCatalog() { return {readShips(), readGuns(), readTurrets()}; }

// The type is trimmed first, so " Laser " gets the same advice as "Laser"; any other type gets an
// empty string.
std::string shieldAdvice(std::string_view type) {
  const std::string_view t = trimmed(type);
  if (t == "Pulse") return "Positron shields; only really damages shields";
  if (t == "Photon" || t == "Laser") return "Positron shields";
  if (t == "Tachyon" || t == "Neutron") return "Molecular shields";
  if (t == "Particle" || t == "Plasma") return "Graviton shields";
  return {};
}

}  // namespace tarnwick::catalog
