// The commodity order and the base list: the keys of the price records.
//
// Commodity k is price field 5 + k and flag field 43 + k of a base record;
// base i of the list is record i + 1 of the base price file. Every screen
// that shows commodities or bases by position takes them from here.
#pragma once

#include <array>
#include <string_view>

namespace tarnwick::trade {

inline constexpr int kCommodityCount = 38;
inline constexpr int kBaseCount = 161;

extern const std::array<std::string_view, kCommodityCount> kCommodities;
extern const std::array<std::string_view, kBaseCount> kBaseList;

}  // namespace tarnwick::trade
