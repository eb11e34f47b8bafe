// The words of a run: the numbers, loads, prices per unit and steps a plan,
// the log and the windows show of it, and how close to the best a run is. It
// holds no search and reads no file: it words runs the search found. Plain
// C++, no Qt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "routes/Loads.h"
#include "routes/TradeRuns.h"
#include "routes/Trades.h"

namespace tarnwick::routes {

// Whole numbers with thousands commas: "1,234,567".
std::string withCommas(std::int64_t value);

// "120 cardamine + 20 water"; "nothing" for an empty load.
std::string loadWords(const Load& load);

// Each commodity of a hop's load with its price per unit where it is bought
// and where it is sold: "cardamine 20 → 46, water 5 → 9"; empty for an empty
// load.
std::string unitPrices(const Market& market, const Hop& hop);

// The run as steps to follow in the game, one line each, with the prices per
// unit: "Buy 120 cardamine at 20 at Planet Toledo (spend 2,400)", "Jump:
// Toledo → Hudson (hole)", "Sell all at Battleship Osiris, cardamine at 46
// (+3,150, credits 4,150)".
std::vector<std::string> runSteps(const Universe& universe, const Run& run);

// The shortfall in words: "best possible", or "at most 3 % below the best
// possible" (the percent rounded up, so never less than the bound says).
std::string closeness(const Run& run, Objective objective);

}  // namespace tarnwick::routes
