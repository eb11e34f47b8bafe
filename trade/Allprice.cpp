#include "trade/Allprice.h"

namespace tarnwick {

// Placeholder window until its screen is built.
Allprice::Allprice() : kit::Form("Allprice", "Prices", 60, 345, 10650, 10155) {}

}  // namespace tarnwick
