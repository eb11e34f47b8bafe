// Tour stops of Find and the keys page.
#include "app/Find.h"
#include "app/Keys.h"
#include "kit/form/Windows.h"
#include "tests/Tour.h"

namespace tarnwick {
namespace {

tour::Stop findKyu("Find-kyu", [] {
  openFind("kyu");
  return &form<Find>();
});
tour::Stop findNothing("Find-nothing", [] {
  openFind("xqz");
  return &form<Find>();
});
tour::Stop keys("Keys", [] {
  form<Keys>().open();
  return &form<Keys>();
});

}  // namespace
}  // namespace tarnwick
