#include "secrets/Surprise2.h"

namespace tarnwick {

// Placeholder window until its screen is built.
Surprise2::Surprise2() : kit::Form("surprise2", "Secret Items", -1, -1, 6000, 1500) {}

}  // namespace tarnwick

namespace tarnwick {
void ShowSecretItems(const QString&) {}
}  // namespace tarnwick
