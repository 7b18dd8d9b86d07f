#include "surface.h"

namespace brawlvex {

ButtonLook LayoutTrainLook() { return {3015, 2055, "Click to Train", 24, true, true}; }
ButtonLook LargeTrainLook() { return {3000, 2000, "Click to Train", 24, true, true}; }
ButtonLook SmallTrainLook() { return {2000, 1000, "Click to train", 8, false, false}; }

}  // namespace brawlvex
